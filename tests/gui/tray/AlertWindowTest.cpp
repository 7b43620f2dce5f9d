// The alert's own window, opened through the real tray window: its texts, local times,
// one window per alert, screenshots, and keyboard and screen-reader access.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <ctime>

#include "alerts/AlertMenuModel.h"
#include "alerts/StoredAlerts.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/PixelCount.h"
#include "support/TestEnvironment.h"
#include "tray/AlertAreaMap.h"
#include "tray/AlertWindow.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

// Sets TZ for a scope and has the C library read it again, before and after.
class ZoneGuard {
public:
    // env_ is initialised before the constructor body runs, so tzset() already reads the new TZ.
    explicit ZoneGuard(const char* zone) : env_("TZ", QByteArray(zone)) { tzset(); }
    ~ZoneGuard() { tzset(); }

private:
    EnvGuard env_;
};

// Returned by value, so a test can change its own copy and call this again for the expected texts.
// NwsHeadline, Polygon and the threat extras stay empty here; the tests that need them fill them
// in.
StoredAlert FullAlert() {
    StoredAlert a;
    a.id = "KFWD.TO.W.0012.2026";
    a.title = "Tornado Warning";
    a.code = "75201";
    a.body =
        "At 12:35 PM CST, a severe thunderstorm capable of producing a tornado was located "
        "near Irving.";
    // The enum value is the index into extras, so the order of these calls does not matter.
    auto set = [&a](AlertExtra which, const QString& value) { a.extras[size_t(which)] = value; };
    set(AlertExtra::Event, "Tornado Warning");
    set(AlertExtra::Severity, "Extreme");
    set(AlertExtra::Urgency, "Immediate");
    set(AlertExtra::Certainty, "Observed");
    set(AlertExtra::Headline,
        "Tornado Warning issued December 18 at 12:35PM CST by NWS Fort Worth");
    set(AlertExtra::Area, "Dallas, TX; Tarrant, TX");
    set(AlertExtra::Onset, "2026-12-18T12:40:00-06:00");
    set(AlertExtra::Ends, "2026-12-18T13:15:00-06:00");
    set(AlertExtra::Instruction, "TAKE COVER NOW! Move to a basement or an interior room.");
    return a;
}

// An alert without extras or a description: from the menu it leads to a web page, and its window
// shows "unknown" for the missing facts.
StoredAlert TitleOnly() { return {"", "Flood Watch", "75201", "MO-KC-0001", {}}; }

// The fixture has the same name as the window class, so within this file the window has to be
// written sb::AlertWindow.
class AlertWindow : public ::testing::Test {
protected:
    // The order of these three members matters: p refers into t, and form is declared last so that
    // it is destroyed first, while the program it was given still exists.
    TestProgram t;
    Program& p = t.program;
    std::unique_ptr<TrayController> form;

    void SetUp() override {
        // 18:00 UTC is 12:00 CST, 75 minutes before FullAlert's end at 13:15 -06:00, so the alert
        // has not ended when a test stores it.
        t.clock.now = QDateTime(QDate(2026, 12, 18), QTime(18, 0), Qt::UTC);  // in force
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.addresses.feedBaseUrl = "nws:";
        // The alerts' code 75201 matches this entry's second value. Through it an alert gets its
        // place, "Dallas, TX" without the part in brackets, and the coordinates 32.8 and -96.8 of
        // its forecast page.
        p.stations.entries << stationlist::JoinStationEntry("Dallas, TX (Love Field)",
                                                            {"KDAL", "75201", "32.8", "-96.8"});
        form = std::make_unique<TrayController>(p);
        form->SetUpTrayMenu();
        form->RebuildStationMenu();
    }
    // Replaces the whole stored list and then rebuilds the menu, so entries from an earlier call
    // do not remain beside the new ones.
    void Store(const QList<StoredAlert>& alerts) {
        ReplaceStoredAlerts(p.settings, alerts);
        form->RebuildAlertMenu();
    }
    // Chooses the n-th alert entry of the tray menu, as a click on it does.
    void Choose(int n) {
        // Built anew on each call, so n counts within the alerts stored now. A failed ASSERT here
        // leaves only this helper; the test itself runs on to its next check.
        const QList<AlertMenuEntry> entries = BuildAlertEntries(p);
        ASSERT_LT(n, entries.size());
        form->OpenMenuEntry(entries[n].id);
    }
    // The windows are children of the tray window although they stand on their own. A closed
    // window is still counted until its deferred deletion has run, which is why tests wait before
    // they count again.
    QList<sb::AlertWindow*> Windows() const { return form->findChildren<sb::AlertWindow*>(); }
    // Null for no window and also for two or more, so one ASSERT_NE in a test rules out both.
    sb::AlertWindow* OnlyWindow() const {
        const QList<sb::AlertWindow*> windows = Windows();
        return windows.size() == 1 ? windows.first() : nullptr;
    }
    // Goes by the alert's id rather than through a menu entry, so a window opens even for an alert
    // whose menu entry would lead to a web page.
    sb::AlertWindow* Open(const StoredAlert& alert) {
        Store({alert});
        form->ShowAlert(alert.id);
        return OnlyWindow();
    }
};

std::string Text(const QLabel* label) { return label->text().toStdString(); }

TEST_F(AlertWindow, TheForecastersHeadlineStandsAboveTheDescription) {
    StoredAlert alert = FullAlert();
    // FullAlert already carries a Headline. With both present, the one heading shows NwsHeadline.
    alert.extras[size_t(AlertExtra::NwsHeadline)] =
        "TORNADO WARNING REMAINS IN EFFECT UNTIL 115 PM CST FOR NORTHWESTERN DALLAS COUNTY";
    sb::AlertWindow* w = Open(alert);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->headlineHeading->text(), alert.Extra(AlertExtra::NwsHeadline));
    // isVisibleTo asks whether the label itself is hidden inside the window, so the answer does
    // not depend on the window being on screen yet.
    EXPECT_TRUE(w->headlineHeading->isVisibleTo(w));
    EXPECT_LT(w->headlineHeading->geometry().bottom(), w->descriptionBox->geometry().top());
}

TEST_F(AlertWindow, TheThreatIsShownInWords) {
    StoredAlert alert = FullAlert();
    // The feed's raw values are turned into words: "OBSERVED" becomes lower case, 1.75 gains its
    // unit, "70 MPH" becomes "70 mph", and each part gets a line of its own.
    alert.extras[size_t(AlertExtra::TornadoDetection)] = "OBSERVED";
    alert.extras[size_t(AlertExtra::MaxHailSize)] = "1.75";
    alert.extras[size_t(AlertExtra::MaxWindGust)] = "70 MPH";
    sb::AlertWindow* w = Open(alert);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->threatLabel),
              "Tornado: observed\nHail up to 1.75 in\nWind gusts up to 70 mph");
    EXPECT_TRUE(w->threatLabel->isVisibleTo(w));
}

TEST_F(AlertWindow, ChoosingAnAlertWithTextShowsEveryPartOfIt) {
    // Set before the window opens, because the onset and end are written in the local zone: 12:40
    // at -06:00 stays 12:40 PM CST here.
    const ZoneGuard zone("America/Chicago");
    Store({FullAlert()});
    Choose(0);
    sb::AlertWindow* w = OnlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(t.urls.opened.isEmpty()) << "the window, not the web page";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Tornado Warning - Stormbell Alerts");
    EXPECT_EQ(Text(w->eventHeading), "Tornado Warning");
    EXPECT_EQ(Text(w->severityLabel), "Severity: Extreme");
    EXPECT_EQ(Text(w->urgencyLabel), "Urgency: Immediate");
    EXPECT_EQ(Text(w->certaintyLabel), "Certainty: Observed");
    EXPECT_EQ(Text(w->placeLabel), "Place: Dallas, TX");
    EXPECT_EQ(Text(w->areaLabel), "Area: Dallas, TX; Tarrant, TX");
    EXPECT_EQ(Text(w->onsetLabel), "Onset: Friday, December 18, 2026 12:40:00 PM CST");
    EXPECT_EQ(Text(w->endsLabel), "Ends: Friday, December 18, 2026 1:15:00 PM CST");
    EXPECT_EQ(w->headlineHeading->text(), FullAlert().Extra(AlertExtra::Headline));
    EXPECT_EQ(w->descriptionBox->toPlainText(), FullAlert().body);
    EXPECT_EQ(w->instructionBox->toPlainText(), FullAlert().Extra(AlertExtra::Instruction));
    EXPECT_TRUE(w->descriptionBox->isReadOnly() && w->instructionBox->isReadOnly());

    // The address is built from the coordinates of the station that has the alert's code, not from
    // anything in the alert's text.
    w->forecastPageButton->click();
    EXPECT_EQ(t.urls.opened,
              QStringList{"https://forecast.weather.gov/MapClick.php?lat=32.8&lon=-96.8"});

    // A QPointer turns null when its object is destroyed. Closing only schedules the deletion, so
    // the window is first checked as hidden and the event loop then gets up to two seconds to
    // delete it.
    const QPointer<sb::AlertWindow> guard(w);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000)) << "closing deletes it";
}

TEST_F(AlertWindow, AnAlertWithOnlyATitleOpensItsPageFromTheMenuAndAWindowOnRequest) {
    // Set before the alert is chosen, because the page address is made from p.addresses at that
    // moment.
    p.addresses.feedBaseUrl = "http://feed.test";
    Store({TitleOnly()});
    Choose(0);
    EXPECT_TRUE(Windows().isEmpty());
    EXPECT_EQ(t.urls.opened, QStringList{AlertPageUrl(p.addresses, "75201")});

    // Asked for by id, the same alert gets a window even though its menu entry opened the page.
    form->ShowAlert(TitleOnly().id);
    sb::AlertWindow* w = OnlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Flood Watch - Stormbell Alerts");
    EXPECT_EQ(Text(w->eventHeading), "Flood Watch");
    // Missing facts keep their label with the word "unknown", whereas the headline, threat,
    // description and instruction are hidden when they are empty.
    EXPECT_EQ(Text(w->severityLabel), "Severity: unknown");
    EXPECT_EQ(Text(w->urgencyLabel), "Urgency: unknown");
    EXPECT_EQ(Text(w->certaintyLabel), "Certainty: unknown");
    EXPECT_EQ(Text(w->areaLabel), "Area: unknown");
    EXPECT_EQ(Text(w->onsetLabel), "Onset: unknown");
    EXPECT_EQ(Text(w->endsLabel), "Ends: unknown");
    EXPECT_FALSE(w->headlineHeading->isVisibleTo(w));
    EXPECT_FALSE(w->threatLabel->isVisibleTo(w));
    EXPECT_FALSE(w->descriptionBox->isVisibleTo(w));
    EXPECT_FALSE(w->instructionBox->isVisibleTo(w));
    // Emptied so that the check after the click sees just what closing opens, not the page opened
    // from the menu above.
    t.urls.opened.clear();
    w->closeButton->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(t.urls.opened.isEmpty());

    // An unknown id opens nothing. The wait is still needed, because the window closed above
    // counts as a child until it is deleted.
    form->ShowAlert("no-such-alert");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Windows().isEmpty(); }, 2000));
}

TEST_F(AlertWindow, FeedTextIsShownAsItIsNeverAsMarkup) {
    StoredAlert a = FullAlert();
    a.extras[size_t(AlertExtra::Event)] = "Heat & Wind <b>Advisory</b>";
    a.extras[size_t(AlertExtra::Headline)] = "<img src=\"file:///dev/zero\"> &amp; &lt;";
    // Mixes right-to-left text, a direction override with its closing mark, a tab and a control
    // character; the label has to return them unchanged.
    a.extras[size_t(AlertExtra::Area)] = QString::fromUtf8("ירושלים; \u202Eevil\u202C; \t\x01");
    // Contains one newline, so the document has two blocks: the script line, and one very long
    // line that starts with the literal "&nbsp;". Markup read as markup would change both the text
    // and the count.
    const QString description =
        "<script>alert(1)</script>\n&nbsp;" + QString(100'000, u'x') + QChar(0x0007);
    a.body = description;
    sb::AlertWindow* w = Open(a);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Heat & Wind <b>Advisory</b> - Stormbell Alerts");
    // QLabel's default format guesses whether a text is markup, so each label has to be set to
    // plain text explicitly, including labels whose text looks harmless.
    for (QLabel* label : w->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(Text(w->eventHeading), "Heat & Wind <b>Advisory</b>");
    EXPECT_EQ(w->headlineHeading->text(), a.Extra(AlertExtra::Headline));
    EXPECT_EQ(w->areaLabel->text(), "Area: " + a.Extra(AlertExtra::Area));
    EXPECT_EQ(w->descriptionBox->toPlainText(), description);
    EXPECT_EQ(w->descriptionBox->document()->blockCount(), 2);
}

// One row per zone: the TZ value to set and the onset text expected under it. The name becomes the
// test's suffix, so it may hold only letters, digits and underscores.
struct ZoneCase {
    const char* name;
    const char* zone;
    const char* onset;
};

// googletest finds this by argument lookup and prints the row's name in messages instead of its
// raw bytes.
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class AlertWindowZones : public AlertWindow, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(AlertWindowZones, ShowTheOnsetInTheUsersZone) {
    // The guard has to stand before Open, since the label's text is checked without opening the
    // window again.
    const ZoneGuard zone(GetParam().zone);
    sb::AlertWindow* w = Open(FullAlert());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->onsetLabel), std::string("Onset: ") + GetParam().onset);
}

// The onset, 12:40 at -06:00, is 18:40 UTC. Tokyo is nine hours ahead of UTC, which gives 3:40 AM
// on the next day, so the weekday and date have to change as well as the hour.
INSTANTIATE_TEST_SUITE_P(Zones, AlertWindowZones,
                         ::testing::Values(ZoneCase{"Chicago", "America/Chicago",
                                                    "Friday, December 18, 2026 12:40:00 PM CST"},
                                           ZoneCase{"Tokyo", "Asia/Tokyo",
                                                    "Saturday, December 19, 2026 3:40:00 AM JST"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AlertWindow, ChoosingTheSameAlertAgainRaisesItsOneWindow) {
    StoredAlert other = FullAlert();
    // A different id makes this a second alert rather than another copy of the first.
    other.id = "KFWD.SV.W.0040.2026";
    other.title = "Severe Thunderstorm Warning";
    other.extras[size_t(AlertExtra::Event)] = "Severe Thunderstorm Warning";
    Store({FullAlert(), other});
    Choose(0);
    sb::AlertWindow* first = OnlyWindow();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    Choose(1);
    ASSERT_EQ(Windows().size(), 2);
    // Takes whichever window is not the first, so the test does not depend on the order of
    // findChildren.
    sb::AlertWindow* second = Windows().first() == first ? Windows().last() : Windows().first();
    second->activateWindow();  // the user turns to the second one
    // The second window has to be active before the first alert is chosen again; otherwise the
    // check that the first comes to the front could pass without anything happening.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == second; }, 2000));

    Choose(0);
    EXPECT_EQ(Windows().size(), 2) << "no second window of the same alert";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == first; }, 2000))
        << "the open one comes to the front";

    // Choosing the alert has to restore a minimised window too, not just activate it.
    first->showMinimized();
    Choose(0);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(Windows().size(), 2);

    // Waits for the real deletion, so the count of 2 below means the second window plus a new one,
    // not a closed window still waiting to be deleted.
    const QPointer<sb::AlertWindow> closed(first);
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 2000));
    Choose(0);
    EXPECT_EQ(Windows().size(), 2) << "a closed window opens anew";
}

// One warning covers both saved stations, so it is stored once for each: the entry chosen
// decides the place and the forecast page, and each station's entry has its own window.
TEST_F(AlertWindow, TheEntryOfEachStationShowsThatStation) {
    // Shares the latitude 32.8 with Love Field and differs in longitude, so the -97.4 in the
    // opened address shows which station was used.
    p.stations.entries << stationlist::JoinStationEntry("Fort Worth, TX (Meacham)",
                                                        {"KFTW", "76106", "32.8", "-97.4"});
    form->RebuildStationMenu();
    // Keeps FullAlert's id and changes just the code, so the id alone cannot tell the two entries
    // or their windows apart.
    StoredAlert fortWorth = FullAlert();
    fortWorth.code = "76106";
    Store({FullAlert(), fortWorth});
    const QList<AlertMenuEntry> entries = BuildAlertEntries(p);
    ASSERT_EQ(entries.size(), 2);
    // Pins the menu order, because Choose(1) below is meant to be the Fort Worth entry.
    ASSERT_EQ(entries[1].code, "76106");
    Choose(1);
    sb::AlertWindow* w = OnlyWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->placeLabel), "Place: Fort Worth, TX");
    w->forecastPageButton->click();
    EXPECT_EQ(t.urls.opened,
              QStringList{"https://forecast.weather.gov/MapClick.php?lat=32.8&lon=-97.4"});

    Choose(0);
    ASSERT_EQ(Windows().size(), 2) << "Dallas's entry has a window of its own";
    sb::AlertWindow* dallas = Windows().first() == w ? Windows().last() : Windows().first();
    EXPECT_EQ(Text(dallas->placeLabel), "Place: Dallas, TX");
    Choose(1);
    EXPECT_EQ(Windows().size(), 2) << "Fort Worth's window is raised, not doubled";
}

// Its owner, the tray window, is never shown: the window opens in the middle of the screen
// the pointer is on, not in a corner.
TEST_F(AlertWindow, OpensCentredOnThePointersScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Puts the pointer on the primary screen, so that screen's available area is the one the
    // window is measured against.
    QCursor::setPos(area.center());
    sb::AlertWindow* w = Open(FullAlert());
    ASSERT_NE(w, nullptr);
    // The frame's position and size are settled once the window system has shown the window, so
    // they are read after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QRect frame = w->frameGeometry();
    EXPECT_TRUE(area.contains(frame));
    // Allows two pixels in total across both axes, since halving odd widths and heights rounds.
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2)
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// The headings are read, not edited: focused, they look as they do unfocused, with no text
// cursor in them, and the mouse still selects their text.
TEST_F(AlertWindow, TheHeadingsShowNoTextCursor) {
    sb::AlertWindow* w = Open(FullAlert());
    ASSERT_NE(w, nullptr);
    // hasFocus() is true only inside an active window, so without this wait the focus check below
    // could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (QLabel* heading : {w->eventHeading, w->headlineHeading}) {
        // Moves the focus away first, so that the picture to compare with shows the heading
        // unfocused, also on the second turn of the loop.
        w->closeButton->setFocus();
        const QImage unfocused = heading->grab().toImage();
        heading->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(heading->hasFocus()) << "Tab reaches it";
        // Compared pixel by pixel: a text cursor or a focus frame would make the two pictures
        // differ.
        EXPECT_TRUE(heading->grab().toImage() == unfocused)
            << heading->objectName().toStdString() << " draws a text cursor";
        EXPECT_TRUE(heading->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

// The distinct colours of an image, up to a few: a blank or one-colour picture has one.
int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    // Looks at every third pixel in both directions and stops at eight colours, so a large picture
    // stays cheap and the result is never above 8.
    for (int y = 0; y < image.height() && colours.size() < 8; y += 3)
        for (int x = 0; x < image.width() && colours.size() < 8; x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Names the visible labels whose text needs more height at their present width than they have: a
// label that needs 60 pixels and has 40 is listed. An empty list means that the texts fit.
QStringList ClippedLabels(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible() && label->heightForWidth(label->width()) > label->height())
            clipped << label->objectName();
    return clipped;
}

// Kept for review at the scale the run was started with: QT_SCALE_FACTOR 1 gives 96 dpi,
// 2 gives 192 dpi (the second ctest entry); every label's text must fit.
// A warning is more urgent than a search: shown while a modal dialog runs, the alert window
// comes in front of it and takes input, and stays open once the dialog is done.
TEST_F(AlertWindow, AnAlertOpenedOverAModalDialogComesToTheFront) {
    Store({FullAlert()});
    QDialog dialog(form.get());
    dialog.setWindowTitle("Station Search - Stormbell Alerts");
    sb::AlertWindow* shown = nullptr;
    bool inFront = false, active = false;
    // dialog.exec() below blocks, so the alert is opened by a timer that fires inside the dialog's
    // own event loop, while the dialog is still modal.
    QTimer::singleShot(100, &dialog, [&] {
        form->ShowAlert(FullAlert().id);
        shown = OnlyWindow();
        if (shown) {
            // Both results are taken before accept(), because after it there is no modal dialog
            // left to stand in front of or to block input.
            inFront = shown->windowHandle()->transientParent() == dialog.windowHandle();
            active = QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }, 2000);
        }
        dialog.accept();
    });
    dialog.exec();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(inFront) << "the window manager stacks it over the dialog";
    EXPECT_TRUE(active) << "the dialog does not block it";
    ASSERT_EQ(OnlyWindow(), shown) << "it outlives the dialog";
    EXPECT_TRUE(shown->isVisible());
    // Stacked over the dialog but owned by the tray window, so the end of the dialog does not take
    // the alert window with it.
    EXPECT_EQ(shown->parentWidget(), form.get());
}

TEST_F(AlertWindow, KeepsAScreenshotAtTheRunsScale) {
    sb::AlertWindow* w = Open(FullAlert());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const qreal ratio = w->devicePixelRatioF();
    const QPixmap shot = w->grab();
    // A grab is measured in device pixels: at a ratio of 2, a window of 400x300 gives a picture of
    // 800x600.
    EXPECT_EQ(shot.size(), w->size() * ratio);
    // A blank picture counts as one colour; drawn text adds more.
    EXPECT_GT(ColourCount(shot.toImage()), 2) << "the window drew its texts";
    EXPECT_EQ(ClippedLabels(w), QStringList());
    const QString folder = QStringLiteral(SB_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    // The scale is part of the name, 96 at ratio 1 and 192 at ratio 2, so runs at different scales
    // do not overwrite each other's picture.
    const QString file = folder + QString("/alert-window-%1dpi.png").arg(qRound(96 * ratio));
    EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

// One row per warned area. The polygon is a list of "latitude,longitude" points; stationInside is
// compared only where a map is expected.
struct AreaCase {
    const char* name;
    const char* polygon;
    bool map;
    bool stationInside;
};

void PrintTo(const AreaCase& c, std::ostream* out) { *out << c.name; }

class AlertWindowArea : public AlertWindow, public ::testing::WithParamInterface<AreaCase> {};

// The station is Love Field, 32.8,-96.8.
TEST_P(AlertWindowArea, ShowsTheAreaOnAMapOnlyWhenItHasOne) {
    StoredAlert alert = FullAlert();
    alert.extras[size_t(AlertExtra::Polygon)] = GetParam().polygon;
    sb::AlertWindow* w = Open(alert);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QImage shot = w->grab().toImage();
    // Without a usable polygon no map widget is created at all, and areaMap stays null.
    EXPECT_EQ(w->findChildren<AlertAreaMap*>().size(), GetParam().map ? 1 : 0);
    EXPECT_EQ(w->areaMap != nullptr, GetParam().map);
    EXPECT_TRUE(w->areaLabel->isVisible()) << "the area's text is always shown";
    // Checks both directions: with a map the colour has to cover more than 50 pixels, without one
    // it may not.
    EXPECT_EQ(PixelsNear(shot, AlertAreaMap::kAreaColour) > 50, GetParam().map);
    EXPECT_EQ(PixelsNear(shot, AlertAreaMap::kStationColour) > 20, GetParam().map);
    // areaMap is null in the rows without a map, so it is used only behind this check.
    if (w->areaMap) {
        EXPECT_EQ(w->areaMap->StationInArea(), GetParam().stationInside);
        EXPECT_EQ(w->mapNoteLabel->text(), GetParam().stationInside
                                               ? "The station is inside the warned area."
                                               : "The station is outside the warned area.");
    }
    // The note label exists in either case and is hidden when there is no map to describe.
    EXPECT_EQ(w->mapNoteLabel->isVisible(), GetParam().map);
    EXPECT_EQ(ClippedLabels(w), QStringList());
    const QString folder = QStringLiteral(SB_ARTIFACT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(w->grab().save(folder + "/alert-window-area-" + GetParam().name + ".png"));
}

// The first area spans 32.6 to 33.0 and -97.1 to -96.5, around the station; the second ends at
// 32.4, south of it. The third crosses itself at 32.7,-96.8 and has its two halves left and right
// of that point, so the station at 32.8,-96.8 lies in the gap above the crossing, outside both. In
// the last row the longitude -197.1 lies beyond -180, and that one point costs the whole map.
INSTANTIATE_TEST_SUITE_P(
    Areas, AlertWindowArea,
    ::testing::Values(
        AreaCase{"OverTheStation", "32.6,-97.1 33.0,-97.1 33.0,-96.5 32.6,-96.5 32.6,-97.1", true,
                 true},
        AreaCase{"BesideTheStation", "32.0,-97.5 32.4,-97.5 32.4,-97.0 32.0,-97.5", true, false},
        AreaCase{"NotClosedAndCrossingItself", "32.4,-97.1 33.0,-96.5 32.4,-96.5 33.0,-97.1", true,
                 false},
        AreaCase{"None", "", false, false},
        AreaCase{"OffTheGlobe", "32.6,-97.1 33.0,-197.1 33.0,-96.5", false, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Each control the reader uses: every label that shows a text, the two text boxes, the
// buttons.
QList<QWidget*> Controls(sb::AlertWindow* w) {
    // Hidden parts are left out, so the number of controls depends on which texts the alert has.
    QList<QWidget*> controls;
    for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
             qobject_cast<QPushButton*>(c)) &&
            c->isVisibleTo(w))
            controls << c;
    return controls;
}

TEST_F(AlertWindow, EveryControlIsReachedByTabAndHasAnAccessibleName) {
    sb::AlertWindow* w = Open(FullAlert());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QList<QWidget*> controls = Controls(w);
    // Nine labels (event, headline, severity, urgency, certainty, place, area, onset, ends), two
    // text boxes and two buttons. A new control in the window changes this number.
    ASSERT_EQ(controls.size(), 13);

    QSet<QWidget*> reached;
    w->closeButton->setFocus();
    // Two rounds' worth of presses, 26 for 13 controls, leaves room for other widgets that take
    // focus. Each key goes to the widget that has the focus now, so a text box that kept Tab as
    // input would hold the focus and leave the rest unreached.
    for (int i = 0; i < 2 * controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget* c : controls)
        EXPECT_TRUE(reached.contains(c)) << c->objectName().toStdString() << " not reached by Tab";

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(window, nullptr);
    QSet<QObject*> named;
    // Looks only at the window's direct children in the accessibility tree; a name made of blanks
    // counts as none.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child && !child->text(QAccessible::Name).trimmed().isEmpty())
            named.insert(child->object());
    }
    for (QWidget* c : controls)
        EXPECT_TRUE(named.contains(c)) << c->objectName().toStdString() << " has no name";
    // The box's content is the alert's text, so its name has to say what the box is for.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->descriptionBox)->text(QAccessible::Name),
              "Description");
}

}  // namespace
