// Where the program's windows open, on two offscreen screens side by side (left 1000x700 at
// 0,0, the primary; right 1600x900 at 1000,0) that tests/fixtures/screens/two-screens.json
// gives the offscreen platform.
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "OptionsFixture.h"
#include "links/AboutBox.h"
#include "options/ShowOptions.h"
#include "platform/QtUserPrompts.h"
#include "platform/WindowPlacement.h"

namespace sb::test {
namespace {

// The rectangles touch without overlapping: kLeft ends at x = 999, so x = 1000 already belongs to
// kRight.
const QRect kLeft(0, 0, 1000, 700);
const QRect kRight(1000, 0, 1600, 900);

// The frame of the modal window the action shows; it is closed as soon as it is up. The
// window may process events before it shows, so the check repeats, for 5 s at most.
QRect ShownModalFrame(const std::function<void()>& show) {
    // Stays null when no modal window came up in time, which the caller's isEmpty() check turns
    // into a failure.
    QRect frame;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks without a modal window return early until the 500th, which falls through, stops
        // the timer and leaves the frame null.
        if (!modal && ++polls < 500) return;
        poll.stop();
        if (!modal) return;
        // Read before close(), because the window may be gone once show() returns. Unlike
        // geometry(), the frame includes the window's decoration.
        frame = modal->frameGeometry();
        modal->close();
    });
    // Started before show(), which blocks in the modal window's own event loop: the ticks run
    // inside that call, and closing the window there is what lets it return.
    poll.start(10);
    show();
    return frame;
}

struct PlacementCase {
    const char* name;
    QPoint pointer;
    QRect screen;  // where the window is expected
    std::function<void(Program&, QWidget& hiddenTray)> show;
};
// GoogleTest finds this overload by the argument's type and prints the row's name instead of the
// struct's bytes.
void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.name; }

class WindowsWithoutAVisibleOwner : public OptionsFixture,
                                    public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(WindowsWithoutAVisibleOwner, OpenCentredOnThePointersScreen) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the two-screen configuration is missing";
    QWidget hiddenTray;  // like TrayController, never shown
    // The pointer has to be in place before the window opens, because the screen is chosen from
    // it.
    QCursor::setPos(GetParam().pointer);
    const QRect frame = ShownModalFrame([&] { GetParam().show(p, hiddenTray); });
    ASSERT_FALSE(frame.isEmpty()) << "no modal window showed";
    EXPECT_TRUE(GetParam().screen.contains(frame)) << frame.x() << "," << frame.y();
    // QRect::center() rounds to whole pixels, (1799, 449) for kRight, so one pixel of difference
    // along each axis is allowed.
    EXPECT_LE((frame.center() - GetParam().screen.center()).manhattanLength(), 2)
        << frame.center().x() << "," << frame.center().y();
}

void Options(Program& p, QWidget& tray) { ShowOptionsDialog(p, &tray); }
void About(Program& p, QWidget&) { ShowAboutBox(p.addresses, p.seams); }
void Message(Program&, QWidget&) {
    platform::QtUserPrompts prompts;
    prompts.MessageBox("Stormbell Alerts could not open this address:\nhttp://maker.test",
                       PromptButtons::Ok, PromptIcon::Warning, false);
}

// The point (1200, 950) lies within the right screen's columns but below its last row, 899, so it
// is on neither screen and the primary one is expected.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowsWithoutAVisibleOwner,
    ::testing::Values(PlacementCase{"OptionsOnTheRight", {1500, 400}, kRight, &Options},
                      PlacementCase{"OptionsOnTheLeft", {900, 650}, kLeft, &Options},
                      PlacementCase{"OptionsPointerOffEveryScreen", {1200, 950}, kLeft, &Options},
                      PlacementCase{"AboutOnTheRight", {2500, 10}, kRight, &About},
                      PlacementCase{"MessageOnTheRight", {1500, 400}, kRight, &Message}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowsWithAVisibleOwner, KeepQtsPlacementOverTheOwner) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // The pointer is on the right screen and the owner on the left, so a dialog that followed the
    // pointer would fail both checks below.
    QCursor::setPos(1500, 400);
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    platform::PlaceOnPointerScreen(dialog);
    dialog.show();
    EXPECT_TRUE(kLeft.contains(dialog.frameGeometry()));
    EXPECT_TRUE(owner.frameGeometry().contains(dialog.frameGeometry().center()));
}

struct CentringCase {
    const char* name;
    QRect area;
    QSize frame;
    QPoint topLeft;
};

class CentredWithin : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentredWithin, StaysInsideTheArea) {
    const QRect place = platform::CentredWithin(GetParam().area, GetParam().frame);
    EXPECT_EQ(place.topLeft(), GetParam().topLeft);
    EXPECT_EQ(place.size(), GetParam().frame);
}

// Centring adds half the spare room to the area's own origin: 1000 + (1600 - 400) / 2 = 1600
// across and (860 - 300) / 2 = 280 down. With no spare room the top left corner wins: a frame 2000
// wide would start at 800 but is held at 1000, and one 900 high would start at -85 but is held at
// 30.
INSTANTIATE_TEST_SUITE_P(
    Areas, CentredWithin,
    ::testing::Values(CentringCase{"Centred", {1000, 0, 1600, 860}, {400, 300}, {1600, 280}},
                      CentringCase{"BelowAPanel", {0, 30, 1000, 670}, {200, 100}, {400, 315}},
                      CentringCase{
                          "WiderThanTheArea", {1000, 0, 1600, 900}, {2000, 300}, {1000, 300}},
                      CentringCase{"TallerThanTheArea", {0, 30, 1000, 670}, {200, 900}, {400, 30}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb::test
