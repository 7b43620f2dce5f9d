// The alert history window, opened from the real tray menu: its rows, the search, an
// entry opening its alert window as announced, and a history file that cannot be read.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "alerts/AlertHistory.h"
#include "settings/IniOpenSave.h"
#include "support/FakeSeams.h"
#include "support/TestFiles.h"
#include "tray/AlertHistoryWindow.h"
#include "tray/AlertWindow.h"
#include "tray/TrayController.h"

using namespace sb;
using namespace sb::test;

namespace {

using alerthistory::HistoryEntry;

// The entries share one ZIP code and the area "Dallas County"; event, id, place and times vary.
// The search test relies on this: a match on the area finds both alerts, a match on the place
// finds one.
HistoryEntry Announced(const QString& id, const QString& event, const QString& place,
                       const QDateTime& when, const QString& onset, const QString& ends) {
    StoredAlert a{"", event, "75201", id, {}};
    a.extras[size_t(AlertExtra::Event)] = event;
    a.extras[size_t(AlertExtra::Onset)] = onset;
    a.extras[size_t(AlertExtra::Ends)] = ends;
    a.extras[size_t(AlertExtra::Area)] = "Dallas County";
    return {a, place, when};
}

class AlertHistoryWindow : public ::testing::Test {
protected:
    // p refers into t, and form is built on p, so t is declared first and destroyed after form.
    TestProgram t;
    Program& p = t.program;
    QTemporaryDir userFolder;
    std::unique_ptr<TrayController> form;
    const QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(18, 0), Qt::UTC);

    void SetUp() override {
        // Clock, storage mode and user folder are set before the controller is built, so it starts
        // with the fixed time and the temporary folder.
        t.clock.now = now;
        p.arguments = {"-id"};
        IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
        p.userFiles.userFolder = userFolder.path();
        form = std::make_unique<TrayController>(p);
        form->SetUpTrayMenu();
    }
    QString Path() const { return alerthistory::HistoryPath(p.userFiles); }
    // The tornado warning is still listed; the flood warning ended.
    void SaveTwoAlerts() {
        // An ASSERT here ends this helper, not the calling test. The tornado entry is ten minutes
        // old and the flood entry two days, passed in the order in which the rows are expected.
        ASSERT_TRUE(alerthistory::SaveHistory(
            Path(), {Announced("TOR", "Tornado Warning", "Dallas, TX", now.addSecs(-600),
                               "2026-12-18T11:40:00-06:00", "2026-12-18T12:15:00-06:00"),
                     Announced("FLW", "Flood Warning", "Irving, TX", now.addDays(-2),
                               "2026-12-16T08:00:00-06:00", "2026-12-16T20:00:00-06:00")}));
        // Only the tornado warning gets a slot in the settings, under the same id as its history
        // entry. With Count at 1, the flood warning exists in the history alone.
        IniOpenSave::WriteSetting(p.settings, "Alerts", "Title1", "Tornado Warning");
        IniOpenSave::WriteSetting(p.settings, "Alerts", "ZipCode1", "75201");
        IniOpenSave::WriteSetting(p.settings, "Alerts", "Id1", "TOR");
        IniOpenSave::WriteSetting(p.settings, "Alerts", "Count", "1");
    }
    // The fixture has the same name as the window class, so in here the window needs its sb::
    // prefix. The result is null when the controller has no such window among its children.
    sb::AlertHistoryWindow* OpenFromMenu() {
        form->PopupMenu()->findChild<QAction*>("alertHistoryItem")->trigger();
        return form->findChild<sb::AlertHistoryWindow*>();
    }
    static QStringList Row(QTreeWidget* list, int row) {
        QStringList texts;
        // Reading by columnCount means that a comparison with five texts also checks the number of
        // columns.
        for (int c = 0; c < list->columnCount(); ++c) texts << list->topLevelItem(row)->text(c);
        return texts;
    }
    static QStringList VisibleEvents(QTreeWidget* list) {
        QStringList events;
        // A row hidden by the search is still in the list, so matches are told by isHidden and not
        // by the item count.
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (!list->topLevelItem(row)->isHidden()) events << list->topLevelItem(row)->text(0);
        return events;
    }
};

TEST_F(AlertHistoryWindow, ListsNewestFirstWithTimesAndWhetherInForce) {
    SaveTwoAlerts();
    sb::AlertHistoryWindow* window = OpenFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->noteLabel->isVisible());
    ASSERT_EQ(window->historyList->topLevelItemCount(), 2);
    // The times are onset and end in UTC, not the announcement at 17:50: 11:40 at -06:00 is 17:40,
    // shown as 5:40 PM. The end, 18:15, is a quarter of an hour after now, hence "Yes".
    EXPECT_EQ(Row(window->historyList, 0),
              (QStringList{"Tornado Warning", "Dallas, TX", "12/18/26 5:40 PM", "12/18/26 6:15 PM",
                           "Yes"}));
    // The end passes midnight in UTC: 20:00 at -06:00 on the 16th is 02:00 on the 17th. That is
    // before now, hence "No".
    EXPECT_EQ(
        Row(window->historyList, 1),
        (QStringList{"Flood Warning", "Irving, TX", "12/16/26 2:00 PM", "12/17/26 2:00 AM", "No"}));
    EXPECT_EQ(OpenFromMenu(), window);  // a second choice raises the same window
}

TEST_F(AlertHistoryWindow, SearchMatchesEventStationAndAreaWhateverTheCase) {
    SaveTwoAlerts();
    sb::AlertHistoryWindow* window = OpenFromMenu();
    QTest::keyClicks(window->searchBox, "flood");
    EXPECT_EQ(VisibleEvents(window->historyList), QStringList{"Flood Warning"});
    // The comma ties the match to the place "Dallas, TX". Without it the area "Dallas County"
    // would bring in the flood warning too.
    window->searchBox->setText("DALLAS,");
    EXPECT_EQ(VisibleEvents(window->historyList), QStringList{"Tornado Warning"});
    window->searchBox->setText("dallas county");
    EXPECT_EQ(VisibleEvents(window->historyList),
              (QStringList{"Tornado Warning", "Flood Warning"}));
    window->searchBox->setText("hail");
    EXPECT_TRUE(VisibleEvents(window->historyList).isEmpty());
    window->searchBox->clear();
    EXPECT_EQ(VisibleEvents(window->historyList).size(), 2);
}

// The flood warning is no longer stored: its window is the history's copy, with the station
// it was announced for.
TEST_F(AlertHistoryWindow, ChoosingAnEntryOpensItsAlertWindowAsAnnounced) {
    SaveTwoAlerts();
    sb::AlertHistoryWindow* window = OpenFromMenu();
    // The key press acts on the current row, so the list gets the focus and row 1, the flood
    // warning, before Return is sent.
    window->historyList->setFocus();
    window->historyList->setCurrentItem(window->historyList->topLevelItem(1));
    QTest::keyClick(window->historyList, Qt::Key_Return);
    const QList<AlertWindow*> opened = form->findChildren<AlertWindow*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]->alertId(), "FLW");
    EXPECT_EQ(opened[0]->eventHeading->text(), "Flood Warning");
    EXPECT_EQ(opened[0]->placeLabel->text(), "Place: Irving, TX");
    EXPECT_TRUE(opened[0]->isVisible());

    // The button is the second way to open an entry. A count of 2 shows that the new window stands
    // beside the first and does not replace it.
    window->historyList->setCurrentItem(window->historyList->topLevelItem(0));
    window->openButton->click();
    EXPECT_EQ(form->findChildren<AlertWindow*>().size(), 2);
}

TEST_F(AlertHistoryWindow, AnUnreadableFileIsSaidAndKeptAside) {
    // The bad file is in place before the window opens. The window must still appear, empty and
    // with a note.
    test::WriteAll(Path(), "SBAH cut short");
    sb::AlertHistoryWindow* window = OpenFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->noteLabel->isVisible());
    EXPECT_TRUE(window->noteLabel->text().startsWith("The alert history could not be read."));
    EXPECT_TRUE(window->noteLabel->text().contains(Path() + ".damaged"));
    EXPECT_EQ(window->historyList->topLevelItemCount(), 0);
    // The bytes must survive unchanged under the new name, so the damaged history is not lost.
    EXPECT_EQ(test::ReadAll(Path() + ".damaged"), "SBAH cut short");
}

}  // namespace
