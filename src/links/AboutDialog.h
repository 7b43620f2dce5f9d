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
    AboutDialog(const AddressSettings& addresses, const Seams& seams, QWidget* parent = nullptr);

    QLabel* programIcon = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* copyrightLabel = nullptr;
    ClickableLabel* makerSiteLink = nullptr;   // the maker's web address
    ClickableLabel* makerEmailLink = nullptr;  // the maker's e-mail address
    QFrame* separatorLine = nullptr;
    QLabel* serviceLabel = nullptr;
    QLabel* serviceDetailLabel = nullptr;
    ClickableLabel* creditPicture = nullptr;  // the data service's credit picture
    ClickableLabel* creditLink = nullptr;     // the data service's name beside it
    QFrame* creditFrame = nullptr;
    QLabel* placeDataLabel = nullptr;        // the place data's credit, as its licence asks
    QLabel* territoryDataLabel = nullptr;    // the same for the territories' place data
    ClickableLabel* licencesLink = nullptr;  // opens LicencesDialog
    QPushButton* okButton = nullptr;

    void OnOkClicked();
    void OnMakerSiteClicked();
    void OnMakerEmailClicked();
    void OnCreditClicked();
    void OnLicencesClicked();
    void HideAtOnce();

protected:
    void done(int result) override;

private:
    void CreateControls();
    void LayOut();
    void Connect();
    void Describe();

    const AddressSettings& addresses_;
    const Seams& seams_;
};

}  // namespace sb
