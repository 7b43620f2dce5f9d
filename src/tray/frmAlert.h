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

// One stored alert in full: what, how bad, where and when, then the headline, the
// description and the instruction. Every feed text is plain text, selectable and read by
// screen readers; Escape closes the window, which deletes itself.
class frmAlert final : public QDialog {
    Q_OBJECT
public:
    frmAlert(Program& program, const StoredAlert& alert, QWidget* parent = nullptr);

    const QString& alertId() const { return alertId_; }
    const QString& forecastUrl() const { return forecastUrl_; }

    QLabel* lblEvent = nullptr;
    QLabel* lblSeverity = nullptr;
    QLabel* lblUrgency = nullptr;
    QLabel* lblCertainty = nullptr;
    QLabel* lblPlace = nullptr;
    QLabel* lblArea = nullptr;
    QLabel* lblOnset = nullptr;
    QLabel* lblEnds = nullptr;
    QLabel* lblThreat = nullptr;  // one line per threat the warning states
    QLabel* lblHeadline = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPlainTextEdit* txtInstruction = nullptr;
    QPushButton* cmdForecastPage = nullptr;
    QPushButton* cmdClose = nullptr;

    void cmdForecastPage_Click();
    void cmdClose_Click();

private:
    void CreateControls(const StoredAlert& alert);
    void LayOut();

    Program& program_;
    QString alertId_;
    QString forecastUrl_;
};

// The open alert windows, one per alert id; a closed one drops out by itself.
class AlertWindows {
public:
    // Raises the window of this alert, or opens one when the alert is still stored; nullptr
    // when it is neither open nor stored.
    frmAlert* Show(Program& program, const QString& alertId, QWidget* parent);
    frmAlert* Find(const QString& alertId) const;

private:
    static void AboveOpenDialog(frmAlert* window, QWidget* owner);
    QHash<QString, QPointer<frmAlert>> windows_;
};

}  // namespace sb
