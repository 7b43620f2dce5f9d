// Soak helper: applies the Options dialog again and again, switching between two station
// lists and two sets of choices, until it is killed.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include "core/UserFiles.h"
#include "options/GeneralPage.h"
#include "options/OptionsDialog.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "platform/XdgAutostart.h"
#include "program/Program.h"
#include "settings/ClickActions.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"

using namespace sb;

namespace {

// Answers every question at once, so no modal box can hold up the loop. Text and file questions
// are answered as cancelled.
class AnswerYes final : public UserPrompts {
public:
    PromptAnswer MessageBox(const QString&, PromptButtons buttons, PromptIcon, bool) override {
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> OpenFile(const OpenFileQuestion&, QWidget*) override {
        return std::nullopt;
    }
};

// Even rounds give three stations, odd ones four. Round 1 yields "Station 0 of 4" with K0 and
// 75200 up to "Station 3 of 4" with K3 and 75203, so each title also tells which list it came
// from.
QStringList StationsOfRound(int round) {
    QStringList entries;
    const int count = round % 2 == 0 ? 3 : 4;
    for (int i = 0; i < count; ++i)
        entries << stationlist::JoinStationEntry(
            QStringLiteral("Station %1 of %2").arg(i).arg(count),
            {QStringLiteral("K%1").arg(i), QStringLiteral("7520%1").arg(i), "32.8", "-96.8"});
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    AnswerYes prompts;
    platform::XdgAutostart autostart;
    Program program;
    program.programFolder = qEnvironmentVariable("SB_SOAK_PROGRAM_DIR");
    program.arguments = app.arguments().mid(1);
    test::FakeUrlOpener urls;
    test::FakeSoundPlayer sound;
    test::FakeTrayBackend tray;
    test::FakeClock clock;
    test::FakeNetwork network;
    test::FakeSecretStore secrets;
    test::FakeSystemEvents systemEvents;
    test::FakeSpeechPlayer speech;
    // Filled by position, so the order must match the struct's fields. The program keeps plain
    // pointers to these locals, which therefore have to outlive its use.
    program.seams = {&prompts,   &urls,    &sound,   &tray,         &clock,
                     &autostart, &network, &secrets, &systemEvents, &speech};
    // The storage mode comes first because the choice of user folder takes the settings as input.
    IniOpenSave::ChooseStorageMode(program.settings, program.arguments, program.programFolder,
                                   IniOpenSave::DefaultUserStorePath());
    userfiles::ChooseUserFolder(program.userFiles, program.settings, program.programFolder);
    for (int round = 0;; ++round) {
        // A new dialog each round, so every pass also builds it from the program's current state
        // and destroys it again.
        OptionsDialog dialog(program, nullptr);
        dialog.show();
        StationComboBox* combo = dialog.stationsPage->stationCombo;
        combo->clear();
        for (const QString& entry : StationsOfRound(round)) combo->addItem(entry);
        dialog.MarkStationsChanged();
        // Tied to the same parity as the stations: three go with a checked box, four with an
        // unchecked one.
        dialog.generalPage->retrieveAtStartupCheck->setChecked(round % 2 == 0);
        dialog.MarkGeneralChanged();
        // click() runs directly connected slots before it returns.
        dialog.applyButton->click();
        if (round == 0) {
            std::puts("ready");
            // Output to a pipe is buffered and the loop never ends, so without the flush a waiting
            // parent might never see the line.
            std::fflush(stdout);
        }
    }
}
