// Which updates of an alert already announced raise the threat, and what their balloon says.
#include <gtest/gtest.h>

#include "alerts/ThreatUpdates.h"

namespace sb::threatupdates {
namespace {

using Extras = QList<std::pair<AlertExtra, QString>>;

// A Tornado Warning at Dallas as an earlier product left it.
StoredAlert Warning(const Extras& changed = {}) {
    StoredAlert alert{"body", "Tornado Warning", "75201", "KFWD.TO.W.0012.2027", {}};
    // The values that updates are measured against: a change counts only if it goes above the
    // severity, urgency, detection, hail or gust given here.
    const Extras base = {
        {AlertExtra::Event, "Tornado Warning"}, {AlertExtra::Severity, "Severe"},
        {AlertExtra::Urgency, "Expected"},      {AlertExtra::TornadoDetection, "RADAR INDICATED"},
        {AlertExtra::MaxHailSize, "1.00"},      {AlertExtra::MaxWindGust, "60 MPH"},
        {AlertExtra::VtecAction, "NEW"}};
    // The base goes first so that a changed value overwrites it. An empty changed value clears the
    // base one, as the MaxWindGust "" of a case below does.
    for (const Extras& extras : {base, changed})
        for (const auto& [which, value] : extras) alert.extras[size_t(which)] = value;
    return alert;
}

struct UpdateCase {
    const char* name;
    // When false, the comparison gets a null earlier alert, which stands for a station where the
    // warning was not listed.
    bool listedBefore;
    Extras update;
    // Empty when the update is to stay silent.
    QStringList changes;
};

void PrintTo(const UpdateCase& c, std::ostream* out) { *out << c.name; }

class RaisingUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(RaisingUpdate, SaysWhatRose) {
    const StoredAlert before = Warning();
    const StoredAlert* earlier = GetParam().listedBefore ? &before : nullptr;
    // Both sides come from the same base, so an extra that the case doesn't name is equal in both
    // and can't count as raised.
    EXPECT_EQ(RaisingChanges(earlier, Warning(GetParam().update)), GetParam().changes);
}

// Hail from 1.00 to 1.75 and gusts from 60 to 70 mph each give a line, while the weaker case
// lowers or drops four values and gives none. Without an earlier alert nothing can be compared, so
// the action decides: EXA and EXB say that the area is now included, but CON stays silent even
// with a tornado observed.
INSTANTIATE_TEST_SUITE_P(
    Updates, RaisingUpdate,
    ::testing::Values(
        UpdateCase{"PlainContinuationIsSilent", true, {{AlertExtra::VtecAction, "CON"}}, {}},
        UpdateCase{"ExtendedInTimeIsSilent", true, {{AlertExtra::VtecAction, "EXT"}}, {}},
        UpdateCase{"TornadoObserved",
                   true,
                   {{AlertExtra::VtecAction, "CON"}, {AlertExtra::TornadoDetection, "OBSERVED"}},
                   {"Tornado: observed"}},
        UpdateCase{"LargerHailAndGusts",
                   true,
                   {{AlertExtra::MaxHailSize, "1.75"}, {AlertExtra::MaxWindGust, "70 MPH"}},
                   {"Hail up to 1.75 in", "Wind gusts up to 70 mph"}},
        UpdateCase{"HigherSeverityAndUrgency",
                   true,
                   {{AlertExtra::Severity, "Extreme"}, {AlertExtra::Urgency, "Immediate"}},
                   {"Severity raised to Extreme", "Urgency raised to Immediate"}},
        UpdateCase{"WeakerIsSilent",
                   true,
                   {{AlertExtra::Severity, "Moderate"},
                    {AlertExtra::TornadoDetection, "POSSIBLE"},
                    {AlertExtra::MaxHailSize, "0.75"},
                    {AlertExtra::MaxWindGust, ""}},
                   {}},
        UpdateCase{"ExtensionInAreaReachesTheStation",
                   false,
                   {{AlertExtra::VtecAction, "EXA"}},
                   {"Now includes this area"}},
        UpdateCase{"ExtensionInAreaAndTimeReachesTheStation",
                   false,
                   {{AlertExtra::VtecAction, "EXB"}},
                   {"Now includes this area"}},
        UpdateCase{
            "ExtensionOfAnAreaAlreadyListedIsSilent", true, {{AlertExtra::VtecAction, "EXA"}}, {}},
        UpdateCase{"ContinuationNotListedBeforeIsSilent",
                   false,
                   {{AlertExtra::VtecAction, "CON"}, {AlertExtra::TornadoDetection, "OBSERVED"}},
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RaisedThreats, OnlyAlertsKnownBeforeAndNotNewAreAnnouncedAsUpdated) {
    const StoredAlert before = Warning();
    // The key is the code, a line feed and the id, so the same warning at two stations makes two
    // entries. It must be built just as RaisedThreats looks it up.
    const EarlierAlerts earlier = {{before.code + u'\n' + before.id, before}};
    const StoredAlert observed = Warning({{AlertExtra::TornadoDetection, "OBSERVED"}});
    StoredAlert elsewhere = observed;
    elsewhere.code = "76102";  // not listed at Fort Worth before, and only continued there
    // The second alert has the known id but another code, so no earlier entry is found for it, and
    // its action is not an extension in area. The last argument lists the alerts announced as new.
    const QList<RaisedThreat> raised = RaisedThreats(earlier, {observed, elsewhere}, {});
    ASSERT_EQ(raised.size(), 1);
    EXPECT_EQ(raised[0].alert.code, "75201");
    // The same raised alert is left out once it is also in the list of new ones, so it isn't
    // announced twice.
    EXPECT_TRUE(RaisedThreats(earlier, {observed}, {observed}).isEmpty()) << "announced as new";
}

TEST(RaisedThreats, TheBalloonSaysUpdatedAndWhatChanged) {
    StoredAlert observed =
        Warning({{AlertExtra::TornadoDetection, "OBSERVED"}, {AlertExtra::Severity, "Extreme"}});
    observed.extras[size_t(AlertExtra::NwsHeadline)] =
        "TORNADO WARNING REMAINS IN EFFECT UNTIL 1015 PM CDT";
    // The changes are handed in ready-made, so this checks the wording alone: they are joined with
    // "; " and the headline follows on its own line. The place in the title comes from the
    // callback, by the alert's code.
    const alertnotice::Notice notice = UpdateNotice(
        {{observed, {"Tornado: observed", "Severity raised to Extreme"}}},
        [](const QString& code) { return code == "75201" ? QString("Dallas, TX") : QString(); });
    EXPECT_EQ(notice.title, "Tornado Warning updated \u2013 Dallas, TX");
    EXPECT_EQ(notice.text,
              "Tornado: observed; Severity raised to Extreme\r\n"
              "TORNADO WARNING REMAINS IN EFFECT UNTIL 1015 PM CDT");
    EXPECT_TRUE(notice.extras.critical);
    EXPECT_EQ(notice.extras.alertId, observed.id);
}

}  // namespace
}  // namespace sb::threatupdates
