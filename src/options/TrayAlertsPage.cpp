/*
 * Builds the page that sets how new alerts are announced, fills it from the settings and writes
 * the choices back. The constructor lays out and connects the controls, Load fills the sound list
 * before selecting in it, and Save reads the controls again. User edits reach the dialog through
 * Changed, while the sound and speech handlers first bring the Preview button or the speech note
 * up to date. A missing speech engine leaves its box disabled, and Save goes by that when it
 * decides whether to write the speech setting.
 */
#include "options/TrayAlertsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "alerts/AlertNotice.h"
#include "alerts/AlertSound.h"
#include "alerts/WaveSound.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingDefaults.h"

namespace sb {

TrayAlertsPage::TrayAlertsPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(state, parent), program_(program) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Tray Alerts"));
    layout->addWidget(new QLabel(tr("When new severe alerts are discovered:"), this));
    displayTrayAlertCheck = new QCheckBox(tr("&Display system tray alert"), this);
    displayTrayAlertCheck->setObjectName("displayTrayAlertCheck");
    pagelayout::Indent(layout, displayTrayAlertCheck);
    QLabel* soundLabel = pagelayout::AddNote(layout, tr("P&lay the following sound:"), 1);
    auto* row = new QHBoxLayout;
    // Controls are created in the order they appear, because Qt's Tab key order follows creation
    // unless told otherwise.
    soundCombo = new QComboBox(this);
    soundCombo->setObjectName("soundCombo");
    soundLabel->setBuddy(soundCombo);
    soundCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    previewSoundButton = new QPushButton(tr("&Preview"), this);
    previewSoundButton->setObjectName("previewSoundButton");
    previewSoundButton->setEnabled(false);
    row->addWidget(soundCombo);
    row->addWidget(previewSoundButton);
    row->addStretch(1);
    // The combo and the button are wrapped in one widget so that Indent moves them together; the
    // row's own margins are dropped so they add nothing to that indent.
    auto* indented = new QWidget(this);
    indented->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    pagelayout::Indent(layout, indented);
    AddSoundLevelRow(layout);
    repeatSoundCheck = new QCheckBox(tr("&Repeat the sound for extreme alerts until I look"), this);
    repeatSoundCheck->setObjectName("repeatSoundCheck");
    pagelayout::Indent(layout, repeatSoundCheck);
    AddSpeechRow(layout);
    layout->addStretch(1);

    connect(displayTrayAlertCheck, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    connect(repeatSoundCheck, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    // activated fires for user choices only, so Load can select a sound without emitting Changed.
    // The toggled signals above do fire during Load, and frmOptions ignores them until
    // state.loaded is set.
    connect(soundCombo, &QComboBox::activated, this, &TrayAlertsPage::OnSoundChosen);
    connect(previewSoundButton, &QPushButton::clicked, this,
            &TrayAlertsPage::OnPreviewSoundClicked);
}

void TrayAlertsPage::AddSoundLevelRow(QVBoxLayout* layout) {
    QLabel* note = pagelayout::AddNote(layout, tr("Play the sound &for:"), 1);
    soundLevelCombo = new QComboBox(this);
    soundLevelCombo->setObjectName("soundLevelCombo");
    soundLevelCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pagelayout::AddLabels(soundLevelCombo, alertnotice::SoundLevelLabels(),
                          alertnotice::SoundLevelCaption);
    // The "&" in the note's text acts as a shortcut to this combo only through the buddy link.
    note->setBuddy(soundLevelCombo);
    pagelayout::Indent(layout, soundLevelCombo);
    connect(soundLevelCombo, &QComboBox::activated, this, &TrayAlertsPage::Changed);
}

void TrayAlertsPage::AddSpeechRow(QVBoxLayout* layout) {
    speakCheck = new QCheckBox(tr("Read new alerts &aloud"), this);
    speakCheck->setObjectName("speakCheck");
    pagelayout::Indent(layout, speakCheck);
    noSpeechNote = pagelayout::AddNote(
        layout, tr("No speech engine is installed (speech-dispatcher with a voice)."), 2);
    noSpeechNote->setObjectName("noSpeechNote");
    noSpeechNote->hide();
    connect(speakCheck, &QCheckBox::toggled, this, &TrayAlertsPage::OnSpeakToggled);
}

void TrayAlertsPage::ShowNoSpeechEngine() {
    // Unticking would otherwise emit toggled(false), and OnSpeakToggled would report it as a
    // change.
    const QSignalBlocker quiet(speakCheck);
    speakCheck->setChecked(false);
    speakCheck->setEnabled(false);
    noSpeechNote->show();
}

// Ticking the box without an engine unticks and disables it and returns before Changed, so the
// attempt alone does not enable Apply.
void TrayAlertsPage::OnSpeakToggled(bool on) {
    if (on && !program_.seams.speech->Available()) {
        ShowNoSpeechEngine();
        return;
    }
    emit Changed();
}

// Appends without clearing, so a second call would list each sound twice. Row 0 is "(None)", the
// row Load falls back to; the item data holds the file name behind the name shown.
void TrayAlertsPage::FillSounds() {
    soundCombo->addItem(tr("(None)"), alertsound::kNoSound);
    for (const alertsound::SoundChoice& sound :
         alertsound::AvailableSounds(program_.userFiles, program_.programFolder))
        soundCombo->addItem(sound.name, sound.fileName);
}

void TrayAlertsPage::Load() {
    displayTrayAlertCheck->setChecked(
        settingdefaults::IsOn(program_.settings, keys::kDisplayTrayAlert));
    FillSounds();
    const QString chosen = alertsound::ChosenSound(program_.settings);
    // A stored sound that resolves to no path selects "(None)". Otherwise the row is found by its
    // file name in the item data, case included, so names that differ only in case stay apart.
    if (!alertsound::SoundPath(program_.userFiles, program_.programFolder, chosen).isEmpty())
        soundCombo->setCurrentIndex(
            soundCombo->findData(chosen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        soundCombo->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so OnSoundChosen has not run and Preview has to be
    // enabled here.
    if (pagelayout::CurrentLabel(soundCombo) != alertsound::kNoSound)
        previewSoundButton->setEnabled(true);
    // The level's number is used as the row, so the enum's order must match SoundLevelLabels; Save
    // goes back from row to label.
    soundLevelCombo->setCurrentIndex(int(alertsound::ReadSoundLevel(program_.settings)));
    repeatSoundCheck->setChecked(settingdefaults::IsOn(program_.settings, keys::kRepeatAlertSound));
    // Keeps OnSpeakToggled from running for the rest of Load, so the engine is asked at most once
    // here. The second blocker in ShowNoSpeechEngine puts back the blocked state it found, so
    // nesting them is fine.
    const QSignalBlocker quiet(speakCheck);
    if (settingdefaults::IsOn(program_.settings, keys::kSpeakAlerts)) {
        speakCheck->setChecked(true);
        if (!program_.seams.speech->Available()) ShowNoSpeechEngine();
    }
}

void TrayAlertsPage::OnSoundChosen() {
    previewSoundButton->setEnabled(pagelayout::CurrentLabel(soundCombo) != alertsound::kNoSound);
    emit Changed();
}

// Plays the sound selected at the moment, whether or not it has been applied.
void TrayAlertsPage::OnPreviewSoundClicked() {
    const QString path = alertsound::SoundPath(program_.userFiles, program_.programFolder,
                                               pagelayout::CurrentLabel(soundCombo));
    if (!path.isEmpty()) wavesound::Play(*program_.seams.sound, path);
}

void TrayAlertsPage::Save() {
    auto flag = [](bool on) { return QString::fromLatin1(on ? "True" : "False"); };
    IniOpenSave::WriteSetting(program_.settings, keys::kDisplayTrayAlert,
                              flag(displayTrayAlertCheck->isChecked()));
    IniOpenSave::WriteSetting(program_.settings, keys::kTrayAlertSound,
                              pagelayout::CurrentLabel(soundCombo));
    // Stored by position, so a translated caption never reaches the settings.
    IniOpenSave::WriteSetting(
        program_.settings, keys::kAlertSoundLevel,
        alertnotice::SoundLevelLabels().value(soundLevelCombo->currentIndex()));
    IniOpenSave::WriteSetting(program_.settings, keys::kRepeatAlertSound,
                              flag(repeatSoundCheck->isChecked()));
    // Without an engine the stored choice stays, for when one is installed.
    if (speakCheck->isEnabled())
        IniOpenSave::WriteSetting(program_.settings, keys::kSpeakAlerts,
                                  flag(speakCheck->isChecked()));
}

}  // namespace sb
