/*
 * Shows the alert history in a dialog as a searchable table and passes the entry the user opens to
 * a callback. The constructor builds the controls, loads the history once and fills the table
 * before connecting the signals. Rows store an index into entries_ rather than a copy of the
 * alert, so entries_ must keep its order and contents for as long as the rows exist. Searching
 * hides rows without removing them, which leaves those indexes valid. A note above the table tells
 * the user when the history file could not be read.
 */
#include "tray/frmAlertHistory.h"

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
// Both roles are stored on the Event column's cell: the row's index in entries_ and the text that
// searches look in.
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

// An alert without an event name shows its title, so the first column has text whenever either is
// present.
QString EventOf(const StoredAlert& alert) {
    const QString& event = alert.Extra(AlertExtra::Event);
    return event.isEmpty() ? alert.title : event;
}

// Falls back to the sent time when the onset is missing and also when it cannot be parsed, since
// ShortLocalTime returns an empty string in both cases.
QString StartOf(const StoredAlert& alert, const QLocale& locale) {
    const QString onset = ShortLocalTime(alert.Extra(AlertExtra::Onset), locale);
    return onset.isEmpty() ? ShortLocalTime(alert.Extra(AlertExtra::Sent), locale) : onset;
}

// What a search looks in: the columns' texts and the lines that say what and where.
QString SearchText(const QStringList& columns, const StoredAlert& alert) {
    // The line breaks keep the fields apart: with "Flood Watch" followed by "Topeka", typing
    // "watch topeka" does not match across the boundary.
    return (columns + QStringList{alert.title, alert.Extra(AlertExtra::Headline),
                                  alert.Extra(AlertExtra::Area)})
        .join(QLatin1Char('\n'));
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the search field
    // would then press one of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

frmAlertHistory::frmAlertHistory(Program& program, OpenEntry openEntry, QWidget* parent)
    : QDialog(parent), program_(program), openEntry_(std::move(openEntry)) {
    setObjectName(QStringLiteral("frmAlertHistory"));
    // Closing destroys the dialog, so it must be created with new, and a pointer kept to it
    // elsewhere goes stale unless it is guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Alert History - Stormbell Alerts"));
    // The order matters: LayOut places the widgets made here, and LoadEntries writes to the note
    // and the list.
    CreateControls();
    LayOut();
    LoadEntries();
    connect(txtSearch, &QLineEdit::textChanged, this, &frmAlertHistory::txtSearch_Change);
    connect(lstHistory, &QTreeWidget::itemActivated, this, &frmAlertHistory::lstHistory_Activated);
    // Follows the current item, which can be a row the search has hidden; cmdOpen_Click checks for
    // that before opening.
    connect(lstHistory, &QTreeWidget::itemSelectionChanged, this,
            [this] { cmdOpen->setEnabled(lstHistory->currentItem() != nullptr); });
    connect(cmdOpen, &QPushButton::clicked, this, &frmAlertHistory::cmdOpen_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    resize(kInitialWidth, kInitialHeight);
    // Its owner is the hidden tray window: Qt alone put it in the screen's corner.
    platform::PlaceOnPointerScreen(*this);
}

void frmAlertHistory::CreateControls() {
    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setTextFormat(Qt::PlainText);
    lblNote->setWordWrap(true);
    lblNote->setVisible(false);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(tr("Search"));
    txtSearch->setAccessibleName(tr("Search the alert history"));
    txtSearch->setClearButtonEnabled(true);
    lstHistory = new QTreeWidget(this);
    lstHistory->setObjectName(QStringLiteral("lstHistory"));
    lstHistory->setAccessibleName(tr("Alerts of the last seven days"));
    lstHistory->setRootIsDecorated(false);
    lstHistory->setUniformRowHeights(true);  // 2,000 rows are laid out without measuring each
    lstHistory->setHeaderLabels(
        {tr("Event"), tr("Station"), tr("Start"), tr("End"), tr("In force")});
    // The spare width goes to the Event column, set to stretch below. Left on, the last column
    // would take a share of it too.
    lstHistory->header()->setStretchLastSection(false);
    lstHistory->header()->setResizeContentsPrecision(kRowsMeasured);
    lstHistory->header()->setSectionResizeMode(kEventColumn, QHeaderView::Stretch);
    cmdOpen = MakeButton(this, "cmdOpen", tr("Open"));
    cmdOpen->setEnabled(false);
    cmdClose = MakeButton(this, "cmdClose", tr("Close"));
}

void frmAlertHistory::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdClose);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lblNote);
    page->addWidget(txtSearch);
    page->addWidget(lstHistory, 1);
    page->addLayout(buttons);
}

void frmAlertHistory::LoadEntries() {
    const QDateTime now = program_.seams.clock->Now();
    const alerthistory::History history =
        alerthistory::LoadHistory(alerthistory::HistoryPath(program_.userFiles), now);
    // Remembered in the program rather than the dialog, so a history window opened later can still
    // name the file when its own load set nothing aside. It must precede ShowNote, which reads
    // this value.
    if (!history.setAsidePath.isEmpty()) program_.alerts.historySetAside = history.setAsidePath;
    ShowNote(history);
    // Assigned before FillList, which builds its rows from entries_ and stores positions in it.
    entries_ = history.entries;
    FillList();
}

void frmAlertHistory::ShowNote(const alerthistory::History& history) {
    const QString& setAside = program_.alerts.historySetAside;
    // Tested first because here the damaged file is still in place. A path remembered from an
    // earlier load would otherwise select the second message, which promises that new alerts are
    // listed.
    if (history.result == alerthistory::ReadResult::Damaged && history.setAsidePath.isEmpty()) {
        lblNote->setText(
            tr("The alert history could not be read. Its file was left as it is "
               "and new alerts are not added to it."));
    } else if (!setAside.isEmpty()) {
        lblNote->setText(tr("The alert history could not be read. The unreadable file was kept "
                            "as %1; new alerts are listed from now on.")
                             .arg(QDir::toNativeSeparators(setAside)));
    } else {
        // Nothing to report: the label stays hidden, as CreateControls left it.
        return;
    }
    lblNote->setVisible(true);
}

void frmAlertHistory::FillList() {
    // The listed keys and the time are read once before the loop, so all rows are judged "In
    // force" against the same list and the same moment.
    const QSet<QString> listed = alerthistory::ListedKeys(program_.settings);
    const QDateTime now = program_.seams.clock->Now();
    const QLocale locale;
    QList<QTreeWidgetItem*> items;
    items.reserve(entries_.size());
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const alerthistory::HistoryEntry& entry = entries_.at(i);
        const StoredAlert& alert = entry.alert;
        // In the order of the header labels. A missing place is replaced by the alert's code, and
        // an end time that is absent or cannot be parsed leaves its cell empty.
        const QStringList columns = {
            EventOf(alert), entry.place.isEmpty() ? alert.code : entry.place,
            StartOf(alert, locale), ShortLocalTime(alert.Extra(AlertExtra::Ends), locale),
            alerthistory::StillInForce(entry, listed, now) ? tr("Yes") : tr("No")};
        auto* item = new QTreeWidgetItem(columns);
        item->setData(kEventColumn, kEntryRole, qlonglong(i));
        item->setData(kEventColumn, kSearchTextRole, SearchText(columns, alert));
        items.append(item);
    }
    // Rows are created without a parent and added in one call, which spares the view an update per
    // row; the tree widget then owns them.
    lstHistory->addTopLevelItems(items);
    // The Event column is left out because it stretches. Widths are fitted once, after the rows
    // exist, and later searches do not change them.
    for (int column : {kStationColumn, kStartColumn, kEndColumn, kInForceColumn})
        lstHistory->resizeColumnToContents(column);
}

void frmAlertHistory::txtSearch_Change() {
    // Blanks at the ends are ignored, so " flood " finds "Flood Warning". An empty search is
    // contained in any text, so clearing the field shows all rows again.
    const QString wanted = txtSearch->text().trimmed();
    for (int row = 0; row < lstHistory->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lstHistory->topLevelItem(row);
        const QString text = item->data(kEventColumn, kSearchTextRole).toString();
        item->setHidden(!text.contains(wanted, Qt::CaseInsensitive));
    }
}

void frmAlertHistory::cmdOpen_Click() {
    // A search can hide the current row while the Open button stays enabled; without this check
    // the button would open an alert the user cannot see.
    if (QTreeWidgetItem* item = lstHistory->currentItem(); item && !item->isHidden())
        lstHistory_Activated(item);
}

void frmAlertHistory::lstHistory_Activated(QTreeWidgetItem* item) {
    const qsizetype index = item->data(kEventColumn, kEntryRole).toLongLong();
    // The callback may be empty, and calling an empty std::function throws. It receives a
    // reference into entries_, which is destroyed with this dialog.
    if (index >= 0 && index < entries_.size() && openEntry_) openEntry_(entries_.at(index));
}

}  // namespace sb
