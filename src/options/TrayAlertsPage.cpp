/*
 * Lets the user choose whether a new severe alert shows a tray message, which sound it plays and
 * for which alerts. The constructor builds the controls, Load fills the sound list from the wave
 * files in the program's Sounds folder and selects the stored values, and Save writes all three
 * settings back. The no-sound entry is the first row of the list, and the preview button is
 * enabled only while another row is chosen. Load appends to the sound list without clearing it, so
 * a second call would list the sounds twice.
 */
#include "options/TrayAlertsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "alerts/AlertNotice.h"
#include "alerts/modPlaySound.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"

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
    layout->addStretch(1);

    // This signal also fires when Load ticks the box, but the dialog ignores changes until its
    // pages are loaded. The lists use activated, which only a choice by the user sends.
    connect(Check1, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    connect(Combo11, &QComboBox::activated, this, &TrayAlertsPage::Combo11_Click);
    connect(cmdTest, &QPushButton::clicked, this, &TrayAlertsPage::cmdTest_Click);
}

void TrayAlertsPage::AddSoundLevelRow(QVBoxLayout* layout) {
    QLabel* note = pagelayout::AddNote(layout, tr("Play the sound &for:"), 1);
    cboSoundLevel = new QComboBox(this);
    cboSoundLevel->setObjectName("cboSoundLevel");
    cboSoundLevel->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The row order of this list matters: Load selects by the number of the level, and Save turns
    // the row number back into a label.
    pagelayout::AddLabels(cboSoundLevel, alertnotice::SoundLevelLabels(),
                          alertnotice::SoundLevelCaption);
    note->setBuddy(cboSoundLevel);
    pagelayout::Indent(layout, cboSoundLevel);
    connect(cboSoundLevel, &QComboBox::activated, this, &TrayAlertsPage::Changed);
}

// The path ends in a slash so that a bare file name can be put straight after it.
QString TrayAlertsPage::SoundsFolder() const { return program_.programFolder + "/Sounds/"; }

void TrayAlertsPage::Load() {
    auto read = [&](const SettingKey& key) {
        return IniOpenSave::ReadSetting(program_.settings, key);
    };
    // Anything but the exact text "False" counts as on, a missing value included.
    Check1->setChecked(read(keys::kDisplayTrayAlert) != "False");
    // The row shows the translated caption but carries the English text as its data, so
    // comparisons with kNoSound do not depend on the language.
    Combo11->addItem(tr(qUtf8Printable(kNoSound)), kNoSound);
    for (const QString& file :
         QDir(SoundsFolder()).entryList({"*.wav"}, QDir::Files, QDir::Unsorted))
        Combo11->addItem(file, file);
    const QString stored = read(keys::kTrayAlertSound);
    // An empty setting, or a name with no file behind it, selects row 0, the no-sound entry added
    // first.
    if (!stored.isEmpty() && QFileInfo(SoundsFolder() + stored).isFile())
        Combo11->setCurrentIndex(
            Combo11->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        Combo11->setCurrentIndex(0);
    if (pagelayout::CurrentLabel(Combo11) != kNoSound) cmdTest->setEnabled(true);
    const auto level = alertnotice::SoundLevelFromLabel(read(keys::kAlertSoundLevel));
    cboSoundLevel->setCurrentIndex(int(level));
}

void TrayAlertsPage::Combo11_Click() {
    cmdTest->setEnabled(pagelayout::CurrentLabel(Combo11) != kNoSound);
    emit Changed();
}

void TrayAlertsPage::cmdTest_Click() {
    // The file is looked up again at each click, because it may have been deleted since the list
    // was filled.
    const QString path = SoundsFolder() + pagelayout::CurrentLabel(Combo11);
    if (QFileInfo(path).isFile()) modPlaySound::PlayWaveFile(program_, path);
}

void TrayAlertsPage::Save() {
    // These two words are what Load compares with, so they are never translated.
    IniOpenSave::WriteSetting(program_.settings, keys::kDisplayTrayAlert,
                              Check1->isChecked() ? "True" : "False");
    IniOpenSave::WriteSetting(program_.settings, keys::kTrayAlertSound,
                              pagelayout::CurrentLabel(Combo11));
    // Stored by position, so a translated caption never reaches the settings.
    IniOpenSave::WriteSetting(program_.settings, keys::kAlertSoundLevel,
                              alertnotice::SoundLevelLabels().value(cboSoundLevel->currentIndex()));
}

}  // namespace sb
