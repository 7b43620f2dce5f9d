// The alert window and the alert history, walked as a screen reader and the Tab key walk
// them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "alerts/AlertHistory.h"
#include "alerts/StoredAlerts.h"
#include "support/AccessibilityWalk.h"
#include "support/FakeSeams.h"
#include "tray/AlertHistoryWindow.h"
#include "tray/AlertWindow.h"

namespace sb {
namespace {

// Opens the alert window and the alert history window on a fake program and passes each to a
// shared check of accessible names and Tab order. Both tests wait until the window is active
// before that check, because key presses depend on keyboard focus, which an inactive window does
// not have. The history test first saves a one-entry file, which its window then shows as a row.
TEST(AlertWindowAccessibility, EveryControlIsNamedAndReachedByTab) {
    test::TestProgram t;
    StoredAlert alert;
    alert.id = QStringLiteral("KFWD.TO.W.0012.2026");
    alert.title = QStringLiteral("Tornado Warning");
    alert.code = QStringLiteral("75201");
    alert.body = QStringLiteral("A severe thunderstorm capable of producing a tornado.");
    alert.extras[size_t(AlertExtra::Event)] = QStringLiteral("Tornado Warning");
    alert.extras[size_t(AlertExtra::Severity)] = QStringLiteral("Extreme");
    alert.extras[size_t(AlertExtra::Instruction)] = QStringLiteral("Take cover now.");
    auto* window = new AlertWindow(t.program, alert);  // deletes itself on close
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    test::ExpectNamedAndReachable(*window);
    window->close();
}

TEST(AlertHistoryAccessibility, EveryControlIsNamedAndReachedByTab) {
    test::TestProgram t;
    QTemporaryDir folder;
    t.program.userFiles.userFolder = folder.path();
    StoredAlert alert{"", "Flood Warning", "75201", "FLW", {}};
    // Saved under the temporary userFolder before the window is made, so the row it shows comes
    // from this file.
    ASSERT_TRUE(alerthistory::SaveHistory(alerthistory::HistoryPath(t.program.userFiles),
                                          {{alert, "Dallas, TX", t.clock.now}}));
    auto* window = new AlertHistoryWindow(t.program, {});  // deletes itself on close
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // One saved entry gives one row, so the check below walks a filled list.
    ASSERT_EQ(window->historyList->topLevelItemCount(), 1);
    test::ExpectNamedAndReachable(*window);
    window->close();
}

}  // namespace
}  // namespace sb
