/*
 * Builds the page for the tray pictures and the click actions, and holds new choices back until
 * Save. Selecting or resetting a picture updates the preview and its QIcon member, while the path,
 * or "default", and a changed flag go into the shared OptionsState. Save writes only the icons
 * whose flags are set and puts their pictures into program_.trayIcon, but writes both click
 * actions each time. Closing without Save leaves the program's pictures and click actions as they
 * were.
 */
#include "options/TrayIconPage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/FileDialog.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "platform/PlatformWords.h"
#include "program/Program.h"
#include "settings/ClickActions.h"
#include "settings/IniOpenSave.h"
#include "tray/TrayIcon.h"

namespace sb {

namespace {

// One size serves both the label and the pixmap asked of the icon, so a picture fits its label
// without clipping.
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
    // Decodes the picture once as a test, because a QIcon made from a file name loads the file on
    // demand and would not report a bad one here. A missing file or a folder already stops at
    // isFile.
    if (!QFileInfo(path).isFile() || QImageReader(path).read().isNull()) return {};
    return QIcon(path);
}

}  // namespace

TrayIconPage::TrayIconPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(state, parent), program_(program) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Tray Icon"));
    auto* icons = new QGridLayout;
    trayIconPreview = MakePreview(this, "trayIconPreview");
    selectTrayIconButton =
        pagelayout::MakeButton(this, "selectTrayIconButton", tr("&Select Icon..."));
    resetTrayIconButton = pagelayout::MakeButton(this, "resetTrayIconButton", tr("&Reset Icon"));
    alertIconPreview = MakePreview(this, "alertIconPreview");
    selectAlertIconButton =
        pagelayout::MakeButton(this, "selectAlertIconButton", tr("Select &Icon..."));
    resetAlertIconButton = pagelayout::MakeButton(this, "resetAlertIconButton", tr("R&eset Icon"));
    auto* normalLabel = new QLabel(platform::TranslatedPlatformWords().trayIconCaption, this);
    auto* alertLabel =
        new QLabel(tr("Icon to display when new severe alerts are available:"), this);
    for (QLabel* label : {normalLabel, alertLabel}) label->setWordWrap(true);
    DescribeIconControls();
    // Each icon takes two grid columns: the caption across both in row 0, the preview on the left
    // over rows 1 and 2, and the two buttons stacked beside it. The alert icon repeats this two
    // columns further right.
    icons->addWidget(normalLabel, 0, 0, 1, 2);
    icons->addWidget(trayIconPreview, 1, 0, 2, 1, Qt::AlignTop);
    icons->addWidget(selectTrayIconButton, 1, 1);
    icons->addWidget(resetTrayIconButton, 2, 1);
    icons->addWidget(alertLabel, 0, 2, 1, 2);
    icons->addWidget(alertIconPreview, 1, 2, 2, 1, Qt::AlignTop);
    icons->addWidget(selectAlertIconButton, 1, 3);
    icons->addWidget(resetAlertIconButton, 2, 3);
    // The button columns share the spare width equally, which leaves the preview columns at the
    // width of their fixed-size labels.
    icons->setColumnStretch(1, 1);
    icons->setColumnStretch(3, 1);
    layout->addLayout(icons);

    pagelayout::AddGroupHeader(layout, tr("Click Action"));
    auto* actions = new QGridLayout;
    singleClickCombo = MakeActionList(this, "singleClickCombo");
    doubleClickCombo = MakeActionList(this, "doubleClickCombo");
    auto* singleLabel = new QLabel(tr("Left-Si&ngle-Click Action:"), this);
    auto* doubleLabel = new QLabel(tr("Left-Dou&ble-Click Action:"), this);
    singleLabel->setBuddy(singleClickCombo);
    doubleLabel->setBuddy(doubleClickCombo);
    actions->addWidget(singleLabel, 0, 0);
    actions->addWidget(singleClickCombo, 0, 1);
    actions->addWidget(doubleLabel, 1, 0);
    actions->addWidget(doubleClickCombo, 1, 1);
    // Column 2 is empty and takes the spare width, so the combos stay next to their labels.
    actions->setColumnStretch(2, 1);
    layout->addLayout(actions);
    layout->addStretch(1);

    connect(selectTrayIconButton, &QPushButton::clicked, this,
            &TrayIconPage::OnSelectTrayIconClicked);
    connect(selectAlertIconButton, &QPushButton::clicked, this,
            &TrayIconPage::OnSelectAlertIconClicked);
    connect(resetTrayIconButton, &QPushButton::clicked, this,
            &TrayIconPage::OnResetTrayIconClicked);
    connect(resetAlertIconButton, &QPushButton::clicked, this,
            &TrayIconPage::OnResetAlertIconClicked);
    // activated comes from user choices only, so filling and selecting in Load does not count as a
    // change.
    connect(singleClickCombo, &QComboBox::activated, this, &TrayIconPage::Changed);
    connect(doubleClickCombo, &QComboBox::activated, this, &TrayIconPage::Changed);
}

// The two pairs of buttons read alike; only their place says which icon they change.
void TrayIconPage::DescribeIconControls() {
    trayIconPreview->setAccessibleName(tr("Tray icon"));
    alertIconPreview->setAccessibleName(tr("Alert icon"));
    selectTrayIconButton->setAccessibleDescription(tr("Chooses the icon shown in the system tray"));
    resetTrayIconButton->setAccessibleDescription(tr("Puts back the program's own tray icon"));
    selectAlertIconButton->setAccessibleDescription(
        tr("Chooses the icon shown when new severe alerts are available"));
    resetAlertIconButton->setAccessibleDescription(tr("Puts back the program's own alert icon"));
}

void TrayIconPage::Load() {
    // The pictures come from the program's current icons, not from the icon files, so Load reads
    // no file and the members start out equal to what is in use.
    ShowPicture(trayIconPreview, trayIconPicture_, program_.trayIcon.normalPicture);
    ShowPicture(alertIconPreview, alertIconPicture_, program_.trayIcon.alertPicture);
    const QStringList labels = clickactions::ClickActionLabels();
    pagelayout::AddLabels(singleClickCombo, labels, clickactions::Caption);
    pagelayout::AddLabels(doubleClickCombo, labels, clickactions::Caption);
    // Selecting has to follow AddLabels, since a label can only be picked once it is in the list.
    pagelayout::SelectLabel(singleClickCombo, program_.trayActions.singleClickAction);
    pagelayout::SelectLabel(doubleClickCombo, program_.trayActions.doubleClickAction);
}

// Keeps the whole icon beside the scaled preview, because Save hands the icon, not the pixmap, to
// the program. The caller must pass the member that belongs to the preview, or Save would store a
// picture other than the one shown.
void TrayIconPage::ShowPicture(QLabel* preview, QIcon& picture, const QIcon& icon) {
    picture = icon;
    preview->setPixmap(icon.pixmap(kPreviewSize, kPreviewSize));
}

// Uses the request kept in program_.openDialog, so filter, title and folder are set anew on each
// call. The chosen path is read back from that same request once the dialog has closed.
std::optional<QString> TrayIconPage::ChooseIconFile() {
    OpenDialogRequest& request = program_.openDialog;
    request.filterDescription = tr("Icon Files (*.ico)");
    request.filterPattern = "*.ICO";
    request.title = tr("Select Icon");
    request.initialFolder = program_.programFolder + "/";
    if (filedialog::ShowOpenDialog(*program_.seams.prompts, request, window()).cancelled)
        return std::nullopt;
    return request.fileName;
}

void TrayIconPage::OnSelectTrayIconClicked() {
    const std::optional<QString> path = ChooseIconFile();
    // A cancelled dialog returns before state_ is touched, so an earlier choice that still waits
    // for Save is kept.
    if (!path) return;
    if (const QIcon icon = LoadPicture(*path); !icon.isNull())
        ShowPicture(trayIconPreview, trayIconPicture_, icon);
    state_.newIcon = *path;
    state_.iconChanged = true;
    emit Changed();
}

void TrayIconPage::OnSelectAlertIconClicked() {
    const std::optional<QString> path = ChooseIconFile();
    if (!path) return;
    if (const QIcon icon = LoadPicture(*path); !icon.isNull())
        ShowPicture(alertIconPreview, alertIconPicture_, icon);
    state_.newAlertIcon = *path;
    state_.alertIconChanged = true;
    emit Changed();
}

void TrayIconPage::OnResetTrayIconClicked() {
    ShowPicture(trayIconPreview, trayIconPicture_, program_.trayIcon.builtInNormalPicture);
    // The word "default" is stored in place of a path, while the picture comes from the built-in
    // icon the program already holds. Like a chosen file, it reaches the tray only in Save.
    state_.newIcon = "default";
    state_.iconChanged = true;
    emit Changed();
}

void TrayIconPage::OnResetAlertIconClicked() {
    ShowPicture(alertIconPreview, alertIconPicture_, program_.trayIcon.builtInAlertPicture);
    state_.newAlertIcon = "default";
    state_.alertIconChanged = true;
    emit Changed();
}

void TrayIconPage::Save() {
    auto write = [&](const SettingKey& key, const QString& value) {
        IniOpenSave::WriteSetting(program_.settings, key, value);
    };
    // Without the flag this page has put nothing into newIcon, so writing it would replace the
    // stored icon with a value nobody chose.
    if (state_.iconChanged) {
        write(keys::kIcon, state_.newIcon);
        program_.trayIcon.normalPicture = trayIconPicture_;
        // The refresh must follow the assignment above, or the tray would be redrawn from the old
        // picture.
        trayicon::RefreshTrayIcon(program_);
    }
    if (state_.alertIconChanged) {
        write(keys::kAlertIcon, state_.newAlertIcon);
        // Only stored here; unlike the normal picture, a new alert picture triggers no refresh
        // from this page.
        program_.trayIcon.alertPicture = alertIconPicture_;
    }
    // The program's action is updated first and that same value is written, so the running program
    // and the settings agree.
    program_.trayActions.singleClickAction = pagelayout::CurrentLabel(singleClickCombo);
    write(keys::kSingleClickAction, program_.trayActions.singleClickAction);
    program_.trayActions.doubleClickAction = pagelayout::CurrentLabel(doubleClickCombo);
    write(keys::kDoubleClickAction, program_.trayActions.doubleClickAction);
}

}  // namespace sb
