#include "alerts/Retrieval.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <optional>

#include "alerts/AlertFeed.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/AlertNotice.h"
#include "alerts/KnownAlerts.h"
#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb {
namespace {

constexpr const char* kNoStationQuestion = QT_TRANSLATE_NOOP(
    "sb::Retrieval",
    "Before attempting to retrieve the alert information, you must\r\n"
    "select a station to watch in the \"Stations\" section of the Stormbell Alerts Options.\r\n"
    "\r\n"
    "Would you like to select a station now?");

QString FailureMessage(const AddressSettings& addresses) {
    return QCoreApplication::translate(
               "sb::Retrieval",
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
               "     viewing %1.")
        .arg(addresses.weatherSiteUrl);
}

QString ReadOption(Program& program, const SettingKey& key) {
    return IniOpenSave::ReadSetting(program.settings, key);
}

void OfferToAddStation(Program& program) {
    const PromptAnswer answer = program.seams.prompts->MessageBox(
        QCoreApplication::translate("sb::Retrieval", kNoStationQuestion), PromptButtons::YesNo,
        PromptIcon::Information);
    if (answer != PromptAnswer::Yes) return;
    IniOpenSave::WriteSetting(program.settings, keys::kLastOption, "Stations");
    Call(program.hooks.showOptions);
}

// The alerts of each station whose document could be read, in the order fetched.
using PassAlerts = QList<QList<StoredAlert>>;

// Downloads every distinct location code once and stores nothing, so a pass that fails
// leaves the stored alerts and the known list as they were: nullopt as soon as one
// download fails or gives a document that cannot be read (an error page is no answer).
std::optional<PassAlerts> FetchAllStations(Program& program) {
    PassAlerts alerts;
    QSet<QString> fetched;
    const StationListState& stations = program.stations;
    for (int i = 0; i < stations.StationCount && i < stations.Stations.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.Stations[i]);
        const QString code = parts.LocationCode();
        // An empty code is never fetched: it is always "in" the list of fetched codes.
        if (!parts.hasHiddenFields || code.isEmpty() || fetched.contains(code)) continue;
        StationFetch station = FetchStationAlerts(program, code);
        if (!station.downloaded || !station.alerts) return std::nullopt;
        fetched.insert(code);
        alerts.append(std::move(*station.alerts));
    }
    return alerts;
}

// The stored list becomes the pass's alerts, station by station as the feed gave them:
// the ones not announced before, in that order.
QList<StoredAlert> KeepPassAlerts(Program& program, const PassAlerts& alerts) {
    ClearStoredAlerts(program.settings);
    program.alerts.passReportedIds.clear();
    QList<StoredAlert> fresh;
    for (const QList<StoredAlert>& station : alerts) StoreFetchedAlerts(program, station, &fresh);
    return fresh;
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

void DecideAnnouncement(Program& program, const QList<StoredAlert>& fresh,
                        RetrievalOutcome& outcome) {
    outcome.announce = true;
    if (ReadOption(program, keys::kDisplayTrayAlert) == QLatin1String("True")) {
        const alertnotice::Notice notice = alertnotice::DecideNotice(
            fresh, [&program](const QString& code) { return StationPlaceForCode(program, code); });
        outcome.balloonTitle = notice.title;
        outcome.balloonText = notice.text;
        outcome.balloonExtras = notice.extras;
    }
    const auto level =
        alertnotice::SoundLevelFromLabel(ReadOption(program, keys::kAlertSoundLevel));
    if (alertnotice::ReachesSoundLevel(fresh, level))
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
    QList<StoredAlert> fresh;
    if (program.stations.StationCount > 0 && HeldBackWhileOffline(program)) {
        // An automatic pass is skipped quietly; one the user asked for says why.
        ReportFailure(program, showErrors);
        return outcome;
    }
    std::optional<PassAlerts> fetched;
    if (program.stations.StationCount > 0) {
        fetched = FetchAllStations(program);
        if (!fetched) {
            ReportFailure(program, showErrors);
            return outcome;
        }
    }
    {
        IniOpenSave::SettingsBatch batch(program.settings);
        if (fetched) {
            fresh = KeepPassAlerts(program, *fetched);
            SaveKnownAlerts(program);
        }
        outcome.lastUpdated = StampLastUpdated(program);
    }
    outcome.finished = true;
    if (!fresh.isEmpty()) DecideAnnouncement(program, fresh, outcome);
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
