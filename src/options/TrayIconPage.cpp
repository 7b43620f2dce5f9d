#include "options/TrayIconPage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "options/modOpenDialog.h"
#include "platform/PlatformWords.h"
#include "program/Program.h"
#include "settings/ClickActions.h"
#include "settings/IniOpenSave.h"
#include "tray/TrayIcon.h"

namespace sb {

namespace {

constexpr int kPreviewSize = 32;

QLabel* MakePreview(QWidget* parent, const char* name) {
    auto* preview = new QLabel(parent);
    preview->setObjectName(QString::fromLatin1(name));
    preview->setFixedSize(kPreviewSize, kPreviewSize);
    return preview;
}

QComboBox* MakeActionList(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// A file that loads as no picture gives a null icon.
QIcon LoadPicture(const QString& path) {
    if (!QFileInfo(path).isFile() || QImageReader(path).read().isNull()) return {};
    return QIcon(path);
}

}  // namespace

TrayIconPage::TrayIconPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(program, state, parent) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Tray Icon"));
    auto* icons = new QGridLayout;
    Image4 = MakePreview(this, "Image4");
    Command3 = pagelayout::MakeButton(this, "Command3", tr("&Select Icon..."));
    Command4 = pagelayout::MakeButton(this, "Command4", tr("&Reset Icon"));
    Image8 = MakePreview(this, "Image8");
    Command12 = pagelayout::MakeButton(this, "Command12", tr("Select &Icon..."));
    Command11 = pagelayout::MakeButton(this, "Command11", tr("R&eset Icon"));
    auto* normalLabel = new QLabel(platform::TranslatedPlatformWords().trayIconCaption, this);
    auto* alertLabel =
        new QLabel(tr("Icon to display when new severe alerts are available:"), this);
    for (QLabel* label : {normalLabel, alertLabel}) label->setWordWrap(true);
    DescribeIconControls();
    icons->addWidget(normalLabel, 0, 0, 1, 2);
    icons->addWidget(Image4, 1, 0, 2, 1, Qt::AlignTop);
    icons->addWidget(Command3, 1, 1);
    icons->addWidget(Command4, 2, 1);
    icons->addWidget(alertLabel, 0, 2, 1, 2);
    icons->addWidget(Image8, 1, 2, 2, 1, Qt::AlignTop);
    icons->addWidget(Command12, 1, 3);
    icons->addWidget(Command11, 2, 3);
    icons->setColumnStretch(1, 1);
    icons->setColumnStretch(3, 1);
    layout->addLayout(icons);

    pagelayout::AddGroupHeader(layout, tr("Click Action"));
    auto* actions = new QGridLayout;
    SingleClickCombo = MakeActionList(this, "SingleClickCombo");
    DoubleClickCombo = MakeActionList(this, "DoubleClickCombo");
    auto* singleLabel = new QLabel(tr("Left-Si&ngle-Click Action:"), this);
    auto* doubleLabel = new QLabel(tr("Left-Dou&ble-Click Action:"), this);
    singleLabel->setBuddy(SingleClickCombo);
    doubleLabel->setBuddy(DoubleClickCombo);
    actions->addWidget(singleLabel, 0, 0);
    actions->addWidget(SingleClickCombo, 0, 1);
    actions->addWidget(doubleLabel, 1, 0);
    actions->addWidget(DoubleClickCombo, 1, 1);
    actions->setColumnStretch(2, 1);
    layout->addLayout(actions);
    layout->addStretch(1);

    connect(Command3, &QPushButton::clicked, this, &TrayIconPage::Command3_Click);
    connect(Command12, &QPushButton::clicked, this, &TrayIconPage::Command12_Click);
    connect(Command4, &QPushButton::clicked, this, &TrayIconPage::Command4_Click);
    connect(Command11, &QPushButton::clicked, this, &TrayIconPage::Command11_Click);
    connect(SingleClickCombo, &QComboBox::activated, this, &TrayIconPage::Changed);
    connect(DoubleClickCombo, &QComboBox::activated, this, &TrayIconPage::Changed);
}

// The two pairs of buttons read alike; only their place says which icon they change.
void TrayIconPage::DescribeIconControls() {
    Image4->setAccessibleName(tr("Tray icon"));
    Image8->setAccessibleName(tr("Alert icon"));
    Command3->setAccessibleDescription(tr("Chooses the icon shown in the system tray"));
    Command4->setAccessibleDescription(tr("Puts back the program's own tray icon"));
    Command12->setAccessibleDescription(
        tr("Chooses the icon shown when new severe alerts are available"));
    Command11->setAccessibleDescription(tr("Puts back the program's own alert icon"));
}

void TrayIconPage::Load() {
    ShowPicture(Image4, image4Picture_, program_.trayIcon.normalPicture);
    ShowPicture(Image8, image8Picture_, program_.trayIcon.alertPicture);
    const QStringList labels = clickactions::ClickActionLabels();
    pagelayout::AddLabels(SingleClickCombo, labels, clickactions::Caption);
    pagelayout::AddLabels(DoubleClickCombo, labels, clickactions::Caption);
    pagelayout::SelectLabel(SingleClickCombo, program_.trayActions.SingleClickAction);
    pagelayout::SelectLabel(DoubleClickCombo, program_.trayActions.DoubleClickAction);
}

void TrayIconPage::ShowPicture(QLabel* preview, QIcon& picture, const QIcon& icon) {
    picture = icon;
    preview->setPixmap(icon.pixmap(kPreviewSize, kPreviewSize));
}

std::optional<QString> TrayIconPage::ChooseIconFile() {
    OpenDialogRequest& request = program_.openDialog;
    request.filterDescription = tr("Icon Files (*.ico)");
    request.filterPattern = "*.ICO";
    request.title = tr("Select Icon");
    request.initialFolder = program_.programFolder + "/";
    if (modOpenDialog::ShowOpenDialog(program_, window()).cancelled) return std::nullopt;
    return request.fileName;
}

void TrayIconPage::Command3_Click() {
    const std::optional<QString> path = ChooseIconFile();
    if (!path) return;
    if (const QIcon icon = LoadPicture(*path); !icon.isNull())
        ShowPicture(Image4, image4Picture_, icon);
    state_.newIcon = *path;
    state_.iconChanged = true;
    emit Changed();
}

void TrayIconPage::Command12_Click() {
    const std::optional<QString> path = ChooseIconFile();
    if (!path) return;
    if (const QIcon icon = LoadPicture(*path); !icon.isNull())
        ShowPicture(Image8, image8Picture_, icon);
    state_.newAlertIcon = *path;
    state_.alertIconChanged = true;
    emit Changed();
}

void TrayIconPage::Command4_Click() {
    ShowPicture(Image4, image4Picture_, program_.trayIcon.builtInNormalPicture);
    state_.newIcon = "default";
    state_.iconChanged = true;
    emit Changed();
}

void TrayIconPage::Command11_Click() {
    ShowPicture(Image8, image8Picture_, program_.trayIcon.builtInAlertPicture);
    state_.newAlertIcon = "default";
    state_.alertIconChanged = true;
    emit Changed();
}

void TrayIconPage::Save() {
    auto write = [&](const SettingKey& key, const QString& value) {
        IniOpenSave::WriteSetting(program_.settings, key, value);
    };
    if (state_.iconChanged) {
        write(keys::kIcon, state_.newIcon);
        program_.trayIcon.normalPicture = image4Picture_;
        trayicon::RefreshTrayIcon(program_);
    }
    if (state_.alertIconChanged) {
        write(keys::kAlertIcon, state_.newAlertIcon);
        program_.trayIcon.alertPicture = image8Picture_;
    }
    program_.trayActions.SingleClickAction = pagelayout::CurrentLabel(SingleClickCombo);
    write(keys::kSingleClickAction, program_.trayActions.SingleClickAction);
    program_.trayActions.DoubleClickAction = pagelayout::CurrentLabel(DoubleClickCombo);
    write(keys::kDoubleClickAction, program_.trayActions.DoubleClickAction);
}

}  // namespace sb
