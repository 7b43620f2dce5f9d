/*
 * Drives the word filter and the severity and event filter of the Options dialog through their
 * widgets, then compares what the page shows with what the settings hold. The dialog opens at the
 * first use of Page(), which the other page helpers go through, so stored values and alerts have
 * to be written before that. Word and event lists are each stored as one text with "|||||" between
 * the entries. Stored results are read back after a click on Apply or OK. Removing words asks a
 * question, and the answer has to be queued before the click that raises it.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "OptionsFixture.h"
#include "alerts/StoredAlerts.h"
#include "options/AlertFiltersPage.h"

using namespace sb;
using namespace sb::test;

namespace {

class AlertFiltersPageTest : public OptionsFixture {
protected:
    // Opens the dialog when there is none and otherwise returns the page of the open one, so a
    // Store() after the first call comes too late for what the page loaded. LastOption is written
    // first to bring the dialog up on this page, as no tab is picked here.
    AlertFiltersPage& Page() {
        if (!dialog) {
            Store("LastOption", "AlertFilters");
            Open();
        }
        return *dialog->alertFiltersPage;
    }
    // Returns the rows as displayed, quotes included: the stored word hail reads "hail" with its
    // quotes.
    QStringList Items() {
        QStringList items;
        for (int i = 0; i < Page().filterWordList->count(); ++i)
            items << Page().filterWordList->item(i)->text();
        return items;
    }
    void Add(const QString& text) {
        TypeInto(Page().filterWordEdit, text);
        Click(Page().addWordButton);
    }
    // Ctrl toggles one row and leaves the rest of the selection alone, so several calls build up a
    // selection. The click goes to the viewport because visualItemRect gives its coordinates
    // there.
    void CtrlClickRow(int row) {
        QListWidget* list = Page().filterWordList;
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
    }
};

TEST_F(AlertFiltersPageTest, StoredWordsAreListedInQuotesWithIgnoreByDefault) {
    Store("AlertFilters", "tornado|||||flood warning");
    EXPECT_EQ(Items(), QStringList({"\"tornado\"", "\"flood warning\""}));
    EXPECT_EQ(Page().filterWordList->currentRow(), 0);
    EXPECT_TRUE(Page().removeWordsButton->isEnabled());
    EXPECT_TRUE(Page().ignoreWordsRadio->isChecked());
    EXPECT_EQ(Page().showWordsRadio->objectName(), "showWordsRadio");
}

// Outer blanks go and inner quotes are dropped, so say "when" becomes say when. The second hail
// adds no row, but Hail does, because words are compared with regard to case.
TEST_F(AlertFiltersPageTest, AddTrimsDropsQuotesAndKeepsOneOfEachWord) {
    EXPECT_FALSE(Page().removeWordsButton->isEnabled());
    Add("   hail  ");
    EXPECT_EQ(Page().filterWordEdit->text(), "");
    EXPECT_TRUE(dialog->applyButton->isEnabled());
    Add("say \"when\"");
    Add("hail");
    Add("Hail");
    EXPECT_EQ(Items(), QStringList({"\"hail\"", "\"say when\"", "\"Hail\""}));
    EXPECT_TRUE(Page().removeWordsButton->isEnabled());
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("AlertFilters"), "hail|||||say when|||||Hail");
    EXPECT_EQ(IniValue("ShowFilteredWords"), "False");
}

// Blanks trim to nothing. Apply staying disabled shows that the click did not count as a change.
TEST_F(AlertFiltersPageTest, BlankTextAddsNothingAndRecordsNoChange) {
    Add("    ");
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_FALSE(dialog->applyButton->isEnabled());
}

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class EnterInTheWordBox : public AlertFiltersPageTest,
                          public ::testing::WithParamInterface<EnterKey> {};

// In a dialog Return and Enter normally press the default button, which here would close the
// window with the word not yet added. The word box has to use the key itself, yet leave OK as the
// default.
TEST_P(EnterInTheWordBox, AddsTheWordAndKeepsTheDialogOpen) {
    TypeInto(Page().filterWordEdit, "hail");
    QTest::keyClick(Page().filterWordEdit, GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Items(), QStringList{"\"hail\""});
    EXPECT_EQ(Page().filterWordEdit->text(), "");
    EXPECT_TRUE(dialog->okButton->isDefault()) << "OK stays the default button";
    Click(dialog->okButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(IniValue("AlertFilters"), "hail");
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterInTheWordBox,
                         ::testing::Values(EnterKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           EnterKey{"KeypadEnter", Qt::Key_Enter,
                                                    Qt::KeypadModifier}),
                         [](const auto& row) { return std::string(row.param.name); });

struct WordWithoutLetters {
    const char* name;
    const char* typed;
};

class WordRefused : public AlertFiltersPageTest,
                    public ::testing::WithParamInterface<WordWithoutLetters> {};

// Unlike plain blanks, these texts are refused with a message, as no letter or digit is left in
// them. The text stays in the box, which is why it is cleared before the next word is typed.
TEST_P(WordRefused, SaysWhyAndAddsNothing) {
    Add(GetParam().typed);
    ASSERT_EQ(t.prompts.shown.size(), 1);
    EXPECT_EQ(t.prompts.shown[0].text, "A filter word must contain at least one letter or digit.");
    EXPECT_EQ(t.prompts.shown[0].buttons, PromptButtons::Ok);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_FALSE(Page().removeWordsButton->isEnabled());
    EXPECT_FALSE(dialog->applyButton->isEnabled());
    EXPECT_EQ(Page().filterWordEdit->text(), QString(GetParam().typed).trimmed())
        << "left to correct";
    Page().filterWordEdit->clear();
    Add("flood");  // a real word still goes in
    EXPECT_EQ(Items(), QStringList{"\"flood\""});
    EXPECT_EQ(t.prompts.shown.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Typed, WordRefused,
                         ::testing::Values(WordWithoutLetters{"OnlyAQuote", "\""},
                                           WordWithoutLetters{"QuotedBlanks", "\"   \""},
                                           WordWithoutLetters{"EmptyQuotes", "\"\""},
                                           WordWithoutLetters{"Punctuation", "-- !"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AlertFiltersPageTest, RemovingEveryWordStoresEmptyText) {
    Store("AlertFilters", "a|||||b");
    Page().filterWordList->selectAll();
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeWordsButton);
    EXPECT_EQ(t.prompts.shown.at(0).text,
              "Are you sure you want to remove the selected word(s)/phrase(s)?");
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_FALSE(Page().removeWordsButton->isEnabled());
    Click(dialog->applyButton);
    // The key must still be written, with an empty value, rather than vanish from the file.
    // IniOptions is searched with the name in capitals.
    EXPECT_TRUE(IniOptions().contains("ALERTFILTERS"));
    EXPECT_EQ(IniValue("AlertFilters"), "");
}

TEST_F(AlertFiltersPageTest, RemovalAnsweredNoKeepsEverything) {
    Store("AlertFilters", "a|||||b");
    // No answer is queued, so this relies on the fake prompt not answering Yes by itself. The
    // first row is current from the start, which is why the button can be clicked without
    // selecting anything.
    Click(Page().removeWordsButton);
    EXPECT_EQ(Items().size(), 2);
    EXPECT_FALSE(dialog->applyButton->isEnabled());
}

// "hail|||||" splits into hail and an empty word, and joining the two gives the same text again.
// The radio button is clicked to have a change that Apply can store.
TEST_F(AlertFiltersPageTest, ATrailingSeparatorSurvivesAsAnEmptyWord) {
    Store("AlertFilters", "hail|||||");
    EXPECT_EQ(Items(), QStringList({"\"hail\"", "\"\""}));
    Click(Page().showWordsRadio);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("AlertFilters"), "hail|||||");
    EXPECT_EQ(IniValue("ShowFilteredWords"), "True");
}

// The field selected is a row of the shortened list. The cases fit one rule: the remaining word
// that stood just above the lowest removed row, or row 0 if there is none. Removing rows 1 and 3
// of a, b, c, d leaves a, c, and c, which stood above row 3, is now row 1.
struct RemovalCase {
    const char* name;
    QList<int> removed;
    QStringList left;
    int selected;
};

class Removal : public AlertFiltersPageTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, SelectsTheRowTheRuleNames) {
    Store("AlertFilters", "a|||||b|||||c|||||d");
    // The list opens with its first row selected, so a Ctrl+click on row 0 would otherwise
    // deselect it, and the other cases would remove one word too many.
    Page().filterWordList->clearSelection();
    for (int row : GetParam().removed) CtrlClickRow(row);
    t.prompts.SetNextAnswer(PromptAnswer::Yes);
    Click(Page().removeWordsButton);
    EXPECT_EQ(Items(), GetParam().left);
    EXPECT_EQ(Page().filterWordList->currentRow(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Removal,
    ::testing::Values(RemovalCase{"First", {0}, {"\"b\"", "\"c\"", "\"d\""}, 0},
                      RemovalCase{"Third", {2}, {"\"a\"", "\"b\"", "\"d\""}, 1},
                      RemovalCase{"SecondAndFourth", {1, 3}, {"\"a\"", "\"c\""}, 1},
                      RemovalCase{"FirstAndThird", {0, 2}, {"\"b\"", "\"d\""}, 0},
                      RemovalCase{"Last", {3}, {"\"a\"", "\"b\"", "\"c\""}, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// The severity and event filter: what is shown, what Apply stores.
class KindFilterPage : public AlertFiltersPageTest {
protected:
    // A checked row is a hidden event, so Qt::Checked lists what is filtered out. The names come
    // in list order.
    QStringList EventRows(Qt::CheckState state) {
        QStringList rows;
        QListWidget* list = Page().hiddenEventsList;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == state) rows << list->item(i)->text();
        return rows;
    }
    void ToggleEvent(const QString& name) {
        QListWidget* list = Page().hiddenEventsList;
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // Scrolling has to come before the rectangle is read, since visualItemRect depends on the
        // scroll position and a click outside the viewport would miss the row.
        list->scrollToItem(found[0]);
        const QRect box = list->visualItemRect(found[0]);
        // The check box sits at the row's start.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(box.left() + box.height() / 2, box.center().y()));
    }
    // Here n is both the number of the alert and the new total, so calls have to run 1, 2 and so
    // on, and before the page is opened.
    void StoreAlertWithEvent(int n, const QString& event) {
        StoredAlert alert{"body", "title", "75201", "id" + QString::number(n), {}};
        alert.extras[size_t(AlertExtra::Event)] = event;
        WriteStoredAlert(p.settings, n, alert);
        WriteStoredAlertCount(p.settings, n);
    }
};

TEST_F(KindFilterPage, NothingStoredShowsEveryAlertAndHidesNothing) {
    EXPECT_EQ(Page().minimumSeverityCombo->currentText(), "Minor");
    EXPECT_EQ(Page().minimumSeverityCombo->count(), 4);
    EXPECT_EQ(EventRows(Qt::Checked), QStringList());
    // The shipped list is there in full.
    EXPECT_EQ(EventRows(Qt::Unchecked), ShippedEventNames());
    // Guards the comparison above, which would also pass if both lists were empty.
    EXPECT_GT(ShippedEventNames().size(), 100);
    EXPECT_TRUE(ShippedEventNames().contains("Tornado Warning"));
}

// The two stored alerts give rows 0 and 1. The hidden name "flood advisory" matches the first of
// them despite its small letters, so it checks that row instead of adding one, and "Hand-Written
// Event" takes row 2. The shipped list does not repeat Flood Advisory either.
TEST_F(KindFilterPage, SeenEventsComeFirstThenHiddenOnesThenTheShippedList) {
    StoreAlertWithEvent(1, "Flood Advisory");
    StoreAlertWithEvent(2, "Local Odd Event");
    Store("HiddenEvents", "Hand-Written Event|||||flood advisory");
    QListWidget* list = Page().hiddenEventsList;
    ASSERT_GT(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Flood Advisory");
    EXPECT_EQ(list->item(1)->text(), "Local Odd Event");
    EXPECT_EQ(list->item(2)->text(), "Hand-Written Event");
    EXPECT_EQ(list->findItems("Flood Advisory", Qt::MatchExactly).size(), 1);
    EXPECT_EQ(EventRows(Qt::Checked), (QStringList{"Flood Advisory", "Hand-Written Event"}));
}

// Wind Advisory is clicked first but stored second, so the stored order is not that of the clicks.
// Reopening the page then shows that the stored values are read back, and unchecking one name
// leaves the other.
TEST_F(KindFilterPage, ApplyStoresTheEnglishWordAndTheCheckedNames) {
    Pick(Page().minimumSeverityCombo, "Moderate");
    ToggleEvent("Wind Advisory");
    ToggleEvent("Flood Advisory");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("MinimumSeverity"), "Moderate");
    EXPECT_EQ(IniValue("HiddenEvents"), "Flood Advisory|||||Wind Advisory");
    Close();
    Page();
    EXPECT_EQ(Page().minimumSeverityCombo->currentText(), "Moderate");
    ToggleEvent("Flood Advisory");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("HiddenEvents"), "Wind Advisory");
}

// An unknown severity falls back to Minor. The separators at both ends would yield empty names,
// which are dropped here, while the word filter keeps them. The 10,000 names match no known event
// and still have to come through Apply in their order, with the new one after them.
TEST_F(KindFilterPage, OddStoredValuesShowEverythingAndLoseNoName) {
    Store("MinimumSeverity", "Loudest");
    QStringList many;
    for (int i = 0; i < 10'000; ++i) many << "Made-up Event " + QString::number(i);
    Store("HiddenEvents", "|||||" + many.join("|||||") + "|||||");
    EXPECT_EQ(Page().minimumSeverityCombo->currentText(), "Minor");
    EXPECT_EQ(EventRows(Qt::Checked), many);
    ToggleEvent("Tornado Watch");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("HiddenEvents"), (many + QStringList{"Tornado Watch"}).join("|||||"));
}

// A feed's event holding the separator cannot be stored as one name, so it is not offered.
TEST_F(KindFilterPage, AnEventHoldingTheSeparatorIsNotOffered) {
    StoreAlertWithEvent(1, "Odd|||||Event");
    // Searching for a part of the name finds the whole event as well as a piece of it: split at
    // the separator it would give "Odd" and "Event".
    EXPECT_TRUE(Page().hiddenEventsList->findItems("Odd", Qt::MatchContains).isEmpty());
}

}  // namespace
