#pragma once
#include <QDialog>

#include "program/Program.h"

class QFrame;
class QLabel;
class QPushButton;

namespace sb {

class ClickableLabel;

// The About box: name and version, the maker's copyright and contact links, and the credit
// of the weather data service and of the place data.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Program& program, QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ClickableLabel* Label3 = nullptr;  // the maker's web address
    ClickableLabel* Label4 = nullptr;  // the maker's e-mail address
    QFrame* Line1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    ClickableLabel* Image2 = nullptr;     // the data service's credit picture
    ClickableLabel* lblCredit = nullptr;  // the data service's name beside it
    QFrame* Shape1 = nullptr;
    QLabel* Label7 = nullptr;               // the place data's credit, as its licence asks
    QLabel* lblTerritoryData = nullptr;     // the same for the territories' place data
    ClickableLabel* lblLicences = nullptr;  // opens LicencesDialog
    QPushButton* Command1 = nullptr;

    void Command1_Click();
    void Label3_Click();
    void Label4_Click();
    void Image2_Click();
    void lblLicences_Click();
    void Form_Unload();

protected:
    void done(int result) override;

private:
    void CreateControls();
    void LayOut();
    void Connect();
    void Describe();

    Program& program_;
};

}  // namespace sb
