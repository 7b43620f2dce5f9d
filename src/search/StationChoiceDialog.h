#pragma once
#include <QDialog>
#include <QIcon>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace sb {

// Lets the user pick one of several places a location search found. OK writes the chosen
// row's number (from 0) into `selectedLocation`; Cancel leaves it as it was.
class StationChoiceDialog : public QDialog {
    Q_OBJECT
public:
    StationChoiceDialog(const QStringList& rows, const QIcon& locationIcon,
                        QString& selectedLocation, QWidget* owner);

    QLabel* promptLabel = nullptr;
    QTreeWidget* locationList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

    void OnOkClicked();
    void OnCancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString& selectedLocation_;
};

}  // namespace sb
