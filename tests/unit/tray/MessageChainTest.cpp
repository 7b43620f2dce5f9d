/*
 * Sends messages to a window whose procedure the explorer monitor replaces, and checks that they
 * still reach the original procedure and that the taskbar's return adds the tray icon again.
 * BaseProc stands at the end of the chain and notes each message in reachedBase, while a fake tray
 * records the icon requests, so one Send can be checked on both sides.
 */
#include <gtest/gtest.h>

#include "support/FakeSeams.h"
#include "tray/MessageWindow.h"
#include "tray/modExplorerMonitor.h"

using namespace sb;
using namespace sb::test;
namespace em = sb::modExplorerMonitor;

namespace {

// The window's own procedure: records what reaches the end of the chain.
QList<quint32> reachedBase;
// The added 1000 marks the result as this procedure's own: wParam 7 must come back through the
// monitor as 1007.
qintptr BaseProc(MessageWindow&, quint32 message, qintptr wParam, qintptr) {
    reachedBase << message;
    return wParam + 1000;
}

class MessageChain : public ::testing::Test {
protected:
    // The list is a global that outlives each fixture, so messages from an earlier test have to be
    // cleared.
    void SetUp() override { reachedBase.clear(); }
    TestProgram t;
    // Declared after t because it is built with t.program; it is also destroyed before it.
    MessageWindow window{t.program, &BaseProc, nullptr};
    int AddCalls() const {
        int n = 0;
        for (const TrayCall& call : t.tray.calls) n += call.operation == TrayOperation::Add;
        return n;
    }
};

}  // namespace

TEST_F(MessageChain, RegisteredNamesKeepTheirNumberAndDifferFromEachOther) {
    const quint32 taskbar = window.RegisterMessage("TaskbarCreated");
    EXPECT_GE(taskbar, msg::kFirstRegistered);
    EXPECT_EQ(window.RegisterMessage("TaskbarCreated"), taskbar);
    EXPECT_NE(window.RegisterMessage("Other"), taskbar);
}

TEST_F(MessageChain, MonitorPassesEveryMessageOnAndKeepsItsResult) {
    em::StartExplorerMonitor(window);
    EXPECT_EQ(window.GetWindowProc(), &em::ExplorerMonitorProc);
    EXPECT_EQ(window.Send(msg::kCommand, 7), 1007);
    EXPECT_EQ(reachedBase, QList<quint32>{msg::kCommand});
    EXPECT_EQ(AddCalls(), 0);
}

TEST_F(MessageChain, StartingTwiceInstallsOnceAndStopRestoresTheOriginal) {
    em::StartExplorerMonitor(window);
    em::StartExplorerMonitor(window);
    // Both properties must hold the original procedure even after the second start. If that start
    // had saved the current procedure, the monitor would be passing messages to itself.
    EXPECT_EQ(window.GetProp(em::kProcProperty), ProcToValue(&BaseProc));
    EXPECT_EQ(window.GetProp(em::kPtrProperty), ProcToValue(&BaseProc));
    window.Send(msg::kCommand);
    EXPECT_EQ(reachedBase.size(), 1) << "a doubly installed monitor would loop or double";
    em::StopExplorerMonitor(window);
    EXPECT_EQ(window.GetWindowProc(), &BaseProc);
    EXPECT_FALSE(window.HasProp(em::kProcProperty));
    EXPECT_FALSE(window.HasProp(em::kPtrProperty));
    em::StopExplorerMonitor(window);  // nothing left to undo
    EXPECT_EQ(window.GetWindowProc(), &BaseProc);
}

// An alert nobody has seen keeps its picture on the icon the returning tray gets.
TEST_F(MessageChain, TaskbarCreatedAddsTheIconAgainWithTheAlertPictureWhileUnseen) {
    Program& p = t.program;
    p.trayIcon.ImageIcon = QIcon(QPixmap(16, 16));
    p.trayIcon.ImageIcon2 = QIcon(QPixmap(32, 32));
    p.trayIcon.TrayIconData.hIcon = p.trayIcon.ImageIcon2;
    p.trayIcon.AlertIconShown = true;
    em::StartExplorerMonitor(window);
    window.Send(window.RegisterMessage(em::kTaskbarCreated));
    ASSERT_EQ(AddCalls(), 1);
    const TrayRecord& added = t.tray.calls.last().record;
    // QIcon has no equality operator; copies of one icon share a cache key, so equal keys mean the
    // same picture.
    EXPECT_EQ(added.hIcon.cacheKey(), p.trayIcon.ImageIcon2.cacheKey());
    EXPECT_EQ(added.uFlags, 7);
    EXPECT_TRUE(p.trayIcon.AlertIconShown);
    EXPECT_EQ(reachedBase.size(), 1) << "the taskbar message still reaches the window";
}
