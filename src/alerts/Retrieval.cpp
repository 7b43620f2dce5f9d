#include "alerts/Retrieval.h"

#include <QFileInfo>
#include <QSet>

#include "alerts/AlertFeed.h"
#include "alerts/KnownAlerts.h"
#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb {
namespace {

const QString kNoStationQuestion = QStringLiteral(
    "Before attempting to retrieve the alert information, you must\r\n"
    "select a station to watch in the \"Stations\" section of the Stormbell Alerts Options.\r\n"
    "\r\n"
    "Would you like to select a station now?");

const QString kNewAlertsBalloon = QStringLiteral(
    "New severe weather alerts have been discovered.\r\n\r\n"
    "Note: Right-click the Stormbell Alerts system tray icon for more information.");

QString FailureMessage(const AddressSettings& addresses) {
    return QStringLiteral(
               "Stormbell Alerts was not able to retrieve the severe alerts.\r\n"
               "\r\n"
               "Please verify the following:\r\n"
               "\r\n"
               "1) You're connected to the Internet.\r\n"
               "\r\n"
               "2) Your software (e.g. firewall software, security software) is not\r\n"
               "     blocking Internet access to Stormbell Alerts.\r\n"
               "\r\n"
               "3) Your computer and/or network is not preventing you from\r\n"
               "     viewing ") +
           addresses.weatherSiteUrl + u'.';
}

QString ReadOption(Program& program, const SettingKey& key) {
    return IniOpenSave::ReadSetting(program.settings, key);
}

void OfferToAddStation(Program& program) {
    const PromptAnswer answer = program.seams.prompts->MessageBox(
        kNoStationQuestion, PromptButtons::YesNo, PromptIcon::Information);
    if (answer != PromptAnswer::Yes) return;
    IniOpenSave::WriteSetting(program.settings, keys::kLastOption, "Stations");
    Call(program.hooks.showOptions);
}

// Fetches every distinct location code once; false as soon as one download fails.
bool FetchAllStations(Program& program, int& total) {
    QSet<QString> fetched;
    const StationListState& stations = program.stations;
    for (int i = 0; i < stations.StationCount && i < stations.Stations.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.Stations[i]);
        const QString code = parts.LocationCode();
        // An empty code is never fetched: it is always "in" the list of fetched codes.
        if (!parts.hasHiddenFields || code.isEmpty() || fetched.contains(code)) continue;
        const qint16 result = FetchStationAlerts(program, code);
        if (result == -1) return false;
        fetched.insert(code);
        total += result;
    }
    return true;
}

QDateTime Now(const Program& program) { return program.seams.clock->Now(); }

QString StampLastUpdated(Program& program) {
    const QString now = generaldate::Format(Now(program));
    IniOpenSave::WriteSetting(program.settings, keys::kLastUpdated, now);
    return now;
}

// A plain file name inside the Sounds folder; a name with a path in it names no such file.
QString SoundFilePath(const Program& program, const QString& name) {
    if (name.isEmpty() || name == QLatin1String("(None)") || name.contains(u'/') ||
        name.contains(u'\\') || name == QLatin1String("..") || name == QLatin1String("."))
        return {};
    const QString path = program.programFolder + "/Sounds/" + name;
    return QFileInfo(path).isFile() ? path : QString();
}

void DecideAnnouncement(Program& program, RetrievalOutcome& outcome) {
    outcome.announce = true;
    if (ReadOption(program, keys::kDisplayTrayAlert) == QLatin1String("True"))
        outcome.balloonText = kNewAlertsBalloon;
    outcome.soundPath = SoundFilePath(program, ReadOption(program, keys::kTrayAlertSound));
}

void ReportFailure(Program& program, bool showErrors) {
    if (showErrors)
        program.seams.prompts->MessageBox(FailureMessage(program.addresses), PromptButtons::Ok,
                                          PromptIcon::Information);
}

void SaveKnownAlerts(Program& program) {
    AlertState& state = program.alerts;
    knownalerts::Shorten(state.OldAlerts, state.passReportedIds);
    IniOpenSave::WriteSetting(program.settings, keys::kOldAlerts, state.OldAlerts);
}

// "Only attempt to download data when an Internet connection is found".
bool HeldBackWhileOffline(Program& program) {
    return ReadOption(program, keys::kOnlyDownloadWhenConnected) == QLatin1String("True") &&
           !program.seams.network->Reachable();
}

RetrievalOutcome DecidePass(Program& program, bool showErrors) {
    RetrievalOutcome outcome;
    if (program.stations.StationCount == 0) OfferToAddStation(program);
    int total = 0;
    if (program.stations.StationCount > 0 && HeldBackWhileOffline(program)) {
        // An automatic pass is skipped quietly; one the user asked for says why.
        ReportFailure(program, showErrors);
        return outcome;
    }
    if (program.stations.StationCount > 0) {
        ClearStoredAlerts(program.settings);
        program.alerts.passReportedIds.clear();
        if (!FetchAllStations(program, total)) {
            ReportFailure(program, showErrors);
            return outcome;
        }
    }
    {
        IniOpenSave::SettingsBatch batch(program.settings);
        if (program.stations.StationCount > 0) SaveKnownAlerts(program);
        outcome.lastUpdated = StampLastUpdated(program);
    }
    outcome.finished = true;
    if (total > 0) DecideAnnouncement(program, outcome);
    return outcome;
}

// Each pass is shown before a follow-up pass starts.
void RunPass(Program& program, bool showErrors) {
    const RetrievalOutcome outcome = DecidePass(program, showErrors);
    if (program.hooks.showRetrievalOutcome) program.hooks.showRetrievalOutcome(outcome);
}

class PassRunning {
public:
    explicit PassRunning(AlertState& state) : state_(state) { state_.passRunning = true; }
    ~PassRunning() { state_.passRunning = false; }
    PassRunning(const PassRunning&) = delete;
    PassRunning& operator=(const PassRunning&) = delete;

private:
    AlertState& state_;
};

}  // namespace

void RetrieveAlerts(Program& program, bool showErrors) {
    AlertState& state = program.alerts;
    if (state.passRunning) {
        state.passPending = true;
        state.pendingShowErrors = state.pendingShowErrors || showErrors;
        return;
    }
    PassRunning running(state);
    RunPass(program, showErrors);
    while (state.passPending) {
        const bool followUpShowsErrors = state.pendingShowErrors;
        state.passPending = false;
        state.pendingShowErrors = false;
        RunPass(program, followUpShowsErrors);
    }
}

}  // namespace sb
