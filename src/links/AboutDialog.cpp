/*
 * Builds and runs the box that shows the version, the credits and the links. The constructor makes
 * the controls, then lays them out, wires their clicks and adds the accessible texts; the later
 * steps use the pointers the first one fills. The address settings shape the content: empty maker
 * addresses hide their links, and the alert source picks the wording of the credit. Web and mail
 * links are opened through weblinks with the seams, while the licences open as a nested modal box.
 */
#include "links/AboutDialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Artwork.h"
#include "config/BuildConfig.h"
#include "links/ClickableLabel.h"
#include "links/LicencesDialog.h"
#include "links/WebLinks.h"
#include "platform/WindowPlacement.h"
#include "settings/AddressSettings.h"

namespace sb {
namespace {

constexpr int kIconSize = 32;
const QColor kLinkColour(0, 0, 204);

// Texts come from settings and the environment: shown as they are, never as markup.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const QString& objectName, const QString& text = {}) {
    // The parent given here owns the label and deletes it, so no code in this class has to.
    auto* label = new Label(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void StyleAsLink(ClickableLabel* label) {
    // The palette is copied, changed in one role and set back, so the label's other colours stay
    // as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLinkColour);
    label->setPalette(palette);
    label->setCursor(artwork::LinkPointer());
}

QFrame* MakeFrame(QWidget* parent, const QString& objectName, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

}  // namespace

AboutDialog::AboutDialog(const AddressSettings& addresses, const Seams& seams, QWidget* parent)
    : QDialog(parent), addresses_(addresses), seams_(seams) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Stormbell Alerts"));
    CreateControls();
    LayOut();
    Connect();
    Describe();
}

void AboutDialog::CreateControls() {
    const AddressSettings& a = addresses_;
    programIcon = MakeLabel(this, QStringLiteral("programIcon"));
    programIcon->setPixmap(artwork::ProgramIcon().pixmap(kIconSize, kIconSize));
    versionLabel = MakeLabel(this, QStringLiteral("versionLabel"),
                             "Stormbell Alerts " + QString::fromLatin1(build::kVersion));
    copyrightLabel = MakeLabel(this, QStringLiteral("copyrightLabel"), a.copyright);
    makerSiteLink =
        MakeLabel<ClickableLabel>(this, QStringLiteral("makerSiteLink"), a.makerSiteUrl);
    makerEmailLink =
        MakeLabel<ClickableLabel>(this, QStringLiteral("makerEmailLink"), a.makerEmail);
    StyleAsLink(makerSiteLink);
    StyleAsLink(makerEmailLink);
    // A build without the maker's addresses has nothing to link to.
    makerSiteLink->setVisible(!a.makerSiteUrl.isEmpty());
    // An explicit hide outlasts the showing of the dialog, and the layout gives a hidden label no
    // room. With an empty address the row simply closes up.
    makerEmailLink->setVisible(!a.makerEmail.isEmpty());
    separatorLine = MakeFrame(this, QStringLiteral("separatorLine"), QFrame::HLine);
    // The credit names the service the alerts really come from.
    const bool nws = UsesNwsSource(a);
    serviceLabel =
        MakeLabel(this, QStringLiteral("serviceLabel"),
                  nws ? tr("Stormbell Alerts shows live severe-weather alerts for your stations.")
                      : tr("Stormbell Alerts is powered by real-time WeatherBug weather"));
    serviceDetailLabel =
        MakeLabel(this, QStringLiteral("serviceDetailLabel"),
                  nws ? tr("Watches, warnings and advisories from weather.gov, as they are "
                           "issued.")
                      : tr("stations -- delivering live neighborhood weather reports "
                           "to you every second of the day."));
    // Wrapping needs a width to wrap at; LayOut sets it once the label above has its text.
    serviceDetailLabel->setWordWrap(true);
    creditFrame = MakeFrame(this, QStringLiteral("creditFrame"), QFrame::Box);
    // A child of the frame, not of the dialog, because the frame has a layout of its own that
    // places the picture and the link.
    creditPicture = MakeLabel<ClickableLabel>(creditFrame, QStringLiteral("creditPicture"));
    creditPicture->setPixmap(artwork::CreditPicture());
    creditPicture->setCursor(artwork::LinkPointer());
    // This text also serves as the picture's accessible name, so both wordings must make sense
    // when read without the picture.
    creditLink = MakeLabel<ClickableLabel>(
        creditFrame, QStringLiteral("creditLink"),
        nws ? tr("Alerts from the National Weather Service") : tr("Weather data feed"));
    StyleAsLink(creditLink);
    // The picture is the keyboard's way to the same address: one Tab stop for one link.
    creditLink->setFocusPolicy(Qt::NoFocus);
    placeDataLabel = MakeLabel(this, QStringLiteral("placeDataLabel"),
                               tr("Place data: GeoNames (geonames.org), CC BY 4.0"));
    territoryDataLabel =
        MakeLabel(this, QStringLiteral("territoryDataLabel"),
                  tr("US territories' place data: SimpleMaps (simplemaps.com), CC BY 4.0"));
    licencesLink = MakeLabel<ClickableLabel>(this, QStringLiteral("licencesLink"), tr("Licences"));
    StyleAsLink(licencesLink);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    // The links come first in the Tab order; the box still opens with OK focused, so Enter
    // closes it as it always did.
    okButton->setFocus();
}

// Nests the row and column layouts into one page. The inner layouts start without a parent and are
// owned by the page once added to it, so each must be added.
void AboutDialog::LayOut() {
    auto* names = new QVBoxLayout;
    // The casts give the braced list a single element type; QLabel and ClickableLabel pointers
    // mixed in it would not compile.
    for (QLabel* label : {versionLabel, copyrightLabel, static_cast<QLabel*>(makerSiteLink),
                          static_cast<QLabel*>(makerEmailLink)})
        names->addWidget(label);
    // The links keep room for their focus frame; the lines above them line up with their text.
    for (QLabel* label : {versionLabel, copyrightLabel})
        label->setContentsMargins(makerSiteLink->margin(), 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->addWidget(programIcon, 0, Qt::AlignTop);
    heading->addSpacing(8);
    heading->addLayout(names, 1);

    auto* credit = new QHBoxLayout(creditFrame);
    // Equal stretches on both sides keep the picture and the link centred together in the frame.
    credit->addStretch(1);
    credit->addWidget(creditPicture, 0, Qt::AlignVCenter);
    credit->addWidget(creditLink, 0, Qt::AlignVCenter);
    credit->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(licencesLink, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(okButton);

    auto* page = new QVBoxLayout(this);
    page->addLayout(heading);
    page->addWidget(separatorLine);
    page->addWidget(serviceLabel);
    page->addWidget(serviceDetailLabel);
    page->addWidget(creditFrame);
    page->addWidget(placeDataLabel);
    page->addWidget(territoryDataLabel);
    page->addLayout(buttons);
    // The dialog keeps to its size hint and cannot be resized by the user, so the labels decide
    // how large it is.
    page->setSizeConstraint(QLayout::SetFixedSize);
    // Ties the wrapped text to the width of the line above. If that line needs 400 pixels, the
    // detail text breaks at 400 and grows downwards instead of widening the box. A longer
    // translation of the upper line widens both.
    serviceDetailLabel->setFixedWidth(serviceLabel->sizeHint().width());
}

// The picture and the text link share one slot, so the two cannot lead to different addresses.
void AboutDialog::Connect() {
    connect(okButton, &QPushButton::clicked, this, &AboutDialog::OnOkClicked);
    connect(makerSiteLink, &ClickableLabel::clicked, this, &AboutDialog::OnMakerSiteClicked);
    connect(makerEmailLink, &ClickableLabel::clicked, this, &AboutDialog::OnMakerEmailClicked);
    connect(creditPicture, &ClickableLabel::clicked, this, &AboutDialog::OnCreditClicked);
    connect(creditLink, &ClickableLabel::clicked, this, &AboutDialog::OnCreditClicked);
    connect(licencesLink, &ClickableLabel::clicked, this, &AboutDialog::OnLicencesClicked);
}

// The links' texts name them, but not what they do; the credit picture has no text at all.
void AboutDialog::Describe() {
    makerSiteLink->setAccessibleDescription(tr("Opens the maker's web site"));
    makerEmailLink->setAccessibleDescription(tr("Writes an e-mail to the maker"));
    // Taken from the link's text rather than written again, so the name follows the chosen alert
    // source. CreateControls must have set that text before.
    creditPicture->setAccessibleName(creditLink->text());
    creditPicture->setAccessibleDescription(tr("Opens the weather data service's web site"));
    licencesLink->setAccessibleDescription(
        tr("Shows the program's licence and the third-party notices"));
}

// accept() goes through the virtual done(), so the override below runs for OK too.
void AboutDialog::OnOkClicked() { accept(); }

// The labels' own texts, so the address opened is always the one shown.
void AboutDialog::OnMakerSiteClicked() { weblinks::OpenUrl(seams_, makerSiteLink->text()); }
// The label holds the bare address and the scheme is added here: "a@b" is opened as "mailto:a@b".
void AboutDialog::OnMakerEmailClicked() {
    weblinks::OpenUrl(seams_, "mailto:" + makerEmailLink->text());
}
// The address is worked out from the settings at each click, as neither the picture nor the link
// text contains it.
void AboutDialog::OnCreditClicked() {
    weblinks::OpenUrl(seams_, weblinks::WeatherServiceLogoUrl(addresses_));
}

void AboutDialog::OnLicencesClicked() {
    // Lives on the stack and is destroyed when this slot returns, before its parent, so the parent
    // never deletes it. exec() holds the slot until the licences are closed; the About box stays
    // open behind them.
    LicencesDialog licences(seams_, this);
    platform::PlaceOnPointerScreen(licences);
    licences.exec();
}

// The base class goes first: it stores the result and tells the exec() loop to end. The extra
// hiding then happens before control returns to the caller of exec().
void AboutDialog::done(int result) {
    QDialog::done(result);
    HideAtOnce();
}

// OK and the close box both end here; the caller releases the box once exec() returns.
void AboutDialog::HideAtOnce() {
    // Hiding alone may leave the window on screen until events are next handled, so they are
    // handled here. Other waiting events run in the same turn, while the box still exists; their
    // handlers may therefore run before exec() has returned.
    hide();
    QCoreApplication::processEvents();
}

}  // namespace sb
