#include "options/TrayAlertsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "alerts/modPlaySound.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"

namespace sb {

TrayAlertsPage::TrayAlertsPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(program, state, parent) {
    auto* layout = pagelayout::MakePageLayout(this, "Tray Alerts");
    layout->addWidget(new QLabel("When new severe alerts are discovered:", this));
    Check1 = new QCheckBox("&Display system tray alert", this);
    Check1->setObjectName("Check1");
    pagelayout::Indent(layout, Check1);
    pagelayout::AddNote(layout, "Play the following sound:", 1);
    auto* row = new QHBoxLayout;
    Combo11 = new QComboBox(this);
    Combo11->setObjectName("Combo11");
    Combo11->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmdTest = new QPushButton("&Preview", this);
    cmdTest->setObjectName("cmdTest");
    cmdTest->setEnabled(false);
    row->addWidget(Combo11);
    row->addWidget(cmdTest);
    row->addStretch(1);
    auto* indented = new QWidget(this);
    indented->setLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    pagelayout::Indent(layout, indented);
    layout->addStretch(1);

    connect(Check1, &QCheckBox::toggled, this, &TrayAlertsPage::Changed);
    connect(Combo11, &QComboBox::activated, this, &TrayAlertsPage::Combo11_Click);
    connect(cmdTest, &QPushButton::clicked, this, &TrayAlertsPage::cmdTest_Click);
}

QString TrayAlertsPage::SoundsFolder() const { return program_.programFolder + "/Sounds/"; }

void TrayAlertsPage::Load() {
    auto read = [&](const SettingKey& key) {
        return IniOpenSave::ReadSetting(program_.settings, key);
    };
    Check1->setChecked(read(keys::kDisplayTrayAlert) != "False");
    Combo11->addItem(kNoSound);
    Combo11->addItems(QDir(SoundsFolder()).entryList({"*.wav"}, QDir::Files, QDir::Unsorted));
    const QString stored = read(keys::kTrayAlertSound);
    if (!stored.isEmpty() && QFileInfo(SoundsFolder() + stored).isFile())
        Combo11->setCurrentIndex(
            Combo11->findText(stored, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else
        Combo11->setCurrentIndex(0);
    if (Combo11->currentText() != kNoSound) cmdTest->setEnabled(true);
}

void TrayAlertsPage::Combo11_Click() {
    cmdTest->setEnabled(Combo11->currentText() != kNoSound);
    emit Changed();
}

void TrayAlertsPage::cmdTest_Click() {
    const QString path = SoundsFolder() + Combo11->currentText();
    if (QFileInfo(path).isFile()) modPlaySound::PlayWaveFile(program_, path);
}

void TrayAlertsPage::Save() {
    IniOpenSave::WriteSetting(program_.settings, keys::kDisplayTrayAlert,
                              Check1->isChecked() ? "True" : "False");
    IniOpenSave::WriteSetting(program_.settings, keys::kTrayAlertSound, Combo11->currentText());
}

}  // namespace sb
