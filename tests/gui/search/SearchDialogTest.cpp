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

const QString kLoveFieldEntry =
    "Dallas, TX (Dallas Love Field)" + QString(100, u' ') + "DLLPK***75235***32.8471***-96.8518";

class SearchDialogTest : public ::testing::Test {
protected:
    explicit SearchDialogTest(const QString& basePath = {}) : fixture(basePath) {}
    void SetUp() override {
        ASSERT_TRUE(fixture.ready());
        host.window.show();
        dialog =
            std::make_unique<StationSearchDialog>(fixture.program, host, nullptr, &host.window);
        dialog->show();
    }
    void Search(const QString& text) {
        dialog->Text1->setText(text);
        dialog->Command1->click();
    }
    static void PressEnter(QWidget* widget) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }
    int Rows() const { return dialog->StationList->topLevelItemCount(); }
    QTreeWidgetItem* Row(int i) const { return dialog->StationList->topLevelItem(i); }

    SearchFixture fixture;
    FakeStationHost host;
    std::unique_ptr<StationSearchDialog> dialog;
};

TEST_F(SearchDialogTest, OpensEmptyAndReady) {
    EXPECT_EQ(dialog->windowTitle(), "Station Search - Stormbell Alerts");
    EXPECT_EQ(dialog->Label1->text(), "Ready.");
    EXPECT_EQ(dialog->Text1->text(), "");
    EXPECT_FALSE(dialog->Command3->isEnabled());
    const QTreeWidgetItem* header = dialog->StationList->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2)}),
              (QStringList{"Station Name", "Location", "Data Source"}));
    EXPECT_GT(dialog->StationList->columnWidth(1), dialog->StationList->columnWidth(0));
}

struct HeaderLanguage {
    const char* name;
    const char* language;  // "" for the English source texts
};

class SearchHeaders : public ::testing::TestWithParam<HeaderLanguage> {};

// Before the first search the list is its headers alone: each shows its whole caption.
TEST_P(SearchHeaders, ShowWholeBeforeTheFirstSearch) {
    const test::ProgramLanguage language(QString::fromLatin1(GetParam().language));
    if (*GetParam().language) ASSERT_TRUE(language.loaded());
    SearchFixture fixture;
    FakeStationHost host;
    StationSearchDialog dialog(fixture.program, host, nullptr, &host.window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QHeaderView* header = dialog.StationList->header();
    const QFontMetrics metrics(header->font());
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < 3; ++column) {
        const QString caption = dialog.StationList->headerItem()->text(column);
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(caption) + margins)
            << caption.toStdString();
    }
    if (*GetParam().language)
        EXPECT_NE(dialog.StationList->headerItem()->text(0), "Station Name") << "not translated";
}

INSTANTIATE_TEST_SUITE_P(Languages, SearchHeaders,
                         ::testing::Values(HeaderLanguage{"English", ""},
                                           HeaderLanguage{"Spanish", "es"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SearchDialogTest, BlankTextSearchesNothing) {
    Search("   ");
    PressEnter(dialog->Text1);
    EXPECT_EQ(dialog->Label1->text(), "Ready.");
    EXPECT_EQ(dialog->Text1->text(), "   ");
    EXPECT_TRUE(fixture.Requests().isEmpty());
}

TEST_F(SearchDialogTest, ZipSearchListsTheStationsAndSelectsTheFirst) {
    dialog->Text1->setText("75201");
    PressEnter(dialog->Text1);
    ASSERT_EQ(Rows(), 5);
    EXPECT_EQ(dialog->Label1->text(), "5 weather station(s) found.");
    EXPECT_EQ(Row(3)->text(0), "Love Field");
    EXPECT_EQ(Row(3)->text(1), "Dallas, TX");
    EXPECT_EQ(Row(1)->text(2), "WeatherBug");
    EXPECT_EQ(Row(1)->icon(0).cacheKey(), dialog->ImageList1[0].cacheKey());
    EXPECT_EQ(Row(0)->icon(0).cacheKey(), dialog->ImageList1[1].cacheKey());
    EXPECT_TRUE(Row(0)->isSelected());
    EXPECT_EQ(dialog->Text1->text(), "75201");
    EXPECT_TRUE(dialog->Command3->isEnabled());
    EXPECT_TRUE(dialog->Text1->isEnabled() && dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->CityClickedTimer->isActive());
    EXPECT_FALSE(host.combo->isEnabled());  // until the dialog closes
    EXPECT_EQ(dialog->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SearchDialogTest, OneStationStartsNoMapPolling) {
    Search("10001");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(dialog->Label1->text(), "1 weather station(s) found.");
    EXPECT_FALSE(dialog->CityClickedTimer->isActive());
}

TEST_F(SearchDialogTest, OkHandsTheStationToTheOptionsDialog) {
    Search("75201");
    ASSERT_EQ(Rows(), 5);
    host.combo->addItem("Elsewhere" + QString(100, u' ') + "X***1***2***3");
    PressEnter(dialog->StationList);
    EXPECT_EQ(host.combo->count(), 2);
    EXPECT_EQ(host.combo->itemText(1), kLoveFieldEntry);
    EXPECT_EQ(host.combo->currentText(), kLoveFieldEntry);
    EXPECT_EQ(host.cityRequests, QStringList{kLoveFieldEntry});
    EXPECT_TRUE(host.stationsChanged);
    EXPECT_TRUE(host.buttonsEnabled);
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(SearchDialogTest, OkOnAStationAlreadyListedSelectsIt) {
    host.combo->addItem(kLoveFieldEntry);
    host.combo->addItem("Other");
    host.combo->setCurrentIndex(1);
    Search("75201");
    emit dialog->StationList->itemDoubleClicked(Row(0), 0);
    EXPECT_EQ(host.combo->count(), 2);
    EXPECT_EQ(host.combo->currentIndex(), 0);
}

TEST_F(SearchDialogTest, OkWithoutASelectedRowDoesNothing) {
    Search("75201");
    dialog->StationList->clearSelection();
    dialog->Command3->click();
    EXPECT_EQ(host.combo->count(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(host.stationsChanged);
}

TEST_F(SearchDialogTest, EnterInAnEmptyListDoesNothing) {
    PressEnter(dialog->StationList);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(host.combo->count(), 0);
}

TEST_F(SearchDialogTest, PlaceNameGoesThroughTheChoiceDialog) {
    QStringList offered;
    test::WhenModalShown<StationChoiceDialog>([&offered](StationChoiceDialog* choice) {
        for (int i = 0; i < choice->LocationList->topLevelItemCount(); ++i)
            offered << choice->LocationList->topLevelItem(i)->text(0);
        choice->Command3->click();  // the first row, selected when the dialog opens
    });
    Search("New York");
    EXPECT_EQ(offered, (QStringList{"New York, NY", "New York Mills, MN"}));
    EXPECT_EQ(fixture.Requests(), (QStringList{"&RequestType=501&SearchString=New%20York",
                                               "&requesttype=1&zipcode=10001"}));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0)->text(0), "New York Central Park");
}

TEST_F(SearchDialogTest, CancelledChoiceFindsNothing) {
    test::WhenModalShown<StationChoiceDialog>(
        [](StationChoiceDialog* choice) { choice->Command2->click(); });
    Search("Springfield");
    EXPECT_EQ(dialog->Label1->text(), "0 weather stations found.");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(dialog->Text1->text(), "Springfield");
    EXPECT_FALSE(dialog->Command3->isEnabled());
    EXPECT_TRUE(dialog->Command1->isEnabled());
}

// The search box was disabled while the search ran and lost the focus; whatever came of the
// search, typing goes on there, and the search can be amended. Down goes to the stations.
TEST_F(SearchDialogTest, TheSearchBoxHasTheFocusAndItsTextAfterASearch) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    for (const char* text : {"Nowhere", "75201"}) {
        dialog->Text1->setText(text);
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog->Text1) << text;
        EXPECT_EQ(dialog->Text1->text().toStdString(), text);
    }
    QTest::keyClicks(QApplication::focusWidget(), "10001");
    EXPECT_EQ(dialog->Text1->text().toStdString(), "10001") << "typing starts the next search";

    ASSERT_EQ(Rows(), 5);
    QTest::keyClick(dialog->Text1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog->StationList);
    EXPECT_TRUE(Row(0)->isSelected()) << "the list is entered at its selected row";
}

TEST_F(SearchDialogTest, ANewSearchReplacesTheRows) {
    Search("75201");
    ASSERT_EQ(Rows(), 5);
    Search("Nowhere");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(dialog->Label1->text(), "0 weather stations found.");
    EXPECT_FALSE(dialog->Command3->isEnabled());
    dialog->CityClickedTimer_Timer();
    EXPECT_FALSE(dialog->CityClickedTimer->isActive());
}

TEST_F(SearchDialogTest, CloseBoxActsLikeCancel) {
    host.combo->setEnabled(false);
    dialog->close();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(host.combo->isEnabled());
    EXPECT_EQ(host.combo->count(), 0);
}

class SlowServerSearchTest : public SearchDialogTest {
protected:
    SlowServerSearchTest() : SearchDialogTest("/mode/delay") {}
};

TEST_F(SlowServerSearchTest, ClosingDuringARequestStopsTheSearch) {
    QTimer::singleShot(300, dialog.get(), [this] {
        EXPECT_TRUE(dialog->Searching());
        EXPECT_FALSE(dialog->Command1->isEnabled());
        EXPECT_FALSE(dialog->Text1->isEnabled());
        EXPECT_FALSE(host.combo->isEnabled());
        dialog->close();
    });
    Search("New York");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Searching());
    EXPECT_TRUE(host.combo->isEnabled());
    // The search ended without touching the closed dialog again.
    EXPECT_EQ(dialog->Label1->text(), "Searching for available locations...");
    EXPECT_EQ(dialog->Text1->text(), "New York");
    EXPECT_EQ(fixture.Requests().size(), 1);
}

class FailingServerSearchTest : public SearchDialogTest {
protected:
    FailingServerSearchTest() : SearchDialogTest("/mode/status") {}
};

TEST_F(FailingServerSearchTest, ShowsServerNotFoundAndIsUsableAgain) {
    Search("Dallas, TX");
    EXPECT_EQ(dialog->Label1->text(), "Server not found!");
    EXPECT_EQ(dialog->Text1->text(), "Dallas, TX");
    EXPECT_TRUE(dialog->Text1->isEnabled());
    EXPECT_TRUE(dialog->Command2->isEnabled());
}

}  // namespace
}  // namespace sb
