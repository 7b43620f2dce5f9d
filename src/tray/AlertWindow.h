#pragma once
#include <QDialog>
#include <QHash>
#include <QPointer>

#include "alerts/StoredAlerts.h"
#include "program/Program.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sb {

class AlertAreaMap;

// One stored alert in full: what, how bad, where and when, then the headline, the
// description and the instruction. Every feed text is plain text, selectable and read by
// screen readers; Escape closes the window, which deletes itself.
class AlertWindow final : public QDialog {
    Q_OBJECT
public:
    // `place` names the alert's station; empty: the saved station with its code, if any.
    AlertWindow(Program& program, const StoredAlert& alert, QWidget* parent = nullptr,
                const QString& place = {});

    const QString& alertId() const { return alertId_; }
    const QString& forecastUrl() const { return forecastUrl_; }

    QLabel* eventHeading = nullptr;
    QLabel* severityLabel = nullptr;
    QLabel* urgencyLabel = nullptr;
    QLabel* certaintyLabel = nullptr;
    QLabel* placeLabel = nullptr;
    QLabel* areaLabel = nullptr;
    QLabel* onsetLabel = nullptr;
    QLabel* endsLabel = nullptr;
    QLabel* threatLabel = nullptr;    // one line per threat the warning states
    AlertAreaMap* areaMap = nullptr;  // only when the alert gives its area as a polygon
    QLabel* mapNoteLabel = nullptr;   // whether the station is inside the area drawn
    QLabel* headlineHeading = nullptr;
    QPlainTextEdit* descriptionBox = nullptr;
    QPlainTextEdit* instructionBox = nullptr;
    QPushButton* forecastPageButton = nullptr;
    QPushButton* closeButton = nullptr;

    void OnForecastPageClicked();
    void OnCloseClicked();

private:
    void CreateControls(const StoredAlert& alert, const QString& place);
    void CreateMap(const StoredAlert& alert);
    void LayOut();

    Program& program_;
    QString alertId_;
    QString forecastUrl_;
};

// The open alert windows, one per alert id; a closed one drops out by itself.
class AlertWindows {
public:
    // Raises the window of this alert at the station with `code` (any station when empty), or
    // opens one when the alert is still stored; nullptr when it is neither open nor stored.
    AlertWindow* Show(Program& program, const QString& alertId, QWidget* parent,
                      const QString& code = {});
    // Raises the window of this alert at its station, or opens one on `alert` as given (an
    // alert of the history, say, that is no longer stored).
    AlertWindow* Show(Program& program, const StoredAlert& alert, const QString& place,
                      QWidget* parent);

private:
    // One window per alert and station: the place and forecast page are the station's.
    static QString WindowKey(const QString& alertId, const QString& code);
    AlertWindow* FindOpen(const QString& alertId, const QString& code) const;
    AlertWindow* Present(AlertWindow* window, QWidget* parent);
    static void AboveOpenDialog(AlertWindow* window, QWidget* owner);
    QHash<QString, QPointer<AlertWindow>> windows_;
};

}  // namespace sb
