#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/NetworkMonitor.h"
#include "platform/SecretStore.h"
#include "platform/SoundPlayer.h"
#include "platform/SpeechPlayer.h"
#include "platform/SystemEvents.h"
#include "platform/TrayBackend.h"
#include "platform/UrlOpener.h"
#include "platform/UserPrompts.h"
#include "program/AlertState.h"
#include "program/DownloadState.h"
#include "program/OpenDialogRequest.h"
#include "program/RetrievalOutcome.h"
#include "program/TrayState.h"
#include "program/UserFilesState.h"
#include "settings/AddressSettings.h"
#include "settings/SettingsState.h"
#include "settings/StationListState.h"

namespace sb {

// The platform services the logic talks to. Not owned; start-up or a test supplies every
// one of them (SeamsComplete), so the logic never tests a seam for null.
struct Seams {
    UserPrompts* prompts = nullptr;
    UrlOpener* urls = nullptr;
    SoundPlayer* sound = nullptr;
    TrayBackend* tray = nullptr;
    Clock* clock = nullptr;
    Autostart* autostart = nullptr;
    NetworkMonitor* network = nullptr;
    SecretStore* secrets = nullptr;
    SystemEvents* systemEvents = nullptr;
    SpeechPlayer* speech = nullptr;
};

// True when every seam is set; whoever wires a Program checks it once.
inline bool SeamsComplete(const Seams& seams) {
    return seams.prompts && seams.urls && seams.sound && seams.tray && seams.clock &&
           seams.autostart && seams.network && seams.secrets && seams.systemEvents && seams.speech;
}

// Calls from the logic up into the subsystems that own them, wired by the program;
// unset hooks do nothing.
struct ProgramHooks {
    std::function<void()> rebuildAlertMenu;
    std::function<void(const RetrievalOutcome&)> showRetrievalOutcome;  // after every pass
    std::function<void()> rebuildStationMenu;
    std::function<void()> showOptions;  // modal Options dialog
    std::function<void(const QString&)> applyAutoUpdateInterval;
    std::function<void()> loadProxyCredentials;           // the saved proxy login, for dl
    std::function<void(bool showErrors)> retrieveAlerts;  // one retrieval pass
    std::function<void()> showAbout;
    std::function<void()> checkForNewVersion;
    std::function<void()> endDownloads;  // at the exit: running downloads end, files go
};

template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

// Proxy login handed to the downloader on its standard input; empty when none is saved.
struct ProxyCredentials {
    QString userName;
    QString password;
    bool passwordPending = false;             // the secret service has not yet answered at start-up
    std::function<void()> whenPasswordKnown;  // deferred until then
};

// Everything that lives for the whole run. Start-up makes one; a test makes a fresh one.
struct Program {
    QString programFolder;  // folder of SBAlerts, dl, HTML/, Sounds/
    QStringList arguments;  // command-line arguments after the program name
    AddressSettings addresses;
    ProxyCredentials proxy;
    Seams seams;
    ProgramHooks hooks;

    SettingsState settings;
    UserFilesState userFiles;
    StationListState stations;
    AlertState alerts;
    FreshnessState freshness;
    AlarmState alarm;
    DownloadState downloads;
    TrayIconState trayIcon;
    TrayActionState trayActions;
    OpenDialogRequest openDialog;
};

}  // namespace sb
