/*
 * Exercises the weather station list of the options dialog, from the station file through the
 * combo box and back to the file. A test writes the file, lets the fixture open the dialog on
 * first use, edits through buttons or through the search host interface, and then applies. The
 * checks compare the combo's items, the rewritten file, the in-memory stations and the hooks for
 * the menu and the alert pass. Prompt answers and the closing of modal windows must be queued
 * before the click that needs them.
 */
#include <QPushButton>

#include "OptionsFixture.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "support/TestFiles.h"

using namespace sb;
using namespace sb::test;

namespace {

class StationsPageTest : public OptionsFixture {
protected:
    // Opens the dialog on the first call and returns the same page afterwards. A test must
    // therefore write its station file before it first calls this, Items() or one of the button
    // helpers, or the list is loaded without it.
    StationsPage& Page() {
        if (!dialog) {
            Store("LastOption", "Stations");
            Open();
        }
        return *dialog->stationsPage;
    }
    // Returns the complete item texts, hidden fields included, so the results can be compared
    // directly with Entry() values and with lines of the station file.
    QStringList Items() {
        QStringList items;
        for (int i = 0; i < Page().stationCombo->count(); ++i)
            items << Page().stationCombo->itemText(i);
        return items;
    }
    bool ButtonsEnabled() {
        return Page().editStationButton->isEnabled() && Page().removeStationButton->isEnabled() &&
               Page().removeAllStationsButton->isEnabled();
    }
    // This is not the negation of ButtonsEnabled(): with one button on and two off both helpers
    // return false, so a mixed state fails whichever one a test expects.
    bool ButtonsDisabled() {
        return !Page().editStationButton->isEnabled() && !Page().removeStationButton->isEnabled() &&
               !Page().removeAllStationsButton->isEnabled();
    }
    int rebuilds = 0;
    // The hook counts menu rebuilds, which lets a test prove that one Apply causes exactly one.
    void SetUp() override {
        p.hooks.rebuildStationMenu = [this] { ++rebuilds; };
    }
};

TEST_F(StationsPageTest, ListsStationsSortedWithoutCaseAndWritesThemBackInThatOrder) {
    WriteStationFile({Entry("charlie"), Entry("Alpha"), Entry("bravo")});
    EXPECT_EQ(Items(), QStringList({Entry("Alpha"), Entry("bravo"), Entry("charlie")}));
    EXPECT_EQ(Page().stationCombo->currentIndex(), 0);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_TRUE(Page().addStationButton->isEnabled());
    // Has to come before the click, because the click does not return until the modal search
    // window is closed.
    CloseNextModal();
    Click(Page().addStationButton);  // a search that ends without a station still counts
    ASSERT_TRUE(dialog->applyButton->isEnabled());
    Click(dialog->applyButton);
    // The file was written as charlie, Alpha, bravo, so this order proves that Apply rewrote it
    // from the sorted list.
    EXPECT_EQ(StationFileLines(), QStringList({Entry("Alpha"), Entry("bravo"), Entry("charlie")}));
    EXPECT_EQ(p.stations.count, 3);
    EXPECT_EQ(p.stations.entries.first(), Entry("Alpha"));
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(StationsPageTest, NoStationFileGivesAnEmptyListWithTheButtonsOff) {
    // No station file is written here, so the first Items() call opens the dialog without one.
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_TRUE(ButtonsDisabled());
    EXPECT_TRUE(Page().addStationButton->isEnabled());
}

TEST_F(StationsPageTest, RenameKeepsTheHiddenFieldsAndTrimsTheAnswer) {
    WriteStationFile({Entry("Dallas, TX (Love Field)"), Entry("Austin, TX", "78701")});
    Pick(Page().stationCombo, Entry("Dallas, TX (Love Field)"));
    // The blanks around the answer must be gone from the saved entry, while the part of the entry
    // the user never sees stays as it was.
    t.prompts.SetNextInput("  Home  ");
    Click(Page().editStationButton);
    ASSERT_EQ(t.prompts.inputPrompts,
              QStringList{"Edit the weather station below and press \"OK\" to save your changes."});
    EXPECT_EQ(Items(), QStringList({Entry("Austin, TX", "78701"), Entry("Home")}));
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Click(dialog->applyButton);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("Austin, TX", "78701"), Entry("Home")}));
}

// A rename replaces the entry where it stands and does not sort again. Zulu would otherwise move
// behind Delta; here it keeps index 0 in the list, after Apply, in the file and in the loaded
// stations.
TEST_F(StationsPageTest, RenamedFirstStationStaysFirstInTheListAndTheFile) {
    WriteStationFile({Entry("Alpha"), Entry("Bravo"), Entry("Delta")});
    t.prompts.SetNextInput("Zulu");
    Click(Page().editStationButton);
    const QStringList renamed = {Entry("Zulu"), Entry("Bravo"), Entry("Delta")};
    EXPECT_EQ(Items(), renamed);
    Click(dialog->applyButton);
    EXPECT_EQ(Items(), renamed);
    EXPECT_EQ(StationFileLines(), renamed);
    EXPECT_EQ(p.stations.entries.first(), Entry("Zulu"));
}

// The list starts as Zulu, Bravo, Delta, which is no longer in order. Sorting it afresh would move
// Zulu to the end, and inserting before the first larger name would put Charlie in front of Zulu.
// The expected result places Charlie between Bravo and Delta and leaves the others in their
// relative order.
TEST_F(StationsPageTest, AStationAddedAfterARenameGoesToItsPlaceAndMovesNoOther) {
    WriteStationFile({Entry("Alpha"), Entry("Bravo"), Entry("Delta")});
    t.prompts.SetNextInput("Zulu");
    Click(Page().editStationButton);
    StationSearchHost& host = *dialog;
    host.StationCombo()->addItem(Entry("Charlie"));
    host.SelectStation(Entry("Charlie"));
    // Lets queued events run before the list is read, since the new item was appended at the end
    // and still has to reach its place.
    QCoreApplication::processEvents();
    const QStringList expected = {Entry("Zulu"), Entry("Bravo"), Entry("Charlie"), Entry("Delta")};
    EXPECT_EQ(Items(), expected);
    EXPECT_EQ(Page().stationCombo->currentText(), Entry("Charlie"));
    Click(dialog->applyButton);
    EXPECT_EQ(StationFileLines(), expected);
}

struct EmptyAnswer {
    const char* name;
    // nullopt stands for a cancelled prompt, while an empty or blank string is an answer that was
    // confirmed without a name.
    std::optional<QString> answer;
};

class RenameRefused : public StationsPageTest, public ::testing::WithParamInterface<EmptyAnswer> {};

TEST_P(RenameRefused, ChangesNothing) {
    WriteStationFile({Entry("Dallas")});
    t.prompts.SetNextInput(GetParam().answer);
    Click(Page().editStationButton);
    EXPECT_EQ(Items(), QStringList{Entry("Dallas")});
    EXPECT_FALSE(dialog->applyButton->isEnabled());
}

// The last argument names each case after its row, giving for example
// Answers/RenameRefused.ChangesNothing/Cleared. Names must be unique and free of spaces for
// GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(Answers, RenameRefused,
                         ::testing::Values(EmptyAnswer{"Cancel", std::nullopt},
                                           EmptyAnswer{"Cleared", QString()},
                                           EmptyAnswer{"OnlyBlanks", QString("   ")}),
                         [](const auto& row) { return std::string(row.param.name); });

// The line lacks the hidden fields a rename would have to keep, so the click must return before
// asking. The queued answer stays unused, which the empty prompt list shows.
TEST_F(StationsPageTest, RenameOfAnEntryWithoutHiddenFieldsDoesNothing) {
    WriteStationFile({"hand-edited line"});
    t.prompts.SetNextInput("New");
    Click(Page().editStationButton);
    EXPECT_TRUE(t.prompts.inputPrompts.isEmpty());
    EXPECT_EQ(Items(), QStringList{"hand-edited line"});
}

TEST_F(StationsPageTest, RemovingTheOnlyStationAsksThenEmptiesTheFile) {
    WriteStationFile({Entry("Dallas")});
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeStationButton);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    // The question shows the display text Dallas and not the full entry with its hidden fields.
    EXPECT_EQ(t.prompts.shown[0].text, "Are you sure you want to remove ''Dallas''?");
    EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::None);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_TRUE(ButtonsDisabled());
    Click(dialog->applyButton);
    EXPECT_TRUE(StationFileLines().isEmpty());
    EXPECT_EQ(p.stations.count, 0);
}

// C is picked, at index 2, so finding index 0 afterwards shows that the selection was reset and
// not just left where it was.
TEST_F(StationsPageTest, RemovingOneOfSeveralSelectsTheFirst) {
    WriteStationFile({Entry("A"), Entry("B"), Entry("C")});
    Pick(Page().stationCombo, Entry("C"));
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeStationButton);
    EXPECT_EQ(Items(), QStringList({Entry("A"), Entry("B")}));
    EXPECT_EQ(Page().stationCombo->currentIndex(), 0);
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(StationsPageTest, RemovalsAnsweredNoChangeNothing) {
    WriteStationFile({Entry("A"), Entry("B")});
    Click(Page().removeStationButton);  // the fake answers No
    Click(Page().removeAllStationsButton);
    // Both questions must have been asked; without this check, buttons that did nothing at all
    // would pass the test too.
    ASSERT_EQ(t.prompts.shown.size(), 2);
    EXPECT_EQ(t.prompts.shown[1].text,
              "Are you sure you want to remove all saved weather stations?");
    EXPECT_EQ(Items().size(), 2);
    EXPECT_FALSE(dialog->applyButton->isEnabled());
}

TEST_F(StationsPageTest, RemoveAllEmptiesTheListAndTheFileOnApply) {
    WriteStationFile({Entry("A"), Entry("B")});
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeAllStationsButton);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_TRUE(ButtonsDisabled());
    // OK has to save just as Apply does; the removal reaches the file through this click.
    Click(dialog->okButton);
    EXPECT_TRUE(StationFileLines().isEmpty());
}

// Follows the calls a search makes on its host: add an item, select it, report the change, enable
// the buttons. By character code "Bravo" comes before "alpha", since capitals precede small
// letters, so the expected order also proves that sorting ignores case.
TEST_F(StationsPageTest, EntriesTheSearchAddsAreSortedAndSelectable) {
    WriteStationFile({Entry("Bravo")});
    Page();
    StationSearchHost& host = *dialog;
    host.StationCombo()->addItem(Entry("alpha"));
    host.SelectStation(Entry("alpha"));
    host.SetStationsChanged(true);
    host.EnableStationButtons();
    QCoreApplication::processEvents();
    EXPECT_EQ(Items(), QStringList({Entry("alpha"), Entry("Bravo")}));
    EXPECT_EQ(Page().stationCombo->currentText(), Entry("alpha"));
    // Sorting ignores case but selecting does not: ALPHA matches no item, and the current
    // selection must stay.
    host.SelectStation(Entry("ALPHA"));  // exact text only
    EXPECT_EQ(Page().stationCombo->currentText(), Entry("alpha"));
    CloseNextModal();
    Click(Page().addStationButton);
    Click(dialog->applyButton);
    EXPECT_EQ(StationFileLines(), QStringList({Entry("alpha"), Entry("Bravo")}));
}

// Records the showErrors flag of each alert pass that saving starts. A rename adds nothing to the
// list; the added Austin gives one false, and its removal gives a second. The pass is started from
// the event loop after the click, hence the processEvents() calls before the counts are checked.
TEST_F(StationsPageTest, SavingAnAddedOrRemovedStationStartsAQuietPass) {
    QList<bool> passes;
    p.hooks.retrieveAlerts = [&](bool showErrors) { passes << showErrors; };
    WriteStationFile({Entry("Dallas")});
    t.prompts.SetNextInput("Home");
    Click(Page().editStationButton);
    Click(dialog->applyButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(passes.isEmpty()) << "a rename brings no new station";

    StationSearchHost& host = *dialog;
    host.StationCombo()->addItem(Entry("Austin", "78701"));
    host.SelectStation(Entry("Austin", "78701"));
    CloseNextModal();
    Click(Page().addStationButton);  // the search that added it
    Click(dialog->applyButton);
    EXPECT_TRUE(passes.isEmpty()) << "not inside the click";
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, QList<bool>{false});

    Pick(Page().stationCombo, Entry("Austin", "78701"));
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeStationButton);
    Click(dialog->okButton);  // OK
    QCoreApplication::processEvents();
    EXPECT_EQ(passes, (QList<bool>{false, false}));
}

TEST_F(StationsPageTest, AStationFileThatCannotBeWrittenIsSaid) {
    WriteStationFile({Entry("Dallas")});
    Page();
    // A folder inside a file: no one, root included, can write there.
    test::WriteAll(root + "/not-a-folder", "x");
    // Changed after the page has loaded, so reading the stations succeeds and the later save is
    // what fails.
    p.userFiles.userFolder = root + "/not-a-folder/user";
    t.prompts.SetNextInput("Home");
    Click(Page().editStationButton);
    Click(dialog->applyButton);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    // Compares just the start of the message, up to the folder; the rest of the path is left open
    // and printed on failure.
    EXPECT_TRUE(t.prompts.shown[0].text.startsWith(
        "Stormbell Alerts could not save the weather stations in:\n" + root + "/not-a-folder/"))
        << t.prompts.shown[0].text.toStdString();
    EXPECT_EQ(t.prompts.shown[0].icon, PromptIcon::Warning);
}

TEST_F(StationsPageTest, TheBoxDrawsOnlyTheDisplayText) {
    WriteStationFile({Entry("Dallas, TX (Love Field)")});
    // The item text carries hidden fields, so the drawing is compared pixel by pixel with an
    // ordinary box that never had them.
    StationComboBox* combo = Page().stationCombo;
    // A plain box of the same size holding just the display text must look the same.
    // It sits in the same window, so both are drawn with the same palette.
    QComboBox plain(combo->parentWidget());
    plain.addItem("Dallas, TX (Love Field)");
    plain.setGeometry(QRect(QPoint(0, 0), combo->size()));
    plain.show();
    // Moves the focus to a button, so that neither box draws a focus mark that the other lacks.
    Page().addStationButton->setFocus();
    EXPECT_EQ(combo->grab().toImage(), plain.grab().toImage());
}

}  // namespace
