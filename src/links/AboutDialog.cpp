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
    auto* label = new Label(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void StyleAsLink(ClickableLabel* label) {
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

AboutDialog::AboutDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Stormbell Alerts"));
    CreateControls();
    LayOut();
    Connect();
    Describe();
}

void AboutDialog::CreateControls() {
    const AddressSettings& a = program_.addresses;
    Image1 = MakeLabel(this, QStringLiteral("Image1"));
    Image1->setPixmap(artwork::ProgramIcon().pixmap(kIconSize, kIconSize));
    Label1 = MakeLabel(this, QStringLiteral("Label1"),
                       "Stormbell Alerts " + QString::fromLatin1(build::kVersion));
    Label2 = MakeLabel(this, QStringLiteral("Label2"), a.copyright);
    Label3 = MakeLabel<ClickableLabel>(this, QStringLiteral("Label3"), a.makerSiteUrl);
    Label4 = MakeLabel<ClickableLabel>(this, QStringLiteral("Label4"), a.makerEmail);
    StyleAsLink(Label3);
    StyleAsLink(Label4);
    // A build without the maker's addresses has nothing to link to.
    Label3->setVisible(!a.makerSiteUrl.isEmpty());
    Label4->setVisible(!a.makerEmail.isEmpty());
    Line1 = MakeFrame(this, QStringLiteral("Line1"), QFrame::HLine);
    // The credit names the service the alerts really come from.
    const bool nws = UsesNwsSource(a);
    Label5 =
        MakeLabel(this, QStringLiteral("Label5"),
                  nws ? tr("Stormbell Alerts shows live severe-weather alerts for your stations.")
                      : tr("Stormbell Alerts is powered by real-time WeatherBug weather"));
    Label6 = MakeLabel(this, QStringLiteral("Label6"),
                       nws ? tr("Watches, warnings and advisories from weather.gov, as they are "
                                "issued.")
                           : tr("stations -- delivering live neighborhood weather reports "
                                "to you every second of the day."));
    Label6->setWordWrap(true);
    Shape1 = MakeFrame(this, QStringLiteral("Shape1"), QFrame::Box);
    Image2 = MakeLabel<ClickableLabel>(Shape1, QStringLiteral("Image2"));
    Image2->setPixmap(artwork::CreditPicture());
    Image2->setCursor(artwork::LinkPointer());
    lblCredit = MakeLabel<ClickableLabel>(
        Shape1, QStringLiteral("lblCredit"),
        nws ? tr("Alerts from the National Weather Service") : tr("Weather data feed"));
    StyleAsLink(lblCredit);
    // The picture is the keyboard's way to the same address: one Tab stop for one link.
    lblCredit->setFocusPolicy(Qt::NoFocus);
    Label7 = MakeLabel(this, QStringLiteral("Label7"),
                       tr("Place data: GeoNames (geonames.org), CC BY 4.0"));
    lblTerritoryData =
        MakeLabel(this, QStringLiteral("lblTerritoryData"),
                  tr("US territories' place data: SimpleMaps (simplemaps.com), CC BY 4.0"));
    lblLicences = MakeLabel<ClickableLabel>(this, QStringLiteral("lblLicences"), tr("Licences"));
    StyleAsLink(lblLicences);
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    // The links come first in the Tab order; the box still opens with OK focused, so Enter
    // closes it as it always did.
    Command1->setFocus();
}

void AboutDialog::LayOut() {
    auto* names = new QVBoxLayout;
    for (QLabel* label :
         {Label1, Label2, static_cast<QLabel*>(Label3), static_cast<QLabel*>(Label4)})
        names->addWidget(label);
    // The links keep room for their focus frame; the lines above them line up with their text.
    for (QLabel* label : {Label1, Label2}) label->setContentsMargins(Label3->margin(), 0, 0, 0);
    auto* heading = new QHBoxLayout;
    heading->addWidget(Image1, 0, Qt::AlignTop);
    heading->addSpacing(8);
    heading->addLayout(names, 1);

    auto* credit = new QHBoxLayout(Shape1);
    credit->addStretch(1);
    credit->addWidget(Image2, 0, Qt::AlignVCenter);
    credit->addWidget(lblCredit, 0, Qt::AlignVCenter);
    credit->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblLicences, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(Command1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(heading);
    page->addWidget(Line1);
    page->addWidget(Label5);
    page->addWidget(Label6);
    page->addWidget(Shape1);
    page->addWidget(Label7);
    page->addWidget(lblTerritoryData);
    page->addLayout(buttons);
    page->setSizeConstraint(QLayout::SetFixedSize);
    Label6->setFixedWidth(Label5->sizeHint().width());
}

void AboutDialog::Connect() {
    connect(Command1, &QPushButton::clicked, this, &AboutDialog::Command1_Click);
    connect(Label3, &ClickableLabel::clicked, this, &AboutDialog::Label3_Click);
    connect(Label4, &ClickableLabel::clicked, this, &AboutDialog::Label4_Click);
    connect(Image2, &ClickableLabel::clicked, this, &AboutDialog::Image2_Click);
    connect(lblCredit, &ClickableLabel::clicked, this, &AboutDialog::Image2_Click);
    connect(lblLicences, &ClickableLabel::clicked, this, &AboutDialog::lblLicences_Click);
}

// The links' texts name them, but not what they do; the credit picture has no text at all.
void AboutDialog::Describe() {
    Label3->setAccessibleDescription(tr("Opens the maker's web site"));
    Label4->setAccessibleDescription(tr("Writes an e-mail to the maker"));
    Image2->setAccessibleName(lblCredit->text());
    Image2->setAccessibleDescription(tr("Opens the weather data service's web site"));
    lblLicences->setAccessibleDescription(
        tr("Shows the program's licence and the third-party notices"));
}

void AboutDialog::Command1_Click() { accept(); }

// The labels' own texts, so the address opened is always the one shown.
void AboutDialog::Label3_Click() { weblinks::OpenUrl(program_, Label3->text()); }
void AboutDialog::Label4_Click() { weblinks::OpenUrl(program_, "mailto:" + Label4->text()); }
void AboutDialog::Image2_Click() {
    weblinks::OpenUrl(program_, weblinks::WeatherServiceLogoUrl(program_.addresses));
}

void AboutDialog::lblLicences_Click() {
    LicencesDialog licences(program_, this);
    platform::PlaceOnPointerScreen(licences);
    licences.exec();
}

void AboutDialog::done(int result) {
    QDialog::done(result);
    Form_Unload();
}

// OK and the close box both end here; the caller releases the box once exec() returns.
void AboutDialog::Form_Unload() {
    hide();
    QCoreApplication::processEvents();
}

}  // namespace sb
