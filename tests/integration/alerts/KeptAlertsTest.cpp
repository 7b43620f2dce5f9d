// What a pass keeps: across restarts the known-alert list is read back whole, so an alert is
// announced once; a pass that fails leaves the stored alerts, the known list and the tray as
// the last good pass left them. The real dl against a feedsim or nwssim of each test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "AlertTestSupport.h"
#include "FeedSim.h"
#include "NwsSim.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/KnownAlerts.h"
#include "alerts/Retrieval.h"
#include "core/Startup.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"
#include "tray/RetrievalDisplay.h"

namespace sb {
namespace {

using test::EnvGuard;
using test::FeedItem;
using test::StoreKind;

constexpr const char* kPartnerId = "5b3c9e1a";

// The constructor below passes the settings.conf path in both modes, as the place of the user
// store; the arguments decide whether it is used.
QString StoreFile(const QString& folder, StoreKind kind) {
    return folder + (kind == StoreKind::Ini ? "/Default.ini" : "/settings.conf");
}

// One start of the program over the settings files of `folder`: the store chosen and the
// known list loaded as start-up does it, each pass shown as the tray shows it.
class ProgramStart {
public:
    // The order matters: the store has to be chosen before the known list can be loaded from it,
    // and the tray's handler has to be installed before it can be wrapped. Nothing is retrieved
    // yet, so a test can look at the loaded list before the first pass.
    ProgramStart(const QString& folder, StoreKind kind, const QString& feedBaseUrl) {
        Program& p = program();
        p.programFolder = test::ProgramDir();  // dl
        // "-id" asks for the ini file in the folder; without it the user store is taken.
        const QStringList arguments = kind == StoreKind::Ini ? QStringList{"-id"} : QStringList{};
        IniOpenSave::ChooseStorageMode(p.settings, arguments, folder,
                                       StoreFile(folder, StoreKind::UserStore));
        // Fills announcedIds from the store. Without this step every start would take all alerts
        // for new.
        startup::LoadKnownAlerts(p.alerts, p.settings);
        p.addresses.feedBaseUrl = feedBaseUrl;
        p.addresses.feedPartnerId = kPartnerId;
        p.addresses.weatherSiteUrl = "https://weather.example";
        p.addresses.downloadTimeoutSeconds = 30;
        // Counts the rebuilds and keeps the entries, so a test can tell a menu that was built
        // again from one that was left alone.
        p.hooks.rebuildAlertMenu = [this] {
            ++rebuilds;
            menu = BuildAlertEntries(program());
        };
        // Has to come before the wrapping below: it sets showRetrievalOutcome and would otherwise
        // replace the recorder.
        retrievaldisplay::Install(p);
        // A copy of the tray's handler. The recorder calls it after noting the outcome, so the
        // tray state changes as it would without the recorder.
        const auto show = p.hooks.showRetrievalOutcome;
        p.hooks.showRetrievalOutcome = [this, show](const RetrievalOutcome& outcome) {
            outcomes.append(outcome);
            show(outcome);
        };
    }
    // The hooks hold this pointer; those of a copy would still write into the object it was copied
    // from.
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    Program& program() { return fixture.program; }
    void AddStation(const QString& display, const QString& code) {
        // The code sits inside the joined entry and is what a pass asks for. The count is a
        // separate field and is set from the list, so that the two cannot disagree.
        program().stations.entries.append(
            stationlist::JoinStationEntry(display, {"KXYZ", code, "32.9", "-97.0"}));
        program().stations.count = int(program().stations.entries.size());
    }
    // One pass, as the timer starts it; the outcome it handed to the tray.
    RetrievalOutcome Pass() {
        // Drops the outcome of an earlier pass, so the size check below speaks of this one only.
        outcomes.clear();
        RetrieveAlerts(program(), false);
        EXPECT_EQ(outcomes.size(), 1);
        // value(0) gives a default outcome if the hook was never called. A function that returns a
        // value cannot use ASSERT, so the caller has to get something it can examine.
        return outcomes.value(0);
    }

    test::TestProgram fixture;
    QList<RetrievalOutcome> outcomes;
    QList<AlertMenuEntry> menu;
    int rebuilds = 0;
};

// 21 fixed characters and a number padded to 19 digits, so the first and the two hundredth id are
// equally long and the size of the known list follows from the count alone.
QStringList AlertIds(int count) {
    QStringList ids;
    for (int i = 1; i <= count; ++i)
        ids << QString("STORMBELL-TEST-ALERT-%1").arg(i, 19, 10, QChar(u'0'));  // 40 characters
    return ids;
}

QList<FeedItem> FeedItems(const QStringList& ids) {
    QList<FeedItem> items;
    for (const QString& id : ids) items.append({id, "Flood Warning", "Body of " + id});
    return items;
}

struct RestartCase {
    StoreKind store;
    // At 40 characters an id, 20 alerts make 800 characters of known list and 200 make 8000,
    // separators not counted.
    int alerts;
};

class KnownAlertsAcrossStarts : public ::testing::TestWithParam<RestartCase> {};

// Three starts run over one folder. Each ProgramStart is destroyed at the end of its round, so the
// settings files are all that carries over to the next, while the feed's answer stays the same.
// Any difference between the starts therefore comes from the stored list.
TEST_P(KnownAlertsAcrossStarts, EachAlertIsAnnouncedOnTheFirstStartOnly) {
    test::NoProxyEnvironment noProxy;
    QTemporaryDir dir;
    const QString fixtures = dir.filePath("fixtures");
    ASSERT_TRUE(QDir().mkpath(fixtures));
    const QStringList ids = AlertIds(GetParam().alerts);
    ASSERT_EQ(ids.first().size(), 40);
    // The file name carries the code of the station that is added below; a pass for that code gets
    // this document.
    test::WriteAll(fixtures + "/alerts-11111.xml", test::FeedDocument(FeedItems(ids)));
    test::FeedSim sim(dir.path(), {}, fixtures);
    ASSERT_TRUE(sim.started());

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ProgramStart run(dir.path(), GetParam().store, sim.baseUrl());
        run.AddStation("Dallas", "11111");
        // Looked at before the pass: on the first start no id may be there, on the second and
        // third every one must be. A list cut short by the store would fail here for its last ids.
        // ItemForId turns an id into the form in which the list holds it.
        const QSet<QString> loaded = knownalerts::Items(run.program().alerts.announcedIds);
        for (const QString& id : ids)
            EXPECT_EQ(loaded.contains(knownalerts::ItemForId(id)), start > 1) << id.toStdString();

        const RetrievalOutcome outcome = run.Pass();
        EXPECT_TRUE(outcome.finished);
        // The second and third starts still finish their pass; they only have nothing new to tell.
        EXPECT_EQ(outcome.announce, start == 1);
        EXPECT_EQ(run.program().trayIcon.alertPictureShown, start == 1);
        // The exact text is compared, so an id that was lost, doubled or moved would show.
        EXPECT_EQ(run.program().alerts.announcedIds, ids.join(knownalerts::kSeparator));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, KnownAlertsAcrossStarts,
                         ::testing::Values(RestartCase{StoreKind::Ini, 20},
                                           RestartCase{StoreKind::Ini, 200},
                                           RestartCase{StoreKind::UserStore, 20},
                                           RestartCase{StoreKind::UserStore, 200}),
                         [](const auto& row) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique; the store and the count together
                             // are, with endings such as "200Alerts".
                             return std::string(test::StoreName(row.param.store)) +
                                    std::to_string(row.param.alerts) + "Alerts";
                         });

// The choice goes into feedBaseUrl: the feed has the simulator's own URL there, the NWS source the
// word "nws:" and its server in SB_NWS_API_BASE.
enum class Source { Feed, Nws };
enum class Failure {
    NoServer,       // nothing listens: dl cannot connect
    ServerError,    // HTTP 500 from the simulator
    Garbled,        // an answer dl cannot use
    SecondStation,  // the first station's download succeeds, the second's fails
    ErrorPage,      // the second station's answer is an HTML page that is no XML document
};

struct FailureCase {
    const char* name;
    Source source;
    Failure failure;
};

// Port 1 normally has no listener, so the connection is refused at once and the test does not wait
// for the 30 s timeout.
constexpr const char* kNoServer = "http://127.0.0.1:1";

// The NWS source's first station is a ZIP code of the place table; the feed's is any code
// with a fixture.
QString FirstCode(Source source) { return source == Source::Nws ? "75201" : "11111"; }

// Two of the three events of the NWS fixture, the alerts of every point.
QByteArray TwoNwsEvents() {
    QFile file(test::NwsFixtureFolder() + "/alerts-three-events.json");
    // An empty answer makes the good pass fail its first assertions, so a missing fixture cannot
    // go unnoticed.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonObject collection = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray features = collection.value("features").toArray();
    // Two alerts remain, as many as the feed's A-1 and A-2, so the test can expect a count of 2
    // from either source.
    features.removeLast();
    // value() returned a copy of the array; without this the collection would still hold three
    // events.
    collection.insert("features", features);
    return QJsonDocument(collection).toJson();
}

class FailedPass : public ::testing::TestWithParam<FailureCase> {
protected:
    // Brings the fixture to the point just before the first good pass. The simulator has to be
    // running first, because its URL goes into the program's addresses or into the environment.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Fixtures()));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("sim")));  // the simulator's request log
        if (Nws()) {
            test::WriteAll(Fixtures() + "/alerts-default.json", TwoNwsEvents());
            // With a maximum age of 0 an answer is out of date at once. The next pass has to ask
            // the simulator again instead of reusing the good answer, which would hide the
            // failure.
            nwsSim = std::make_unique<test::NwsSim>(
                dir.filePath("sim"), QStringList{"--alerts-max-age", "0"}, Fixtures());
            ASSERT_TRUE(nwsSim->started());
            // The URL is known only now, hence an optional filled here; the guard then lasts until
            // the fixture is destroyed.
            apiBase.emplace("SB_NWS_API_BASE", nwsSim->baseUrl().toUtf8());
        } else {
            test::WriteAll(Fixtures() + "/alerts-11111.xml",
                           test::FeedDocument({{"A-1", "Tornado Warning", "Take cover"},
                                               {"A-2", "Flood Watch", "Water"}}));
            feedSim =
                std::make_unique<test::FeedSim>(dir.filePath("sim"), QStringList{}, Fixtures());
            ASSERT_TRUE(feedSim->started());
        }
        run = std::make_unique<ProgramStart>(dir.path(), StoreKind::Ini,
                                             Nws() ? "nws:" : feedSim->baseUrl());
        run->AddStation("First", FirstCode(GetParam().source));
    }

    bool Nws() const { return GetParam().source == Source::Nws; }
    QString Fixtures() const { return dir.filePath("fixtures"); }

    // To be called after the good pass. It changes only the server, the address or the station
    // list, never the stored alerts, so whatever differs afterwards is the work of the failing
    // pass.
    void MakeTheNextPassFail() {
        switch (GetParam().failure) {
            case Failure::NoServer:
                // A second guard is laid over the first one, which stays in place.
                if (Nws())
                    failingApiBase.emplace("SB_NWS_API_BASE", QByteArray(kNoServer));
                else
                    run->program().addresses.feedBaseUrl = kNoServer;
                break;
            case Failure::ServerError:
                // The two simulators are told to fail in different ways: the NWS one by a control
                // word under the same URL, the feed's by a path added to its base URL.
                if (Nws())
                    nwsSim->setControl("status-500");
                else
                    run->program().addresses.feedBaseUrl = feedSim->baseUrl() + "/mode/status";
                break;
            case Failure::Garbled:
                if (Nws())
                    nwsSim->setControl("not-json");
                else
                    run->program().addresses.feedBaseUrl = feedSim->baseUrl() + "/mode/garbage";
                break;
            case Failure::SecondStation:
                // A ZIP code the place table does not know; a code the feed has no fixture for.
                run->AddStation("Second", Nws() ? "00001" : "22222");
                break;
            case Failure::ErrorPage:
                // The download itself succeeds. The br element is never closed, so the page is not
                // well-formed and is refused only when it is read as XML.
                test::WriteAll(Fixtures() + "/alerts-33333.xml",
                               "<html><body>Service unavailable<br></body></html>");
                run->AddStation("Second", "33333");
                break;
        }
    }

    QString Stored(const QString& section, const QString& key) {
        // Opens the ini file anew for each question, so the answer is what was written and not
        // what the running program remembers.
        SettingsState reader = test::MakeSettings(dir.path(), StoreKind::Ini);
        return IniOpenSave::ReadSetting(reader, section, key);
    }

    test::NoProxyEnvironment noProxy;
    EnvGuard spacing{"SB_NWS_REQUEST_SPACING_MS", QByteArray("0")};
    // Declared before the members that use its path, and so destroyed after them: the folder
    // outlives the simulators and the program.
    QTemporaryDir dir;
    EnvGuard cache{"XDG_CACHE_HOME", dir.filePath("cache").toUtf8()};  // no answer of another test
    std::unique_ptr<test::FeedSim> feedSim;
    std::unique_ptr<test::NwsSim> nwsSim;
    std::optional<EnvGuard> apiBase;
    // Declared after apiBase and so destroyed before it; the two guards on one variable are undone
    // in the reverse of their order.
    std::optional<EnvGuard> failingApiBase;
    // The last member and so the first to go, while the simulator and the environment are still
    // there.
    std::unique_ptr<ProgramStart> run;
};

TEST_P(FailedPass, LeavesTheAlertsOfTheLastGoodPassShown) {
    // Everything the second pass is measured against comes from this one, so its conditions are
    // assertions: without a good pass the rest would prove nothing.
    const RetrievalOutcome good = run->Pass();
    ASSERT_TRUE(good.finished);
    ASSERT_TRUE(good.announce);
    ASSERT_EQ(Stored("Alerts", "Count"), "2");
    // The whole file, byte for byte, so that a rewritten stamp or a moved key counts as a change
    // too.
    const QByteArray storeBefore = test::ReadAll(StoreFile(dir.path(), StoreKind::Ini));
    const QString knownBefore = run->program().alerts.announcedIds;
    const auto menuBefore = run->program().alerts.alertMenuEntries;
    ASSERT_EQ(Stored("Misc", "OldAlerts"), knownBefore);
    ASSERT_EQ(run->menu.size(), 2);

    MakeTheNextPassFail();
    const RetrievalOutcome failed = run->Pass();

    // A second station that fails or is refused does not stop the first from being read
    // again; it brings the same alerts, so nothing else changes.
    const bool firstAnswered =
        GetParam().failure == Failure::SecondStation || GetParam().failure == Failure::ErrorPage;
    // finished and failure are independent. With FeedSecondStation the first station answers, so
    // the pass is finished, and yet failure holds a text.
    EXPECT_EQ(failed.finished, firstAnswered);
    EXPECT_FALSE(failed.announce);
    EXPECT_EQ(Stored("Alerts", "Count"), "2");
    EXPECT_EQ(Stored("Misc", "OldAlerts"), knownBefore);
    // Where the first station answered, the pass may write the file again, so there only the
    // values above are compared.
    if (!firstAnswered) {
        EXPECT_EQ(test::ReadAll(StoreFile(dir.path(), StoreKind::Ini)), storeBefore);
    }
    EXPECT_EQ(run->program().alerts.announcedIds, knownBefore);
    // One rebuild for each pass that finished: the good one and, if the first station answered,
    // the second.
    EXPECT_EQ(run->rebuilds, firstAnswered ? 2 : 1);  // else the menu of the good pass stays
    EXPECT_EQ(run->program().alerts.alertMenuEntries, menuBefore);
    // Set by the good pass. A pass that announces nothing must not take the alert picture away
    // before the user has looked.
    EXPECT_TRUE(run->program().trayIcon.alertPictureShown);
    // A refused ZIP code is not a failure; everything else is, and the tip says so.
    const bool refused = Nws() && GetParam().failure == Failure::SecondStation;
    // Only NwsSecondStation expects an empty text: the place table does not know 00001, so there
    // is nothing a server could have failed to do.
    EXPECT_EQ(failed.failure.isEmpty(), refused);
}

// ErrorPage is paired with the feed only, since its page is written as one of the feed's XML
// fixtures.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedPass,
    ::testing::Values(FailureCase{"FeedNoServer", Source::Feed, Failure::NoServer},
                      FailureCase{"FeedServerError", Source::Feed, Failure::ServerError},
                      FailureCase{"FeedGarbled", Source::Feed, Failure::Garbled},
                      FailureCase{"FeedSecondStation", Source::Feed, Failure::SecondStation},
                      FailureCase{"FeedErrorPage", Source::Feed, Failure::ErrorPage},
                      FailureCase{"NwsNoServer", Source::Nws, Failure::NoServer},
                      FailureCase{"NwsServerError", Source::Nws, Failure::ServerError},
                      FailureCase{"NwsGarbled", Source::Nws, Failure::Garbled},
                      FailureCase{"NwsSecondStation", Source::Nws, Failure::SecondStation}),
    [](const auto& row) { return std::string(row.param.name); });

// The NWS fixture `name` with the tornado detection its warning states.
QByteArray WithTornadoDetection(const QString& name, const QString& detection) {
    QFile file(test::NwsFixtureFolder() + "/" + name);
    // An empty document holds no alert, so a missing fixture shows up as a first pass that
    // announces nothing.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QJsonObject collection = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray features = collection.value("features").toArray();
    QJsonObject feature = features.at(0).toObject();
    QJsonObject properties = feature.value("properties").toObject();
    QJsonObject parameters = properties.value("parameters").toObject();
    // insert() replaces a detection that the fixture already has. The value is an array with one
    // text.
    parameters.insert("tornadoDetection", QJsonArray{detection});
    // Each value() above gave a copy, so the change has to be put back level by level from the
    // inside out: parameters, properties, feature, features, collection. Leaving one level out
    // would serve the fixture unchanged.
    properties.insert("parameters", parameters);
    feature.insert("properties", properties);
    features.replace(0, feature);
    collection.insert("features", features);
    return QJsonDocument(collection).toJson();
}

// Four passes over one warning: new, continued, raised, and raised again without a change. Only
// the first and the third may announce.
TEST(ThreatUpdate, AnUpdateIsAnnouncedAgainOnlyWhenItRaisesTheThreat) {
    test::NoProxyEnvironment noProxy;
    EnvGuard spacing{"SB_NWS_REQUEST_SPACING_MS", QByteArray("0")};
    QTemporaryDir dir;
    EnvGuard cache{"XDG_CACHE_HOME", dir.filePath("cache").toUtf8()};
    const QString fixtures = dir.filePath("fixtures");
    ASSERT_TRUE(QDir().mkpath(fixtures) && QDir().mkpath(dir.filePath("sim")));
    // Overwrites the file the simulator answers from, so the next pass gets the new text without a
    // restart.
    auto serve = [&](const QString& name, const QString& detection) {
        test::WriteAll(fixtures + "/alerts-default.json", WithTornadoDetection(name, detection));
    };
    // Written before the first pass, as the threat level that later ones are compared with.
    serve("alerts-tornado-new.json", "RADAR INDICATED");
    test::NwsSim sim(dir.filePath("sim"), {"--alerts-max-age", "0"}, fixtures);
    ASSERT_TRUE(sim.started());
    // Has to be set before the first pass, since "nws:" below names no server.
    EnvGuard api{"SB_NWS_API_BASE", sim.baseUrl().toUtf8()};
    ProgramStart run(dir.path(), StoreKind::Ini, "nws:");
    run.AddStation("Dallas", "75201");

    const RetrievalOutcome first = run.Pass();
    EXPECT_TRUE(first.announce);
    EXPECT_EQ(first.balloonTitle, "Tornado Warning \u2013 Dallas");

    serve("alerts-tornado-update.json", "RADAR INDICATED");
    EXPECT_FALSE(run.Pass().announce) << "a plain continuation";

    // The same update as in the pass before with nothing but the detection changed, so an
    // announcement can only come from the raised threat.
    serve("alerts-tornado-update.json", "OBSERVED");
    const RetrievalOutcome observed = run.Pass();
    EXPECT_TRUE(observed.announce);
    EXPECT_EQ(observed.balloonTitle, "Tornado Warning updated \u2013 Dallas");
    // What was raised comes first in the text, before the rest of the alert.
    EXPECT_TRUE(observed.balloonText.startsWith("Tornado: observed\r\n"))
        << observed.balloonText.toStdString();
    EXPECT_TRUE(observed.balloonExtras.critical);

    // The document is served unchanged, so the raised level must have been remembered together
    // with the alert.
    EXPECT_FALSE(run.Pass().announce) << "announced once";
}

}  // namespace
}  // namespace sb
