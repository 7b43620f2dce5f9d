#include "alerts/Retrieval.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "alerts/AlertFeed.h"
#include "alerts/AlertHistory.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/AlertNotice.h"
#include "alerts/AlertSound.h"
#include "alerts/AlertSpeech.h"
#include "alerts/Freshness.h"
#include "alerts/KnownAlerts.h"
#include "alerts/StoredAlerts.h"
#include "alerts/ThreatUpdates.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingDefaults.h"
#include "settings/StationList.h"

namespace sb {
namespace {

constexpr const char* kNoStationQuestion = QT_TRANSLATE_NOOP(
    "sb::Retrieval",
    "Before attempting to retrieve the alert information, you must\r\n"
    "select a station to watch in the \"Stations\" section of the Stormbell Alerts Options.\r\n"
    "\r\n"
    "Would you like to select a station now?");

// What to check, below a headline that names the source when it is the NWS.
QString FailureMessage(const AddressSettings& addresses) {
    const bool nws = UsesNwsSource(addresses);
    const QString headline =
        nws ? QCoreApplication::translate(
                  "sb::Retrieval",
                  "Stormbell Alerts was not able to retrieve the severe alerts from the\r\n"
                  "National Weather Service.")
            : QCoreApplication::translate(
                  "sb::Retrieval", "Stormbell Alerts was not able to retrieve the severe alerts.");
    const QString checks = QCoreApplication::translate(
        "sb::Retrieval",
        "Please verify the following:\r\n"
        "\r\n"
        "1) You're connected to the Internet.\r\n"
        "\r\n"
        "2) Your software (e.g. firewall software, security software) is not\r\n"
        "     blocking Internet access to Stormbell Alerts.\r\n"
        "\r\n"
        "3) Your computer and/or network is not preventing you from\r\n"
        "     viewing %1.");
    return headline + QStringLiteral("\r\n\r\n") +
           checks.arg(nws ? QStringLiteral("weather.gov") : addresses.weatherSiteUrl);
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

// dl's statuses for a station the source will never answer: a ZIP code its place table
// lacks, a request it does not serve (an old city code).
constexpr int kUnknownStation = 16;
constexpr int kUnsupportedRequest = 18;

enum class StationResult { Answered, Failed, Refused };

struct StationPass {
    QString code;
    StationResult result = StationResult::Failed;
    QList<StoredAlert> alerts;  // those of an answered station
};

StationResult ResultOf(const StationFetch& fetch) {
    if (fetch.downloaded && fetch.alerts) return StationResult::Answered;
    if (fetch.status == kUnknownStation || fetch.status == kUnsupportedRequest)
        return StationResult::Refused;
    return StationResult::Failed;
}

// Downloads every distinct location code once and stores nothing yet; one station that
// fails or is refused does not stop the others.
QList<StationPass> FetchAllStations(Program& program) {
    QList<StationPass> passes;
    QSet<QString> fetched;
    const StationListState& stations = program.stations;
    for (int i = 0; i < stations.count && i < stations.entries.size(); ++i) {
        const StationEntryParts parts = stationlist::SplitStationEntry(stations.entries[i]);
        const QString code = parts.LocationCode();
        // An empty code is never fetched: it is always "in" the list of fetched codes.
        if (!parts.hasHiddenFields || code.isEmpty() || fetched.contains(code)) continue;
        fetched.insert(code);
        StationFetch fetch = FetchStationAlerts(program, code);
        StationPass pass{code, ResultOf(fetch), {}};
        if (pass.result == StationResult::Answered) pass.alerts = std::move(*fetch.alerts);
        passes.append(std::move(pass));
    }
    return passes;
}

bool AnyWith(const QList<StationPass>& passes, StationResult result) {
    return std::any_of(passes.begin(), passes.end(),
                       [result](const StationPass& pass) { return pass.result == result; });
}

// The stored alerts of the stations that did not answer, by code, read before the list is
// replaced.
QHash<QString, QList<StoredAlert>> StoredAlertsOf(SettingsState& settings,
                                                  const QList<StationPass>& passes) {
    QSet<QString> codes;
    for (const StationPass& pass : passes)
        if (pass.result != StationResult::Answered) codes.insert(pass.code);
    QHash<QString, QList<StoredAlert>> kept;
    if (codes.isEmpty()) return kept;
    const int count = StoredAlertCount(settings);
    for (int n = 1; n <= count; ++n) {
        StoredAlert alert = ReadStoredAlert(settings, n);
        if (codes.contains(alert.code)) kept[alert.code].append(std::move(alert));
    }
    return kept;
}

// The stored list becomes the pass's alerts, station by station in the order fetched: an
// answered station's new answer, the others' alerts as they were (neither dropped nor
// announced again). Returns the ones not announced before.
QList<StoredAlert> KeepPassAlerts(SettingsState& settings, AlertState& state,
                                  const QList<StationPass>& passes) {
    const QHash<QString, QList<StoredAlert>> kept = StoredAlertsOf(settings, passes);
    ClearStoredAlerts(settings);
    state.passReportedIds.clear();
    QList<StoredAlert> fresh;
    for (const StationPass& pass : passes) {
        if (pass.result == StationResult::Answered)
            StoreFetchedAlerts(settings, state, pass.alerts, &fresh);
        else
            StoreFetchedAlerts(settings, state, kept.value(pass.code));
    }
    return fresh;
}

// True when the set of refused stations changed.
bool NoteRefusedStations(AlertState& state, const QList<StationPass>& passes) {
    const QSet<QString> before = state.refusedCodes;
    for (const StationPass& pass : passes) {
        if (pass.result == StationResult::Refused) state.refusedCodes.insert(pass.code);
        if (pass.result == StationResult::Answered) state.refusedCodes.remove(pass.code);
    }
    return state.refusedCodes != before;
}

QDateTime Now(const Program& program) { return program.seams.clock->Now(); }

QString StampLastUpdated(Program& program) {
    const QString now = generaldate::Format(Now(program));
    IniOpenSave::WriteSetting(program.settings, keys::kLastUpdated, now);
    return now;
}

void DecideAnnouncement(Program& program, const QList<StoredAlert>& fresh,
                        RetrievalOutcome& outcome) {
    outcome.announce = true;
    if (settingdefaults::IsOn(program.settings, keys::kDisplayTrayAlert)) {
        const alertnotice::Notice notice = alertnotice::DecideNotice(
            fresh, [&program](const QString& code) { return StationPlaceForCode(program, code); });
        outcome.balloonTitle = notice.title;
        outcome.balloonText = notice.text;
        outcome.balloonExtras = notice.extras;
    }
    const alertnotice::SoundLevel level = alertsound::ReadSoundLevel(program.settings);
    if (!alertnotice::ReachesSoundLevel(fresh, level)) return;
    if (settingdefaults::IsOn(program.settings, keys::kSpeakAlerts))
        outcome.speechText = alertspeech::SpokenText(
            fresh, level,
            [&program](const QString& code) { return StationPlaceForCode(program, code); },
            Now(program));
    outcome.soundPath = alertsound::SoundPath(program.userFiles, program.programFolder,
                                              alertsound::ChosenSound(program.settings));
    outcome.repeatSound = !outcome.soundPath.isEmpty() && alertnotice::AnyCritical(fresh) &&
                          settingdefaults::IsOn(program.settings, keys::kRepeatAlertSound);
}

// An update that raised the threat is heard as a new alert would be; the balloon, when
// shown, says what changed.
void AnnounceRaisedThreats(Program& program, const QList<threatupdates::RaisedThreat>& raised,
                           RetrievalOutcome& outcome) {
    DecideAnnouncement(program, threatupdates::AlertsOf(raised), outcome);
    if (outcome.balloonText.isEmpty()) return;
    const alertnotice::Notice notice = threatupdates::UpdateNotice(
        raised, [&program](const QString& code) { return StationPlaceForCode(program, code); });
    outcome.balloonTitle = notice.title;
    outcome.balloonText = notice.text;
    outcome.balloonExtras = notice.extras;
}

QList<StoredAlert> AnsweredAlerts(const QList<StationPass>& passes) {
    QList<StoredAlert> alerts;
    for (const StationPass& pass : passes) alerts.append(pass.alerts);
    return alerts;
}

void ReportFailure(Program& program, bool showErrors) {
    if (showErrors)
        program.seams.prompts->MessageBox(FailureMessage(program.addresses), PromptButtons::Ok,
                                          PromptIcon::Information);
}

void SaveKnownAlerts(AlertState& state, SettingsState& settings) {
    knownalerts::Shorten(state.announcedIds, state.passReportedIds);
    IniOpenSave::WriteSetting(settings, keys::kOldAlerts, state.announcedIds);
}

// "Only attempt to download data when an Internet connection is found".
bool HeldBackWhileOffline(Program& program) {
    return ReadOption(program, keys::kOnlyDownloadWhenConnected) == QLatin1String("True") &&
           !program.seams.network->Reachable();
}

RetrievalOutcome DecidePass(Program& program, bool showErrors) {
    RetrievalOutcome outcome;
    if (program.stations.count == 0) OfferToAddStation(program);
    if (program.stations.count > 0 && HeldBackWhileOffline(program)) {
        // An automatic pass is skipped quietly; one the user asked for says why.
        ReportFailure(program, showErrors);
        outcome.failure = freshness::OfflineReason();
        return outcome;
    }
    QList<StationPass> passes;
    if (program.stations.count > 0) passes = FetchAllStations(program);
    const bool someFailed = AnyWith(passes, StationResult::Failed);
    if (someFailed) {
        ReportFailure(program, showErrors);
        outcome.failure = freshness::NoAnswerReason(program.addresses);
        // Nothing came: the list, the known alerts and the stamp stay as they were.
        if (!AnyWith(passes, StationResult::Answered)) return outcome;
    }
    outcome.stationMarksChanged = NoteRefusedStations(program.alerts, passes);
    QList<StoredAlert> fresh;
    QList<threatupdates::RaisedThreat> raised;
    {
        IniOpenSave::SettingsBatch batch(program.settings);
        if (program.stations.count > 0) {
            const auto earlier = threatupdates::ReadEarlierAlerts(program.settings);
            fresh = KeepPassAlerts(program.settings, program.alerts, passes);
            raised = threatupdates::RaisedThreats(earlier, AnsweredAlerts(passes), fresh);
            SaveKnownAlerts(program.alerts, program.settings);
        }
        // The stamp says every station is current; a failed one is not.
        if (!someFailed) outcome.lastUpdated = StampLastUpdated(program);
    }
    outcome.finished = true;
    if (!fresh.isEmpty()) {
        alerthistory::RecordAnnounced(program, fresh);
        DecideAnnouncement(program, fresh, outcome);
    } else if (!raised.isEmpty()) {
        alerthistory::RecordAnnounced(program, threatupdates::AlertsOf(raised));
        AnnounceRaisedThreats(program, raised, outcome);
    }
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
