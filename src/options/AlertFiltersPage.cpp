/*
 * Edits the list of filter words and the choice between ignoring and showing the alerts that
 * contain them. Load fills the list and the radio buttons from the settings, Command9_Click and
 * Command10_Click change only the list, and Save writes both back, so an edit reaches the settings
 * only through Save. Words carry quotation marks in List2 but not in the settings; Quoted and
 * Unquoted convert between the two.
 */
#include "options/AlertFiltersPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "alerts/AlertFilter.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

// Joins the words into one settings value: hail and flood are stored as hail|||||flood. Changing
// it would leave lists that are already saved unsplit.
const QString kWordSeparator = QStringLiteral("|||||");

QString Quoted(const QString& word) { return u'"' + word + u'"'; }

// Takes out every quotation mark, not just the outer pair, so a word typed with its own quotes is
// still listed with a single pair.
QString Unquoted(QString item) { return item.remove(u'"'); }

}  // namespace

// The comparison is case-sensitive and covers the quotation marks, so callers pass text that is
// already quoted; "Hail" and "hail" can both be listed.
void AddListItemIfNew(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return;
    list->addItem(text);
}

// With only row 3 selected, keep becomes 2, the row above it. With rows 1 and 3 of four selected,
// row 1 leaves keep at 0, row 3 has by then moved up to 2, and keep ends as 1.
int RowToSelectAfterRemoval(const QList<bool>& selected) {
    // Walks the rows as they shift up; keep = 0 also stands for "not yet decided", so a
    // removal starting at the second row lets a later removed row decide.
    QList<bool> rows = selected;
    int i = 0;
    int keep = 0;
    // Rows before i are all unselected, so any true that remains lies at i or later and at(i)
    // stays in range.
    while (rows.contains(true)) {
        if (rows.at(i)) {
            rows.removeAt(i);
            --i;
            if (keep == 0) keep = i;
        }
        ++i;
    }
    // Removing row 0 sets keep to -1, which also stops later rows from deciding; row 0 is then
    // selected.
    return keep < 0 ? 0 : keep;
}

AlertFiltersPage::AlertFiltersPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(program, state, parent) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Alert Filters"));
    Option6[0] =
        new QRadioButton(tr("&Ignore alerts that include the following words/phrases"), this);
    Option6[1] =
        new QRadioButton(tr("&Show alerts that include the following words/phrases"), this);
    Option6[0]->setObjectName("Option6(0)");
    Option6[1]->setObjectName("Option6(1)");
    layout->addWidget(Option6[0]);
    layout->addWidget(Option6[1]);
    QLabel* wordLabel = pagelayout::AddNote(layout, tr("&Type a word or phrase, and click Add."));
    auto* addRow = new QHBoxLayout;
    Text3 = new QLineEdit(this);
    Text3->setObjectName("Text3");
    wordLabel->setBuddy(Text3);
    Command9 = new QPushButton(tr("&Add"), this);
    Command9->setObjectName("Command9");
    addRow->addWidget(Text3, 1);
    addRow->addWidget(Command9);
    layout->addLayout(addRow);
    auto* listRow = new QHBoxLayout;
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    List2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Nothing on the page names the list; its items are the words themselves.
    List2->setAccessibleName(tr("Words and phrases"));
    List2->setAccessibleDescription(tr("The words and phrases the alerts are filtered by"));
    Command10 = new QPushButton(tr("&Remove"), this);
    Command10->setObjectName("Command10");
    Command10->setEnabled(false);
    listRow->addWidget(List2, 1);
    listRow->addWidget(Command10, 0, Qt::AlignTop);
    layout->addLayout(listRow, 1);

    // Unlike toggled, clicked stays silent when Load calls setChecked, so filling the page reports
    // no edit.
    for (QRadioButton* option : Option6)
        connect(option, &QRadioButton::clicked, this, &AlertFiltersPage::Changed);
    connect(Command9, &QPushButton::clicked, this, &AlertFiltersPage::Command9_Click);
    connect(Text3, &QLineEdit::returnPressed, this, &AlertFiltersPage::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &AlertFiltersPage::Command10_Click);
}

void AlertFiltersPage::Load() {
    const QString words = IniOpenSave::ReadSetting(program_.settings, keys::kAlertFilters);
    // Splitting an empty string would give one empty word, listed as a bare pair of quotes.
    if (!words.isEmpty()) {
        List2->setUpdatesEnabled(false);
        for (const QString& word : words.split(kWordSeparator)) List2->addItem(Quoted(word));
        List2->setCurrentRow(0);
        Command10->setEnabled(true);
        List2->setUpdatesEnabled(true);
    }
    const bool show =
        IniOpenSave::ReadSetting(program_.settings, keys::kShowFilteredWords) == "True";
    Option6[show ? 1 : 0]->setChecked(true);
}

void AlertFiltersPage::Command9_Click() {
    Text3->setText(Text3->text().trimmed());
    if (Text3->text().isEmpty()) return;
    const QString word = Unquoted(Text3->text());
    // The word is tested without quotation marks, as it will be stored; a refused one stays in
    // Text3 to be corrected.
    if (!IsUsableFilterWord(word)) {
        program_.seams.prompts->MessageBox(tr(qUtf8Printable(kFilterWordNeedsLetterOrDigit)),
                                           PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    emit Changed();
    AddListItemIfNew(List2, Quoted(word));
    Text3->clear();
    if (List2->count() > 0) Command10->setEnabled(true);
}

void AlertFiltersPage::Command10_Click() {
    if (program_.seams.prompts->MessageBox(tr(qUtf8Printable(kRemoveWordsQuestion)),
                                           PromptButtons::YesNo,
                                           PromptIcon::None) != PromptAnswer::Yes)
        return;
    emit Changed();
    QList<bool> selected;
    // Copied before anything is removed, because both the row choice and the removal work from the
    // original row numbers.
    for (int i = 0; i < List2->count(); ++i) selected << List2->item(i)->isSelected();
    const int keep = RowToSelectAfterRemoval(selected);
    // Going from the bottom up keeps the numbers of the rows still to be visited in step with
    // selected. takeItem gives up ownership, so the item is deleted here.
    for (int i = List2->count() - 1; i >= 0; --i)
        if (selected.at(i)) delete List2->takeItem(i);
    if (List2->count() > 0)
        List2->setCurrentRow(qMin(keep, List2->count() - 1));
    else
        Command10->setEnabled(false);
}

// An emptied list is written as an empty string, which Load reads as no words.
void AlertFiltersPage::Save() {
    QStringList words;
    for (int i = 0; i < List2->count(); ++i) words << Unquoted(List2->item(i)->text());
    IniOpenSave::WriteSetting(program_.settings, keys::kAlertFilters, words.join(kWordSeparator));
    IniOpenSave::WriteSetting(program_.settings, keys::kShowFilteredWords,
                              Option6[0]->isChecked() ? "False" : "True");
}

}  // namespace sb
