// The search dialog against feedsim, handing its station to a fake Options dialog. No map:
// the dialog is made without a map browser here (the map has its own test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "SearchGuiSupport.h"
#include "search/StationChoiceDialog.h"
#include "search/StationSearchDialog.h"
#include "support/TestLanguages.h"

namespace sb {
namespace {

using test::FakeStationHost;
using test::SearchFixture;

// The text a station has in the combo box: its name, 100 spaces, then four values joined by "***",
// the last two being its coordinates. The tests compare it whole, so a change in the padding or
// the separators makes them fail.
const QString kLoveFieldEntry =
    "Dallas, TX (Dallas Love Field)" + QString(100, u' ') + "DLLPK***75235***32.8471***-96.8518";

// Each test gets its own feed server, host and open dialog. The dialog is declared last and so
// destroyed first, while the program and the host it was given still exist. It is also a child of
// the host's window, and going first takes it out of the parent's list before the parent deletes
// its children.
class SearchDialogTest : public ::testing::Test {
protected:
    // The path is put after the server's address in the feed URL; derived fixtures use it to
    // choose how the server behaves.
    explicit SearchDialogTest(const QString& basePath = {}) : fixture(basePath) {}
    void SetUp() override {
        // A failed ASSERT in SetUp skips the test body, so no test goes on to use a null dialog.
        ASSERT_TRUE(fixture.ready());
        host.window.show();
        dialog =
            std::make_unique<StationSearchDialog>(fixture.program, host, nullptr, &host.window);
        dialog->show();
    }
    // The click returns when the search is over, including any choice dialog it opens, so tests
    // can check the rows on the next line. Whatever has to happen during the search must be
    // scheduled before this call.
    void Search(const QString& text) {
        dialog->searchBox->setText(text);
        dialog->searchButton->click();
    }
    static void PressEnter(QWidget* widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
    int Rows() const { return dialog->stationList->topLevelItemCount(); }
    QTreeWidgetItem* Row(int i) const { return dialog->stationList->topLevelItem(i); }

    SearchFixture fixture;
    FakeStationHost host;
    std::unique_ptr<StationSearchDialog> dialog;
};

TEST_F(SearchDialogTest, OpensEmptyAndReady) {
    EXPECT_EQ(dialog->windowTitle(), "Station Search - Stormbell Alerts");
    EXPECT_EQ(dialog->statusLabel->text(), "Ready.");
    EXPECT_EQ(dialog->searchBox->text(), "");
    EXPECT_FALSE(dialog->okButton->isEnabled());
    const QTreeWidgetItem* header = dialog->stationList->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2)}),
              (QStringList{"Station Name", "Location", "Data Source"}));
    EXPECT_GT(dialog->stationList->columnWidth(1), dialog->stationList->columnWidth(0));
}

struct HeaderLanguage {
    const char* name;
    const char* language;  // "" for the English source texts
};

// Does not build on SearchDialogTest, because the language has to be in place before the dialog is
// constructed and takes its captions.
class SearchHeaders : public ::testing::TestWithParam<HeaderLanguage> {};

// Before the first search the list is its headers alone: each shows its whole caption.
TEST_P(SearchHeaders, ShowWholeBeforeTheFirstSearch) {
    const test::ProgramLanguage language(QString::fromLatin1(GetParam().language));
    // The English row loads no translation, so there is nothing to check for it.
    if (*GetParam().language) ASSERT_TRUE(language.loaded());
    SearchFixture fixture;
    FakeStationHost host;
    StationSearchDialog dialog(fixture.program, host, nullptr, &host.window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QHeaderView* header = dialog.stationList->header();
    const QFontMetrics metrics(header->font());
    // The header keeps a margin on both sides of the caption, hence twice the style's value.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < 3; ++column) {
        const QString caption = dialog.stationList->headerItem()->text(column);
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(caption) + margins)
            << caption.toStdString();
    }
    // Without this check the Spanish row could pass with English captions.
    if (*GetParam().language)
        EXPECT_NE(dialog.stationList->headerItem()->text(0), "Station Name") << "not translated";
}

INSTANTIATE_TEST_SUITE_P(Languages, SearchHeaders,
                         ::testing::Values(HeaderLanguage{"English", ""},
                                           HeaderLanguage{"Spanish", "es"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Tries the button and then Enter. The blanks stay in the box, and the server's empty request list
// shows that nothing was sent.
TEST_F(SearchDialogTest, BlankTextSearchesNothing) {
    Search("   ");
    PressEnter(dialog->searchBox);
    EXPECT_EQ(dialog->statusLabel->text(), "Ready.");
    EXPECT_EQ(dialog->searchBox->text(), "   ");
    EXPECT_TRUE(fixture.Requests().isEmpty());
}

TEST_F(SearchDialogTest, ZipSearchListsTheStationsAndSelectsTheFirst) {
    dialog->searchBox->setText("75201");
    PressEnter(dialog->searchBox);
    ASSERT_EQ(Rows(), 5);
    EXPECT_EQ(dialog->statusLabel->text(), "5 weather station(s) found.");
    EXPECT_EQ(Row(3)->text(0), "Love Field");
    EXPECT_EQ(Row(3)->text(1), "Dallas, TX");
    EXPECT_EQ(Row(1)->text(2), "WeatherBug");
    // QIcon has no equality operator, but copies of one icon share a cache key, which tells the
    // two row icons apart.
    EXPECT_EQ(Row(1)->icon(0).cacheKey(), dialog->rowIcons[0].cacheKey());
    EXPECT_EQ(Row(0)->icon(0).cacheKey(), dialog->rowIcons[1].cacheKey());
    EXPECT_TRUE(Row(0)->isSelected());
    EXPECT_EQ(dialog->searchBox->text(), "75201");
    EXPECT_TRUE(dialog->okButton->isEnabled());
    EXPECT_TRUE(dialog->searchBox->isEnabled() && dialog->searchButton->isEnabled());
    // The timer looks for a station picked on the map. It runs here even though the dialog has no
    // map, because more than one station was found.
    EXPECT_TRUE(dialog->mapSelectionTimer->isActive());
    EXPECT_FALSE(host.combo->isEnabled());  // until the dialog closes
    EXPECT_EQ(dialog->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SearchDialogTest, OneStationStartsNoMapPolling) {
    Search("10001");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(dialog->statusLabel->text(), "1 weather station(s) found.");
    EXPECT_FALSE(dialog->mapSelectionTimer->isActive());
}

TEST_F(SearchDialogTest, OkHandsTheStationToTheOptionsDialog) {
    Search("75201");
    ASSERT_EQ(Rows(), 5);
    // Another entry is already in the combo box, so the new station has to be appended at index 1
    // and selected there.
    host.combo->addItem("Elsewhere" + QString(100, u' ') + "X***1***2***3");
    PressEnter(dialog->stationList);
    EXPECT_EQ(host.combo->count(), 2);
    EXPECT_EQ(host.combo->itemText(1), kLoveFieldEntry);
    EXPECT_EQ(host.combo->currentText(), kLoveFieldEntry);
    EXPECT_EQ(host.selectedStations, QStringList{kLoveFieldEntry});
    EXPECT_TRUE(host.stationsChanged);
    EXPECT_TRUE(host.buttonsEnabled);
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// The known entry is at index 0 while index 1 is current. OK has to find it by its text and move
// to it, leaving the count at 2 instead of adding a duplicate.
TEST_F(SearchDialogTest, OkOnAStationAlreadyListedSelectsIt) {
    host.combo->addItem(kLoveFieldEntry);
    host.combo->addItem("Other");
    host.combo->setCurrentIndex(1);
    Search("75201");
    emit dialog->stationList->itemDoubleClicked(Row(0), 0);
    EXPECT_EQ(host.combo->count(), 2);
    EXPECT_EQ(host.combo->currentIndex(), 0);
}

TEST_F(SearchDialogTest, OkWithoutASelectedRowDoesNothing) {
    Search("75201");
    dialog->stationList->clearSelection();
    dialog->okButton->click();
    EXPECT_EQ(host.combo->count(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(host.stationsChanged);
}

TEST_F(SearchDialogTest, EnterInAnEmptyListDoesNothing) {
    PressEnter(dialog->stationList);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(host.combo->count(), 0);
}

TEST_F(SearchDialogTest, PlaceNameGoesThroughTheChoiceDialog) {
    QStringList offered;
    // Armed before the search, which blocks while the choice dialog is open. The step then runs
    // inside Search(), so the local list it captures by reference is still alive.
    test::WhenModalShown<StationChoiceDialog>([&offered](StationChoiceDialog* choice) {
        for (int i = 0; i < choice->locationList->topLevelItemCount(); ++i)
            offered << choice->locationList->topLevelItem(i)->text(0);
        choice->okButton->click();  // the first row, selected when the dialog opens
    });
    Search("New York");
    EXPECT_EQ(offered, (QStringList{"New York, NY", "New York Mills, MN"}));
    // The first request looks up the place name, with the space encoded as %20; the second fetches
    // the stations for the ZIP code of the chosen row.
    EXPECT_EQ(fixture.Requests(), (QStringList{"&RequestType=501&SearchString=New%20York",
                                               "&requesttype=1&zipcode=10001"}));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0)->text(0), "New York Central Park");
}

// A cancelled choice ends like a search without a match: no rows and OK disabled, but the text
// stays in the box for another try.
TEST_F(SearchDialogTest, CancelledChoiceFindsNothing) {
    test::WhenModalShown<StationChoiceDialog>(
        [](StationChoiceDialog* choice) { choice->cancelButton->click(); });
    Search("Springfield");
    EXPECT_EQ(dialog->statusLabel->text(), "0 weather stations found.");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(dialog->searchBox->text(), "Springfield");
    EXPECT_FALSE(dialog->okButton->isEnabled());
    EXPECT_TRUE(dialog->searchButton->isEnabled());
}

// The search box was disabled while the search ran and lost the focus; whatever came of the
// search, typing goes on there, and the search can be amended. Down goes to the stations.
TEST_F(SearchDialogTest, TheSearchBoxHasTheFocusAndItsTextAfterASearch) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // One search finds nothing and the other finds five stations, so both outcomes have to give
    // the focus and the text back.
    for (const char* text : {"Nowhere", "75201"}) {
        dialog->searchBox->setText(text);
        QTest::keyClick(dialog->searchBox, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog->searchBox) << text;
        EXPECT_EQ(dialog->searchBox->text().toStdString(), text);
    }
    // The text is selected after a search, so the typed digits replace "75201"; otherwise the box
    // would read "7520110001" or similar.
    QTest::keyClicks(QApplication::focusWidget(), "10001");
    EXPECT_EQ(dialog->searchBox->text().toStdString(), "10001") << "typing starts the next search";

    // Typing has not started a search, so the rows of the previous one are still listed for the
    // Down key to enter.
    ASSERT_EQ(Rows(), 5);
    QTest::keyClick(dialog->searchBox, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog->stationList);
    EXPECT_TRUE(Row(0)->isSelected()) << "the list is entered at its selected row";
}

TEST_F(SearchDialogTest, ANewSearchReplacesTheRows) {
    Search("75201");
    ASSERT_EQ(Rows(), 5);
    Search("Nowhere");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(dialog->statusLabel->text(), "0 weather stations found.");
    EXPECT_FALSE(dialog->okButton->isEnabled());
    // Called by hand in place of a timer tick: with no rows left to select, polling must be off
    // afterwards.
    dialog->PollMapSelection();
    EXPECT_FALSE(dialog->mapSelectionTimer->isActive());
}

TEST_F(SearchDialogTest, CloseBoxActsLikeCancel) {
    // Disabled first, so that finding it enabled afterwards proves that closing the dialog did it.
    host.combo->setEnabled(false);
    dialog->close();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_EQ(host.combo->count(), 0);
}

// Runs the same setup against the server's delaying path, which leaves time to act while a request
// is under way.
class SlowServerSearchTest : public SearchDialogTest {
protected:
    SlowServerSearchTest() : SearchDialogTest("/mode/delay") {}
};

TEST_F(SlowServerSearchTest, ClosingDuringARequestStopsTheSearch) {
    // Fires inside the event loop that runs during Search() below. At 300 ms the first request is
    // still waiting for its answer, so the controls are seen in their disabled state and the close
    // interrupts a running search.
    QTimer::singleShot(300, dialog.get(), [this] {
        EXPECT_TRUE(dialog->Searching());
        EXPECT_FALSE(dialog->searchButton->isEnabled());
        EXPECT_FALSE(dialog->searchBox->isEnabled());
        EXPECT_FALSE(host.combo->isEnabled());
        dialog->close();
    });
    Search("New York");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Searching());
    EXPECT_TRUE(host.combo->isEnabled());
    // The search ended without touching the closed dialog again.
    EXPECT_EQ(dialog->statusLabel->text(), "Searching for available locations...");
    EXPECT_EQ(dialog->searchBox->text(), "New York");
    // Only the place name was looked up; the request for stations that would follow was not sent
    // after the close.
    EXPECT_EQ(fixture.Requests().size(), 1);
}

class FailingServerSearchTest : public SearchDialogTest {
protected:
    FailingServerSearchTest() : SearchDialogTest("/mode/status") {}
};

// A server failure has its own status text, distinct from finding no stations, and it must not
// leave the controls disabled.
TEST_F(FailingServerSearchTest, ShowsServerNotFoundAndIsUsableAgain) {
    Search("Dallas, TX");
    EXPECT_EQ(dialog->statusLabel->text(), "Server not found!");
    EXPECT_EQ(dialog->searchBox->text(), "Dallas, TX");
    EXPECT_TRUE(dialog->searchBox->isEnabled());
    EXPECT_TRUE(dialog->cancelButton->isEnabled());
}

}  // namespace
}  // namespace sb
