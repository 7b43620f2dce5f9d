/*
 * Builds the page of start-up, file location and update interval choices, fills it from the
 * settings and the running program, and writes it back. Some choices live in more than one place:
 * starting at login is a setting plus an autostart entry, and the file location is a setting plus
 * the layout in program_.userFiles. Load therefore compares or prefers the live state, and Save
 * updates both sides. Edits are announced through Changed, and a new file location is also flagged
 * in the shared options state.
 */
#include "options/GeneralPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/UserFiles.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "platform/AtomicFile.h"
#include "platform/PlatformWords.h"
#include "platform/PrivateFolder.h"
#include "program/Program.h"
#include "settings/ClickActions.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingDefaults.h"

namespace sb {
namespace {

// The spelling matters: Load compares the start-at-login setting with exactly "True".
QString Flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

GeneralPage::GeneralPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(state, parent), program_(program) {
    auto* layout = pagelayout::MakePageLayout(this, tr("General"));
    pagelayout::AddGroupHeader(layout, tr("Startup"));
    retrieveAtStartupCheck =
        MakeCheck(this, "retrieveAtStartupCheck", tr("&Retrieve severe alerts"));
    layout->addWidget(retrieveAtStartupCheck);
    pauseBeforeRetrievingCheck = MakeCheck(this, "pauseBeforeRetrievingCheck",
                                           tr("&Pause 30 seconds before retrieving alerts"));
    pagelayout::Indent(layout, pauseBeforeRetrievingCheck);

    pagelayout::AddGroupHeader(layout, tr("Miscellaneous"));
    const platform::PlatformWords words = platform::TranslatedPlatformWords();
    startAtLoginCheck = MakeCheck(this, "startAtLoginCheck", words.startAtLogIn);
    layout->addWidget(startAtLoginCheck);
    userFilesInProgramFolderCheck =
        MakeCheck(this, "userFilesInProgramFolderCheck",
                  tr("Store user &files in the Stormbell Alerts program"));
    layout->addWidget(userFilesInProgramFolderCheck);
    // The caption is too long for one line, so its second half is a label of its own, kept in a
    // member because Load must hide it along with the box.
    userFilesNote_ = pagelayout::AddContinuationLine(layout, words.userFilesUsualPlace);

    pagelayout::AddGroupHeader(layout, tr("Auto Update"));
    auto* intervalLabel =
        new QLabel(tr("Automatically &check for new severe weather alerts:"), this);
    layout->addWidget(intervalLabel);
    autoUpdateIntervalCombo = new QComboBox(this);
    autoUpdateIntervalCombo->setObjectName("autoUpdateIntervalCombo");
    intervalLabel->setBuddy(autoUpdateIntervalCombo);
    autoUpdateIntervalCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pagelayout::Indent(layout, autoUpdateIntervalCombo, 0);
    layout->addStretch(1);

    // toggled also fires when Load sets a box, so listeners must ignore Changed until loading is
    // over.
    for (QCheckBox* box : {startAtLoginCheck, retrieveAtStartupCheck, pauseBeforeRetrievingCheck})
        connect(box, &QCheckBox::toggled, this, &GeneralPage::Changed);
    connect(userFilesInProgramFolderCheck, &QCheckBox::toggled, this,
            &GeneralPage::OnUserFilesPlaceToggled);
    // activated fires only when the user picks an entry, so filling and selecting in Load stays
    // silent.
    connect(autoUpdateIntervalCombo, &QComboBox::activated, this, &GeneralPage::Changed);
}

void GeneralPage::Load() {
    auto read = [&](const SettingKey& key) {
        return IniOpenSave::ReadSetting(program_.settings, key);
    };
    retrieveAtStartupCheck->setChecked(
        settingdefaults::IsOn(program_.settings, keys::kRetrieveAlertsOnStartup));
    pauseBeforeRetrievingCheck->setChecked(
        settingdefaults::IsOn(program_.settings, keys::kPause30SecondsOnStartup));
    const bool runEntryPresent = !program_.seams.autostart->Command().isEmpty();
    // Both must agree: if the autostart entry was removed outside the program, the box is clear
    // even though the setting still says "True".
    startAtLoginCheck->setChecked(read(keys::kStartWithWindows) == "True" && runEntryPresent);
    userFilesInProgramFolderCheck->setChecked(program_.userFiles.filesInProgramFolder);
    // An installed program's folder cannot be written: the choice would lose the files.
    const bool offered = program_.userFiles.filesInProgramFolder ||
                         platform::CanWriteInFolder(program_.programFolder);
    // A hidden box is an unchecked one, because filesInProgramFolder alone is enough to show it.
    // Save then keeps the files out of the program folder.
    userFilesInProgramFolderCheck->setVisible(offered);
    userFilesNote_->setVisible(offered);
    pagelayout::AddLabels(autoUpdateIntervalCombo, clickactions::IntervalLabels(),
                          clickactions::Caption);
    // Taken from the running program and not from the settings, so SaveAutoUpdateInterval has to
    // keep this value current.
    pagelayout::SelectLabel(autoUpdateIntervalCombo, program_.trayActions.autoUpdateInterval);
}

void GeneralPage::OnUserFilesPlaceToggled() {
    // Load checks the box too, and that is no choice of the user's.
    if (!state_.loaded) return;
    // Compared with the layout in use, so checking the box and clearing it again takes the flag
    // back to false.
    state_.storeLocationChanged =
        userFilesInProgramFolderCheck->isChecked() != program_.userFiles.filesInProgramFolder;
    emit Changed();
}

// The user folder is made private last, because SaveUserFilesLayout may have just changed which
// folder that is.
void GeneralPage::Save() {
    IniOpenSave::WriteSetting(program_.settings, keys::kRetrieveAlertsOnStartup,
                              Flag(retrieveAtStartupCheck->isChecked()));
    IniOpenSave::WriteSetting(program_.settings, keys::kPause30SecondsOnStartup,
                              Flag(pauseBeforeRetrievingCheck->isChecked()));
    SaveStartAtLogin();
    SaveUserFilesLayout();
    SaveAutoUpdateInterval();
    platform::MakePrivateFolder(program_.userFiles.userFolder);
}

// Writes the setting and the autostart entry together, since Load shows the box checked only when
// both are there.
void GeneralPage::SaveStartAtLogin() {
    const bool on = startAtLoginCheck->isChecked();
    IniOpenSave::WriteSetting(program_.settings, keys::kStartWithWindows, Flag(on));
    Autostart& autostart = *program_.seams.autostart;
    if (on)
        autostart.Enable(AutostartCommand(program_.programFolder));
    else
        autostart.Disable();
}

void GeneralPage::SaveUserFilesLayout() {
    const bool inProgramFolder = userFilesInProgramFolderCheck->isChecked();
    IniOpenSave::WriteSetting(program_.settings, keys::kStoreFilesInProgramFolder,
                              Flag(inProgramFolder));
    // Copied before ApplyUserFolderLayout, which gets userFiles to change; afterwards the old
    // folder would no longer be known and the station file could not be carried over.
    const QString previousFolder = program_.userFiles.userFolder;
    userfiles::ApplyUserFolderLayout(program_.userFiles, program_.settings, program_.programFolder,
                                     inProgramFolder);
    // The stations would otherwise stay behind in the folder the program no longer reads.
    if (!previousFolder.isEmpty())
        userfiles::CarryStationFile(previousFolder, program_.userFiles.userFolder);
}

// With a hook set, the hook alone puts the interval into effect; without one the label is just
// stored in trayActions, where the next Load finds it.
void GeneralPage::SaveAutoUpdateInterval() {
    const QString label = pagelayout::CurrentLabel(autoUpdateIntervalCombo);
    IniOpenSave::WriteSetting(program_.settings, keys::kAutoUpdateInterval, label);
    if (program_.hooks.applyAutoUpdateInterval)
        program_.hooks.applyAutoUpdateInterval(label);
    else
        program_.trayActions.autoUpdateInterval = label;
}

}  // namespace sb
