/*
 * Runs the options page that decides which alerts are shown: by words, by least severity and by
 * event name. Load fills the controls from the settings, the user's edits change only the controls
 * and emit Changed, and Save writes the controls back. Load must therefore run once before Save,
 * or Save would store the state of unfilled controls. Words wear quotation marks in the list but
 * not in the settings, so Quoted and Unquoted sit at each crossing between the two. Signals are
 * chosen or blocked so that filling the page does not count as an edit.
 */
#include "options/AlertFiltersPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "alerts/AlertFilter.h"
#include "alerts/StoredAlerts.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "platform/UserPrompts.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsState.h"

namespace sb {
namespace {

// All the words share one setting: "flood" and "high wind" are stored as flood|||||high wind.
const QString kWordSeparator = QStringLiteral("|||||");

QString Quoted(const QString& word) { return u'"' + word + u'"'; }

// Removes every quotation mark, not just the outer pair, so typing "wind" chill gives wind chill.
// The parameter is a copy, so the caller's text is untouched.
QString Unquoted(QString item) { return item.remove(u'"'); }

QString SeverityCaption(const QString& word) {
    // Without a translation the English word itself comes back.
    return QCoreApplication::translate("sb::AlertFiltersPage", qUtf8Printable(word));
}

// The severities as the page lists them; the settings keep the English words.
[[maybe_unused]] constexpr const char* kSeverityCaptions[] = {
    QT_TRANSLATE_NOOP("sb::AlertFiltersPage", "Minor"),
    QT_TRANSLATE_NOOP("sb::AlertFiltersPage", "Moderate"),
    QT_TRANSLATE_NOOP("sb::AlertFiltersPage", "Severe"),
    QT_TRANSLATE_NOOP("sb::AlertFiltersPage", "Extreme")};

QListWidgetItem* MakeEventItem(const QString& name, bool hidden) {
    auto* item = new QListWidgetItem(name);
    // Leaves out the selectable and editable flags, so a row can be ticked but its name cannot be
    // changed. SaveHiddenEvents relies on that, as it stores the row's text.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(hidden ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

QStringList ShippedEventNames() {
    QFile file(QStringLiteral(":/alerts/nws-event-names.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One name per line, with blank lines dropped. The list needs plain line feeds, since a
    // carriage return would stay on the end of its name.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList SeenEventNames(SettingsState& settings) {
    QStringList names;
    const int count = StoredAlertCount(settings);
    // Stored alerts are numbered from 1, hence the inclusive bound. Two alerts of one event add
    // its name twice here.
    for (int n = 1; n <= count; ++n) names << ReadStoredAlertExtra(settings, n, AlertExtra::Event);
    return names;
}

void AddListItemIfNew(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return;
    list->addItem(text);
}

int RowToSelectAfterRemoval(const QList<bool>& selected) {
    // Walks the rows as they shift up; keep = 0 also stands for "not yet decided", so a
    // removal starting at the second row lets a later removed row decide.
    QList<bool> rows = selected;
    int i = 0;
    int keep = 0;
    // Rows before i are already known to stay, so a remaining true lies at i or beyond and at(i)
    // is in range. Removing rows 2 and 3 of five sets keep to 1, the row above the gap. Removing
    // rows 1 and 3 of four first gives 0, which counts as undecided, and the second removal then
    // makes it 1.
    while (rows.contains(true)) {
        if (rows.at(i)) {
            rows.removeAt(i);
            --i;
            if (keep == 0) keep = i;
        }
        ++i;
    }
    // Removing the top row makes keep -1, which stops later removals from changing it and ends
    // here as row 0.
    return keep < 0 ? 0 : keep;
}

AlertFiltersPage::AlertFiltersPage(SettingsState& settings, UserPrompts& prompts,
                                   OptionsState& state, QWidget* parent)
    : OptionsPage(state, parent), settings_(settings), prompts_(prompts) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Alert Filters"));
    ignoreWordsRadio =
        new QRadioButton(tr("&Ignore alerts that include the following words/phrases"), this);
    showWordsRadio =
        new QRadioButton(tr("&Show alerts that include the following words/phrases"), this);
    ignoreWordsRadio->setObjectName("ignoreWordsRadio");
    showWordsRadio->setObjectName("showWordsRadio");
    layout->addWidget(ignoreWordsRadio);
    layout->addWidget(showWordsRadio);
    QLabel* wordLabel = pagelayout::AddNote(layout, tr("&Type a word or phrase, and click Add."));
    auto* addRow = new QHBoxLayout;
    filterWordEdit = new QLineEdit(this);
    filterWordEdit->setObjectName("filterWordEdit");
    wordLabel->setBuddy(filterWordEdit);
    addWordButton = new QPushButton(tr("&Add"), this);
    addWordButton->setObjectName("addWordButton");
    addRow->addWidget(filterWordEdit, 1);
    addRow->addWidget(addWordButton);
    layout->addLayout(addRow);
    auto* listRow = new QHBoxLayout;
    filterWordList = new QListWidget(this);
    filterWordList->setObjectName("filterWordList");
    filterWordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Nothing on the page names the list; its items are the words themselves.
    filterWordList->setAccessibleName(tr("Words and phrases"));
    filterWordList->setAccessibleDescription(
        tr("The words and phrases the alerts are filtered by"));
    removeWordsButton = new QPushButton(tr("&Remove"), this);
    removeWordsButton->setObjectName("removeWordsButton");
    // Stays off while the list is empty; Load and AddTypedWord turn it on, and
    // OnRemoveWordsClicked turns it off again after the last word goes.
    removeWordsButton->setEnabled(false);
    listRow->addWidget(filterWordList, 1);
    listRow->addWidget(removeWordsButton, 0, Qt::AlignTop);
    layout->addLayout(listRow, 1);
    AddKindRows(layout);

    // Uses clicked, which setChecked does not emit, so Load can set the choice without reporting a
    // change.
    for (QRadioButton* option : {ignoreWordsRadio, showWordsRadio})
        connect(option, &QRadioButton::clicked, this, &AlertFiltersPage::Changed);
    connect(addWordButton, &QPushButton::clicked, this, &AlertFiltersPage::AddTypedWord);
    connect(filterWordEdit, &QLineEdit::returnPressed, this, &AlertFiltersPage::AddTypedWord);
    connect(removeWordsButton, &QPushButton::clicked, this,
            &AlertFiltersPage::OnRemoveWordsClicked);
}

void AlertFiltersPage::AddKindRows(QVBoxLayout* layout) {
    auto* severityRow = new QHBoxLayout;
    auto* severityLabel = new QLabel(tr("Show alerts of at &least:"), this);
    minimumSeverityCombo = new QComboBox(this);
    minimumSeverityCombo->setObjectName("minimumSeverityCombo");
    minimumSeverityCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pagelayout::AddLabels(minimumSeverityCombo, kSeverityWords, SeverityCaption);
    severityLabel->setBuddy(minimumSeverityCombo);
    severityRow->addWidget(severityLabel);
    severityRow->addWidget(minimumSeverityCombo);
    severityRow->addStretch(1);
    layout->addLayout(severityRow);
    QLabel* eventsLabel = pagelayout::AddNote(layout, tr("&Never show these events:"));
    hiddenEventsList = new QListWidget(this);
    hiddenEventsList->setObjectName("hiddenEventsList");
    eventsLabel->setBuddy(hiddenEventsList);
    hiddenEventsList->setAccessibleName(tr("Events never shown"));
    layout->addWidget(hiddenEventsList, 1);
    // The activated signal comes only from the user's choice, not from setCurrentIndex in Load.
    // The list's itemChanged also fires for changes made in code, which is why LoadHiddenEvents
    // blocks signals.
    connect(minimumSeverityCombo, &QComboBox::activated, this, &AlertFiltersPage::Changed);
    connect(hiddenEventsList, &QListWidget::itemChanged, this, &AlertFiltersPage::Changed);
}

// The events of the alerts now listed come first: those are the ones a user means to hide.
void AlertFiltersPage::LoadHiddenEvents() {
    const QStringList hidden = ReadHiddenEvents(settings_);
    QSet<QString> hiddenKeys;
    // Names are matched by EventKey on both sides, here and when the rows are ticked, so the two
    // lookups must keep using the same key.
    for (const QString& name : hidden) hiddenKeys.insert(EventKey(name));
    // The hidden names are passed in as well because SaveHiddenEvents writes only ticked rows: a
    // hidden event without a row would be lost at the next Save.
    const QStringList choices =
        EventChoices(SeenEventNames(settings_), hidden, ShippedEventNames());
    const QSignalBlocker quiet(hiddenEventsList);
    hiddenEventsList->setUpdatesEnabled(false);
    for (const QString& name : choices)
        hiddenEventsList->addItem(MakeEventItem(name, hiddenKeys.contains(EventKey(name))));
    hiddenEventsList->setUpdatesEnabled(true);
}

void AlertFiltersPage::SaveHiddenEvents() {
    // With nothing ticked this stores an empty string, which clears the earlier choice.
    QStringList hidden;
    for (int i = 0; i < hiddenEventsList->count(); ++i)
        if (hiddenEventsList->item(i)->checkState() == Qt::Checked)
            hidden << hiddenEventsList->item(i)->text();
    IniOpenSave::WriteSetting(settings_, keys::kHiddenEvents, hidden.join(kEventSeparator));
}

// Rows are appended without clearing the lists, so this expects a freshly built page; a second
// call would double them.
void AlertFiltersPage::Load() {
    const QString words = IniOpenSave::ReadSetting(settings_, keys::kAlertFilters);
    // Splitting an empty string still yields one empty part, which would appear as a row holding
    // just a pair of quotation marks.
    if (!words.isEmpty()) {
        filterWordList->setUpdatesEnabled(false);
        for (const QString& word : words.split(kWordSeparator))
            filterWordList->addItem(Quoted(word));
        filterWordList->setCurrentRow(0);
        removeWordsButton->setEnabled(true);
        filterWordList->setUpdatesEnabled(true);
    }
    // Anything other than the exact text "True", an unset value included, selects ignoring.
    const bool show = IniOpenSave::ReadSetting(settings_, keys::kShowFilteredWords) == "True";
    (show ? showWordsRadio : ignoreWordsRadio)->setChecked(true);
    const int rank = SeverityRank(IniOpenSave::ReadSetting(settings_, keys::kMinimumSeverity));
    // Ranks start at 1 and combo rows at 0, so rank 3 selects row 2. Rank 0 has no row of its own
    // and takes the first.
    minimumSeverityCombo->setCurrentIndex(rank == 0 ? 0 : rank - 1);
    LoadHiddenEvents();
}

void AlertFiltersPage::AddTypedWord() {
    filterWordEdit->setText(filterWordEdit->text().trimmed());
    if (filterWordEdit->text().isEmpty()) return;
    // The marks come off before the check, so the word is judged as it will be stored. Text made
    // only of quotation marks passes the empty test above and becomes empty here. A refused word
    // stays in the box for the user to correct.
    const QString word = Unquoted(filterWordEdit->text());
    if (!IsUsableFilterWord(word)) {
        prompts_.MessageBox(tr(qUtf8Printable(kFilterWordNeedsLetterOrDigit)), PromptButtons::Ok,
                            PromptIcon::Warning);
        return;
    }
    // Emitted before the list is touched, and even when the word turns out to be listed already.
    emit Changed();
    AddListItemIfNew(filterWordList, Quoted(word));
    filterWordEdit->clear();
    if (filterWordList->count() > 0) removeWordsButton->setEnabled(true);
}

void AlertFiltersPage::OnRemoveWordsClicked() {
    if (prompts_.MessageBox(tr(qUtf8Printable(kRemoveWordsQuestion)), PromptButtons::YesNo,
                            PromptIcon::None) != PromptAnswer::Yes)
        return;
    emit Changed();
    // The selection is copied before any row is deleted, because deleting rows can move it. Both
    // the choice of the next row and the deletion work from this copy.
    QList<bool> selected;
    for (int i = 0; i < filterWordList->count(); ++i)
        selected << filterWordList->item(i)->isSelected();
    const int keep = RowToSelectAfterRemoval(selected);
    // Going from the bottom up keeps the remaining indexes in step with the copy. takeItem hands
    // over ownership of the item, so it has to be deleted here.
    for (int i = filterWordList->count() - 1; i >= 0; --i)
        if (selected.at(i)) delete filterWordList->takeItem(i);
    if (filterWordList->count() > 0)
        filterWordList->setCurrentRow(qMin(keep, filterWordList->count() - 1));
    else
        removeWordsButton->setEnabled(false);
}

void AlertFiltersPage::Save() {
    QStringList words;
    for (int i = 0; i < filterWordList->count(); ++i)
        words << Unquoted(filterWordList->item(i)->text());
    // An emptied list is stored as an empty string, which Load reads back as no words.
    IniOpenSave::WriteSetting(settings_, keys::kAlertFilters, words.join(kWordSeparator));
    IniOpenSave::WriteSetting(settings_, keys::kShowFilteredWords,
                              ignoreWordsRadio->isChecked() ? "False" : "True");
    IniOpenSave::WriteSetting(settings_, keys::kMinimumSeverity,
                              pagelayout::CurrentLabel(minimumSeverityCombo));
    SaveHiddenEvents();
}

}  // namespace sb
