/*
 * Builds the running program as locals of Run: the platform services first, then the Program that
 * points to them, then the tray window that works on the Program. The hooks lead the other way,
 * letting code that holds just the Program reach the window, the dialogs and the downloads. All of
 * this is wired before startup::Main runs, and the locals stay in place while app.exec runs,
 * because the seams, the hooks and the signal handlers keep pointers or references to them.
 */
#include "app/Application.h"

#include "Artwork.h"
#include "alerts/Downloader.h"
#include "alerts/Retrieval.h"
#include "app/EarlyStart.h"
#include "app/LazyIcon.h"
#include "app/LazySecretStore.h"
#include "app/LazySoundPlayer.h"
#include "app/LazySpeechPlayer.h"
#include "core/ExitSequence.h"
#include "core/SingleInstance.h"
#include "core/Startup.h"
#include "links/AboutBox.h"
#include "links/VersionCheck.h"
#include "options/ProxySecret.h"
#include "options/ShowOptions.h"
#include "platform/DBusSystemEvents.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/NetworkStatus.h"
#include "platform/QtTrayBackend.h"
#include "platform/QtUserPrompts.h"
#include "platform/TerminationSignals.h"
#include "platform/XdgAutostart.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"
#include "tray/TrayController.h"

namespace sb::app {
namespace {

// The built-in picture is kept beside the one in use, so replacing the latter does not lose it.
// Run calls this before it takes the window icon from builtInNormalPicture.
void SetBuiltInIcons(Program& program) {
    TrayIconState& icons = program.trayIcon;
    icons.builtInNormalPicture = LazyIcon(&artwork::TrayNormalIcon);
    icons.normalPicture = icons.builtInNormalPicture;
    icons.builtInAlertPicture = LazyIcon(&artwork::TrayAlertIcon);
    icons.alertPicture = icons.builtInAlertPicture;
}

// SB_TEST_MINUTE_MS shortens the tray's minute, so that tests see the automatic passes
// and the ageing of the alerts within seconds.
TimerIntervals TimerIntervalsForRun() {
    TimerIntervals intervals;
    bool ok = false;
    const int minuteMs = qEnvironmentVariableIntValue("SB_TEST_MINUTE_MS", &ok);
    // SB_TEST_MINUTE_MS=500 makes a minute last 500 ms; an unset variable, "1s", 0 or -5 leaves
    // the default.
    if (ok && minuteMs > 0) intervals.minuteMs = minuteMs;
    return intervals;
}

void SetHooks(Program& program, TrayController& form) {
    program.hooks.rebuildAlertMenu = [&form] { form.RebuildAlertMenu(); };
    program.hooks.showRetrievalOutcome = [&form](const RetrievalOutcome& outcome) {
        form.ShowRetrievalOutcome(outcome);
    };
    program.hooks.rebuildStationMenu = [&form] { form.RebuildStationMenu(); };
    program.hooks.applyAutoUpdateInterval = [&form](const QString& label) {
        form.ApplyAutoUpdateInterval(label);
    };
    program.hooks.showOptions = [&program, &form] { ShowOptionsDialog(program, &form); };
    // showErrors is captured by value because the inner call may run after this hook has returned.
    program.hooks.retrieveAlerts = [&program](bool showErrors) {
        // A pass asked for while the keyring is still being read waits for the password.
        proxysecret::WhenPasswordKnown(
            program.proxy, [&program, showErrors] { RetrieveAlerts(program, showErrors); });
    };
    program.hooks.showAbout = [&program] { ShowAboutBox(program.addresses, program.seams); };
    program.hooks.checkForNewVersion = [&program] { CheckForNewVersion(program); };
    program.hooks.endDownloads = [&program] { downloader::EndRunningDownloads(program.downloads); };
    program.hooks.loadProxyCredentials = [&program] {
        // Only a user who saved a proxy login makes the program ask the secret service.
        if (!IniOpenSave::ReadSetting(program.settings, keys::kProxyUsername).isEmpty())
            proxysecret::LoadProxyCredentials(program.settings, *program.seams.secrets,
                                              program.proxy);
    };
}

}  // namespace

// The order of the locals matters: they are destroyed in reverse, so the form goes before the
// Program it refers to, and the Program before the services its seams point to.
int Run(QApplication& app, EarlyStart& early) {
    platform::QtUserPrompts prompts;
    platform::DesktopUrlOpener urls;
    platform::XdgAutostart autostart;
    platform::QtTrayBackend tray;
    LazySoundPlayer sound(QCoreApplication::applicationDirPath());
    LazySpeechPlayer speech(QCoreApplication::applicationDirPath());
    SystemClock clock;
    platform::SystemNetworkMonitor network;
    LazySecretStore secrets(QCoreApplication::applicationDirPath(), proxysecret::kService);
    platform::DBusSystemEvents systemEvents;

    Program program;
    program.programFolder = QCoreApplication::applicationDirPath();
    // QApplication has already taken out its own options, so "-style fusion -id" leaves just "-id"
    // here once the program's path is dropped.
    program.arguments = app.arguments().mid(1);
    program.addresses = AddressSettings::FromBuildAndEnvironment();
    // The seams are filled by position, so this list has to keep the order in which the struct
    // takes them.
    program.seams = {&prompts,   &urls,    &sound,   &tray,         &clock,
                     &autostart, &network, &secrets, &systemEvents, &speech};
    if (!SeamsComplete(program.seams)) qFatal("a platform seam is not set");
    SetBuiltInIcons(program);

    TrayController form(program, TimerIntervalsForRun());
    form.setWindowIcon(program.trayIcon.builtInNormalPicture);
    // The early thread may still be working on this object, so until Await returns it is passed on
    // here but not queried.
    SingleInstance& instance = early.instance();
    form.SetExitSupport(&instance, &exitsequence::EndProcess);
    SetHooks(program, form);
    tray.SetListener(&form);
    // A request to end (kill, Ctrl+C, a closed terminal) is the Exit item too.
    platform::TerminationSignals endRequests([&form] { form.RequestExit(); });
    // Logging off closes the window: that asks for the exit like the Exit item.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form] { form.close(); });

    // Await blocks until the early thread has ended and moves its results out, so the lambda is
    // good for one call.
    startup::Main(program, form, instance, [&early] { return early.Await(); });
    return app.exec();
}

}  // namespace sb::app
