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
#include "program/Program.h"
#include "settings/IniOpenSave.h"
#include "settings/SettingKeys.h"

namespace sb {
namespace {

const QString kWordSeparator = QStringLiteral("|||||");

QString Quoted(const QString& word) { return u'"' + word + u'"'; }

QString Unquoted(QString item) { return item.remove(u'"'); }

QString SeverityCaption(const QString& word) {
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
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(hidden ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

QStringList ShippedEventNames() {
    QFile file(QStringLiteral(":/alerts/nws-event-names.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList SeenEventNames(SettingsState& settings) {
    QStringList names;
    const int count = StoredAlertCount(settings);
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
    while (rows.contains(true)) {
        if (rows.at(i)) {
            rows.removeAt(i);
            --i;
            if (keep == 0) keep = i;
        }
        ++i;
    }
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
    AddKindRows(layout);

    for (QRadioButton* option : Option6)
        connect(option, &QRadioButton::clicked, this, &AlertFiltersPage::Changed);
    connect(Command9, &QPushButton::clicked, this, &AlertFiltersPage::Command9_Click);
    connect(Text3, &QLineEdit::returnPressed, this, &AlertFiltersPage::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &AlertFiltersPage::Command10_Click);
}

void AlertFiltersPage::AddKindRows(QVBoxLayout* layout) {
    auto* severityRow = new QHBoxLayout;
    auto* severityLabel = new QLabel(tr("Show alerts of at &least:"), this);
    cboMinimumSeverity = new QComboBox(this);
    cboMinimumSeverity->setObjectName("cboMinimumSeverity");
    cboMinimumSeverity->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    pagelayout::AddLabels(cboMinimumSeverity, kSeverityWords, SeverityCaption);
    severityLabel->setBuddy(cboMinimumSeverity);
    severityRow->addWidget(severityLabel);
    severityRow->addWidget(cboMinimumSeverity);
    severityRow->addStretch(1);
    layout->addLayout(severityRow);
    QLabel* eventsLabel = pagelayout::AddNote(layout, tr("&Never show these events:"));
    lstHiddenEvents = new QListWidget(this);
    lstHiddenEvents->setObjectName("lstHiddenEvents");
    eventsLabel->setBuddy(lstHiddenEvents);
    lstHiddenEvents->setAccessibleName(tr("Events never shown"));
    layout->addWidget(lstHiddenEvents, 1);
    connect(cboMinimumSeverity, &QComboBox::activated, this, &AlertFiltersPage::Changed);
    connect(lstHiddenEvents, &QListWidget::itemChanged, this, &AlertFiltersPage::Changed);
}

// The events of the alerts now listed come first: those are the ones a user means to hide.
void AlertFiltersPage::LoadHiddenEvents() {
    const QStringList hidden = ReadHiddenEvents(program_.settings);
    QSet<QString> hiddenKeys;
    for (const QString& name : hidden) hiddenKeys.insert(EventKey(name));
    const QStringList choices =
        EventChoices(SeenEventNames(program_.settings), hidden, ShippedEventNames());
    const QSignalBlocker quiet(lstHiddenEvents);
    lstHiddenEvents->setUpdatesEnabled(false);
    for (const QString& name : choices)
        lstHiddenEvents->addItem(MakeEventItem(name, hiddenKeys.contains(EventKey(name))));
    lstHiddenEvents->setUpdatesEnabled(true);
}

void AlertFiltersPage::SaveHiddenEvents() {
    QStringList hidden;
    for (int i = 0; i < lstHiddenEvents->count(); ++i)
        if (lstHiddenEvents->item(i)->checkState() == Qt::Checked)
            hidden << lstHiddenEvents->item(i)->text();
    IniOpenSave::WriteSetting(program_.settings, keys::kHiddenEvents, hidden.join(kEventSeparator));
}

void AlertFiltersPage::Load() {
    const QString words = IniOpenSave::ReadSetting(program_.settings, keys::kAlertFilters);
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
    const int rank =
        SeverityRank(IniOpenSave::ReadSetting(program_.settings, keys::kMinimumSeverity));
    cboMinimumSeverity->setCurrentIndex(rank == 0 ? 0 : rank - 1);
    LoadHiddenEvents();
}

void AlertFiltersPage::Command9_Click() {
    Text3->setText(Text3->text().trimmed());
    if (Text3->text().isEmpty()) return;
    const QString word = Unquoted(Text3->text());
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
    for (int i = 0; i < List2->count(); ++i) selected << List2->item(i)->isSelected();
    const int keep = RowToSelectAfterRemoval(selected);
    for (int i = List2->count() - 1; i >= 0; --i)
        if (selected.at(i)) delete List2->takeItem(i);
    if (List2->count() > 0)
        List2->setCurrentRow(qMin(keep, List2->count() - 1));
    else
        Command10->setEnabled(false);
}

void AlertFiltersPage::Save() {
    QStringList words;
    for (int i = 0; i < List2->count(); ++i) words << Unquoted(List2->item(i)->text());
    IniOpenSave::WriteSetting(program_.settings, keys::kAlertFilters, words.join(kWordSeparator));
    IniOpenSave::WriteSetting(program_.settings, keys::kShowFilteredWords,
                              Option6[0]->isChecked() ? "False" : "True");
    IniOpenSave::WriteSetting(program_.settings, keys::kMinimumSeverity,
                              pagelayout::CurrentLabel(cboMinimumSeverity));
    SaveHiddenEvents();
}

}  // namespace sb
