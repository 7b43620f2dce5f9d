/*
 * Shows the stored alert history as a searchable list and opens an entry through the callback its
 * creator passed in. The constructor builds the controls, then loads the history into entries_ and
 * makes one row for each entry. A row carries its entry's index and a prepared search text as item
 * data; a search only hides rows, and opening goes from the row's index back to entries_. The
 * order of entries_ must therefore stay as it was when the rows were made.
 */
#include "tray/AlertHistoryWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "alerts/AlertExpiry.h"
#include "platform/WindowPlacement.h"

namespace sb {
namespace {

constexpr int kInitialWidth = 720;
constexpr int kInitialHeight = 420;
constexpr int kEntryRole = Qt::UserRole;
constexpr int kSearchTextRole = Qt::UserRole + 1;

// Rows are measured for their columns' widths down to here: enough for a screenful and
// more, and all 2,000 would cost a fifth of the time to open.
constexpr int kRowsMeasured = 100;

// An ISO 8601 time with an offset as the locale's short local time; empty when there is
// none, or it names no moment.
QString ShortLocalTime(const QString& text, const QLocale& locale) {
    const auto moment = alertexpiry::ParseEndTime(text);
    if (!moment) return {};
    return locale.toString(moment->toLocalTime(), QLocale::ShortFormat);
}

// Falls back to the title, so the Event column is not blank for an alert stored without an event
// name.
QString EventOf(const StoredAlert& alert) {
    const QString& event = alert.Extra(AlertExtra::Event);
    return event.isEmpty() ? alert.title : event;
}

// The onset wins; the time of sending stands in when the onset is missing or cannot be parsed, as
// both cases come back empty.
QString StartOf(const StoredAlert& alert, const QLocale& locale) {
    const QString onset = ShortLocalTime(alert.Extra(AlertExtra::Onset), locale);
    return onset.isEmpty() ? ShortLocalTime(alert.Extra(AlertExtra::Sent), locale) : onset;
}

// What a search looks in: the columns' texts and the lines that say what and where.
QString SearchText(const QStringList& columns, const StoredAlert& alert) {
    // Joined by line breaks so that a one-line search cannot match across two neighbouring texts.
    return (columns + QStringList{alert.title, alert.Extra(AlertExtra::Headline),
                                  alert.Extra(AlertExtra::Area)})
        .join(QLatin1Char('\n'));
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // In a dialog Enter presses an auto-default button; with this off, Enter in the search box
    // neither opens an entry nor closes the window.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

AlertHistoryWindow::AlertHistoryWindow(Program& program, OpenEntry openEntry, QWidget* parent)
    : QDialog(parent), program_(program), openEntry_(std::move(openEntry)) {
    setObjectName(QStringLiteral("AlertHistoryWindow"));
    // The window frees itself once closed, so its creator must not delete it afterwards or go on
    // using a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Alert History - Stormbell Alerts"));
    CreateControls();
    LayOut();
    LoadEntries();
    connect(searchBox, &QLineEdit::textChanged, this, &AlertHistoryWindow::OnSearchChanged);
    connect(historyList, &QTreeWidget::itemActivated, this, &AlertHistoryWindow::OnEntryActivated);
    connect(historyList, &QTreeWidget::itemSelectionChanged, this,
            [this] { openButton->setEnabled(historyList->currentItem() != nullptr); });
    connect(openButton, &QPushButton::clicked, this, &AlertHistoryWindow::OnOpenClicked);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    resize(kInitialWidth, kInitialHeight);
    // Its owner is the hidden tray window: Qt alone put it in the screen's corner.
    platform::PlaceOnPointerScreen(*this);
}

void AlertHistoryWindow::CreateControls() {
    noteLabel = new QLabel(this);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setTextFormat(Qt::PlainText);
    noteLabel->setWordWrap(true);
    // ShowNote makes it visible when there is something to tell; while hidden it takes no room in
    // the layout.
    noteLabel->setVisible(false);
    searchBox = new QLineEdit(this);
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setPlaceholderText(tr("Search"));
    searchBox->setAccessibleName(tr("Search the alert history"));
    searchBox->setClearButtonEnabled(true);
    historyList = new QTreeWidget(this);
    historyList->setObjectName(QStringLiteral("historyList"));
    historyList->setAccessibleName(tr("Alerts of the last seven days"));
    historyList->setRootIsDecorated(false);
    historyList->setUniformRowHeights(true);  // 2,000 rows are laid out without measuring each
    historyList->setHeaderLabels(
        {tr("Event"), tr("Station"), tr("Start"), tr("End"), tr("In force")});
    historyList->header()->setStretchLastSection(false);
    historyList->header()->setResizeContentsPrecision(kRowsMeasured);
    // The event column takes the width the others leave, which is why FillList fits only the other
    // four to their contents.
    historyList->header()->setSectionResizeMode(kEventColumn, QHeaderView::Stretch);
    openButton = MakeButton(this, "openButton", tr("Open"));
    openButton->setEnabled(false);
    closeButton = MakeButton(this, "closeButton", tr("Close"));
}

void AlertHistoryWindow::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(openButton);
    buttons->addWidget(closeButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(noteLabel);
    page->addWidget(searchBox);
    page->addWidget(historyList, 1);
    page->addLayout(buttons);
}

void AlertHistoryWindow::LoadEntries() {
    const QDateTime now = program_.seams.clock->Now();
    const alerthistory::History history =
        alerthistory::LoadHistory(alerthistory::HistoryPath(program_.userFiles), now);
    // Kept in the program's state rather than in the window, so that a window opened later, whose
    // own load sets nothing aside, can still name the kept copy.
    if (!history.setAsidePath.isEmpty()) program_.alerts.historySetAside = history.setAsidePath;
    ShowNote(history);
    entries_ = history.entries;
    FillList();
}

void AlertHistoryWindow::ShowNote(const alerthistory::History& history) {
    const QString& setAside = program_.alerts.historySetAside;
    // Damaged without a new path means the file stayed where it was. This case is tested first,
    // because a path from an earlier load may still be remembered.
    if (history.result == alerthistory::ReadResult::Damaged && history.setAsidePath.isEmpty()) {
        noteLabel->setText(
            tr("The alert history could not be read. Its file was left as it is "
               "and new alerts are not added to it."));
    } else if (!setAside.isEmpty()) {
        noteLabel->setText(tr("The alert history could not be read. The unreadable file was kept "
                              "as %1; new alerts are listed from now on.")
                               .arg(QDir::toNativeSeparators(setAside)));
    } else {
        return;
    }
    noteLabel->setVisible(true);
}

void AlertHistoryWindow::FillList() {
    // The listed keys and the time are fetched once, so the rows are judged against the same
    // state.
    const QSet<QString> listed = alerthistory::ListedKeys(program_.settings);
    const QDateTime now = program_.seams.clock->Now();
    const QLocale locale;
    QList<QTreeWidgetItem*> items;
    items.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const alerthistory::HistoryEntry& entry = entries_.at(i);
        const StoredAlert& alert = entry.alert;
        const QStringList columns = {
            EventOf(alert), entry.place.isEmpty() ? alert.code : entry.place,
            StartOf(alert, locale), ShortLocalTime(alert.Extra(AlertExtra::Ends), locale),
            alerthistory::StillInForce(entry, listed, now) ? tr("Yes") : tr("No")};
        auto* item = new QTreeWidgetItem(columns);
        item->setData(kEventColumn, kEntryRole, qlonglong(i));
        item->setData(kEventColumn, kSearchTextRole, SearchText(columns, alert));
        items.append(item);
    }
    // Added in one call after their texts and data are set, so the list takes in up to thousands
    // of rows together rather than one by one.
    historyList->addTopLevelItems(items);
    for (int column : {kStationColumn, kStartColumn, kEndColumn, kInForceColumn})
        historyList->resizeColumnToContents(column);
}

void AlertHistoryWindow::OnSearchChanged() {
    // An empty search shows every row again, since any text contains the empty string. Rows are
    // hidden, not removed, so the indexes they carry stay valid.
    const QString wanted = searchBox->text().trimmed();
    for (int row = 0; row < historyList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = historyList->topLevelItem(row);
        const QString text = item->data(kEventColumn, kSearchTextRole).toString();
        item->setHidden(!text.contains(wanted, Qt::CaseInsensitive));
    }
}

void AlertHistoryWindow::OnOpenClicked() {
    // A search can hide the current row while it remains current; Open then does nothing rather
    // than open an entry that is out of sight.
    if (QTreeWidgetItem* item = historyList->currentItem(); item && !item->isHidden())
        OnEntryActivated(item);
}

void AlertHistoryWindow::OnEntryActivated(QTreeWidgetItem* item) {
    const qsizetype index = item->data(kEventColumn, kEntryRole).toLongLong();
    // Covers an index outside entries_ and a window created without a callback; in both cases
    // nothing happens.
    if (index >= 0 && index < entries_.size() && openEntry_) openEntry_(entries_.at(index));
}

}  // namespace sb
