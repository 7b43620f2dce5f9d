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

    QLabel* Label25 = nullptr;
    QTreeWidget* LocationList = nullptr;
    QPushButton* Command3 = nullptr;  // OK
    QPushButton* Command2 = nullptr;  // Cancel

    void Command3_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString& selectedLocation_;
};

}  // namespace sb
