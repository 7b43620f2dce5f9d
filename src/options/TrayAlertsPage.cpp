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
    : OptionsPage(program, state, parent) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Tray Alerts"));
    layout->addWidget(new QLabel(tr("When new severe alerts are discovered:"), this));
    Check1 = new QCheckBox(tr("&Display system tray alert"), this);
    Check1->setObjectName("Check1");
    pagelayout::Indent(layout, Check1);
    QLabel* soundLabel = pagelayout::AddNote(layout, tr("P&lay the following sound:"), 1);
    auto* row = new QHBoxLayout;
    Combo11 = new QComboBox(this);
    Combo11->setObjectName("Combo11");
    soundLabel->setBuddy(Combo11);
    Combo11->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmdTest = new QPushButton(tr("&Preview"), this);
    cmdTest->setObjectName("cmdTest");
    cmdTest->setEnabled(false);
    row->addWidget(Combo11);
    row->addWidget(cmdTest);
    row->addStretch(1);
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

    connect(Check1, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    connect(repeatSoundCheck, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    connect(Combo11, &QComboBox::activated, this, &TrayAlertsPage::Combo11_Click);
    connect(cmdTest, &QPushButton::clicked, this, &TrayAlertsPage::cmdTest_Click);
}

void TrayAlertsPage::AddSoundLevelRow(QVBoxLayout* layout) {
    QLabel* note = pagelayout::AddNote(layout, tr("Play the sound &for:"), 1);
    cboSoundLevel = new QComboBox(this);
    cboSoundLevel->setObjectName("cboSoundLevel");
    cboSoundLevel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pagelayout::AddLabels(cboSoundLevel, alertnotice::SoundLevelLabels(),
                          alertnotice::SoundLevelCaption);
    note->setBuddy(cboSoundLevel);
    pagelayout::Indent(layout, cboSoundLevel);
    connect(cboSoundLevel, &QComboBox::activated, this, &TrayAlertsPage::Changed);
}

void TrayAlertsPage::AddSpeechRow(QVBoxLayout* layout) {
    speakCheck = new QCheckBox(tr("Read new alerts &aloud"), this);
    speakCheck->setObjectName("speakCheck");
    pagelayout::Indent(layout, speakCheck);
    noSpeechNote = pagelayout::AddNote(
        layout, tr("No speech engine is installed (speech-dispatcher with a voice)."), 2);
    noSpeechNote->setObjectName("noSpeechNote");
    noSpeechNote->hide();
    connect(speakCheck, &QCheckBox::toggled, this, &TrayAlertsPage::speakCheck_Toggled);
}

void TrayAlertsPage::ShowNoSpeechEngine() {
    const QSignalBlocker quiet(speakCheck);
    speakCheck->setChecked(false);
    speakCheck->setEnabled(false);
    noSpeechNote->show();
}

void TrayAlertsPage::speakCheck_Toggled(bool on) {
    if (on && !program_.seams.speech->Available()) {
        ShowNoSpeechEngine();
        return;
    }
    emit Changed();
}

void TrayAlertsPage::FillSounds() {
    Combo11->addItem(tr("(None)"), alertsound::kNoSound);
    for (const alertsound::SoundChoice& sound :
         alertsound::AvailableSounds(program_.userFiles, program_.programFolder))
        Combo11->addItem(sound.name, sound.fileName);
}

void TrayAlertsPage::Load() {
    Check1->setChecked(settingdefaults::IsOn(program_.settings, keys::kDisplayTrayAlert));
    FillSounds();
    const QString chosen = alertsound::ChosenSound(program_.settings);
    if (!alertsound::SoundPath(program_.userFiles, program_.programFolder, chosen).isEmpty())
        Combo11->setCurrentIndex(
            Combo11->findData(chosen, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        Combo11->setCurrentIndex(0);
    if (pagelayout::CurrentLabel(Combo11) != alertsound::kNoSound) cmdTest->setEnabled(true);
    cboSoundLevel->setCurrentIndex(int(alertsound::ReadSoundLevel(program_.settings)));
    repeatSoundCheck->setChecked(settingdefaults::IsOn(program_.settings, keys::kRepeatAlertSound));
    const QSignalBlocker quiet(speakCheck);
    if (settingdefaults::IsOn(program_.settings, keys::kSpeakAlerts)) {
        speakCheck->setChecked(true);
        if (!program_.seams.speech->Available()) ShowNoSpeechEngine();
    }
}

void TrayAlertsPage::Combo11_Click() {
    cmdTest->setEnabled(pagelayout::CurrentLabel(Combo11) != alertsound::kNoSound);
    emit Changed();
}

void TrayAlertsPage::cmdTest_Click() {
    const QString path = alertsound::SoundPath(program_.userFiles, program_.programFolder,
                                               pagelayout::CurrentLabel(Combo11));
    if (!path.isEmpty()) wavesound::Play(*program_.seams.sound, path);
}

void TrayAlertsPage::Save() {
    auto flag = [](bool on) { return QString::fromLatin1(on ? "True" : "False"); };
    IniOpenSave::WriteSetting(program_.settings, keys::kDisplayTrayAlert,
                              flag(Check1->isChecked()));
    IniOpenSave::WriteSetting(program_.settings, keys::kTrayAlertSound,
                              pagelayout::CurrentLabel(Combo11));
    // Stored by position, so a translated caption never reaches the settings.
    IniOpenSave::WriteSetting(program_.settings, keys::kAlertSoundLevel,
                              alertnotice::SoundLevelLabels().value(cboSoundLevel->currentIndex()));
    IniOpenSave::WriteSetting(program_.settings, keys::kRepeatAlertSound,
                              flag(repeatSoundCheck->isChecked()));
    // Without an engine the stored choice stays, for when one is installed.
    if (speakCheck->isEnabled())
        IniOpenSave::WriteSetting(program_.settings, keys::kSpeakAlerts,
                                  flag(speakCheck->isChecked()));
}

}  // namespace sb
