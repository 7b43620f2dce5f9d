/*
 * Runs a station search from the typed text to the entry handed to the host. OnSearchClicked locks
 * the controls, has the text turned into a location code, lists that code's stations, fills the
 * list and publishes the map page, then unlocks the controls. Events run during these steps, so
 * `searching_` keeps a second search or OK out, and `closed_` is checked after the waits because
 * the dialog may have ended. List and map follow each other: a clicked row centres the map, and a
 * timer reads the page's selection back into the list. Rows and `listing_` share one index.
 */
#include "search/StationSearchDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Artwork.h"
#include "platform/WindowPlacement.h"
#include "search/MapBrowserLoader.h"
#include "search/MapPage.h"
#include "search/SearchWidgets.h"
#include "search/StationChoiceDialog.h"

namespace sb {
namespace {

// The page is asked for its selection at this interval, so a station picked on the map shows up in
// the list after about this delay.
constexpr int kSelectionPollMillis = 50;
constexpr int kBrowserPollMillis = 20;
constexpr int kBrowserWaitMillis = 10000;
constexpr int kMapGapTwips = 50;
constexpr int kColumnExtraTwips = 500;

QPushButton* Button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);  // Enter belongs to the text box and the list
    return button;
}

// The map right above the list, both of one size, a fixed gap between them.
class MapOverList : public QWidget {
public:
    // Both widgets become children and are deleted with this one; the pointers are kept for the
    // layout.
    MapOverList(QWidget* map, QWidget* list, int gap) : map_(map), list_(list), gap_(gap) {
        map->setParent(this);
        list->setParent(this);
    }
    QSize sizeHint() const override { return {600, 2 * kMinimumHalf + gap_}; }
    QSize minimumSizeHint() const override { return {300, 2 * kMinimumHalf + gap_}; }

protected:
    // Places the list from the bottom up and the map above it, so the gap stays exact and an odd
    // pixel ends up above the map. With height 204 and gap 3 each half is 100, the list starts at
    // 104 and the map at 1.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int half = (height() - gap_) / 2;
        list_->setGeometry(0, height() - half, width(), half);
        map_->setGeometry(0, list_->y() - gap_ - half, width(), half);
    }

private:
    // Small enough that the dialog fits a 640x400 screen (1280x800 at twice the scale).
    static constexpr int kMinimumHalf = 100;
    QWidget* map_;
    QWidget* list_;
    int gap_;
};

bool IsEnterKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Down with a modifier stays with the text box.
bool IsPlainDownKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier;
}

}  // namespace

StationSearchDialog::StationSearchDialog(const Program& program, StationSearchHost& host,
                                         MapBrowserFactory* mapBrowsers, QWidget* owner)
    : QDialog(owner), program_(program), host_(host) {
    setObjectName(QStringLiteral("StationSearchDialog"));
    setWindowTitle(tr("Station Search - Stormbell Alerts"));
    // The order matters, as icons are fetched by number: 0 for WeatherBug stations, 1 for other
    // stations, 2 for the places in the choice dialog.
    rowIcons = {artwork::FeedSourceIcon(), artwork::StationIcon(), artwork::LocationIcon()};
    // The controls come first: the next call puts the map into `mapArea` and the headers into
    // `stationList`.
    BuildControls();
    SetUpMapAndList(mapBrowsers);
}

StationSearchDialog::~StationSearchDialog() {
    // Stopped first, so that no tick asks the map while its widget is being destroyed.
    mapSelectionTimer->stop();
    // The web view goes first, while the dialog it reports to is still whole.
    if (mapBrowser != nullptr) delete mapBrowser->Widget();
}

void StationSearchDialog::BuildControls() {
    promptLabel =
        new QLabel(tr("&Enter the name or zip code of your city below and click \"Search\"."));
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setWordWrap(true);
    searchBox = new QLineEdit;
    searchBox->setObjectName(QStringLiteral("searchBox"));
    promptLabel->setBuddy(searchBox);
    searchButton = Button(tr("&Search"), QStringLiteral("searchButton"));
    mapArea = new QWidget;
    mapArea->setObjectName(QStringLiteral("mapArea"));
    stationList = new QTreeWidget;
    stationList->setObjectName(QStringLiteral("stationList"));
    stationList->setRootIsDecorated(false);
    stationList->setUniformRowHeights(true);
    statusLabel = new QLabel(tr("Ready."));
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    okButton = Button(tr("OK"), QStringLiteral("okButton"));
    // There is nothing to choose until a search has filled the list.
    okButton->setEnabled(false);
    cancelButton = Button(tr("Cancel"), QStringLiteral("cancelButton"));
    mapSelectionTimer = new QTimer(this);
    mapSelectionTimer->setObjectName(QStringLiteral("mapSelectionTimer"));
    mapSelectionTimer->setInterval(kSelectionPollMillis);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchBox, 1);
    searchRow->addWidget(searchButton);
    auto* results =
        new MapOverList(mapArea, stationList, search::TwipsToPixels(this, kMapGapTwips));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(statusLabel, 1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addLayout(searchRow);
    layout->addWidget(results, 1);
    layout->addLayout(buttons);
    resize(640, 620);

    connect(searchButton, &QPushButton::clicked, this, &StationSearchDialog::OnSearchClicked);
    // Enter in the box and the Search button share one handler, so the guards there cover both.
    connect(searchBox, &QLineEdit::returnPressed, this, &StationSearchDialog::OnSearchClicked);
    connect(okButton, &QPushButton::clicked, this, &StationSearchDialog::OnOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &StationSearchDialog::OnCancelClicked);
    connect(stationList, &QTreeWidget::itemClicked, this, &StationSearchDialog::CenterMapOn);
    connect(stationList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (stationList->topLevelItemCount() > 0) OnOkClicked();
    });
    connect(mapSelectionTimer, &QTimer::timeout, this, &StationSearchDialog::PollMapSelection);
    // The list is watched for Enter, the box for Down; see eventFilter.
    stationList->installEventFilter(this);
    searchBox->installEventFilter(this);
}

void StationSearchDialog::SetUpMapAndList(MapBrowserFactory* mapBrowsers) {
    auto* mapLayout = new QVBoxLayout(mapArea);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    mapBrowser =
        mapBrowsers != nullptr
            ? mapBrowsers->Create(mapArea, search::MapBrowserSettingsFor(program_.addresses))
            : nullptr;
    // Covers both cases without a map: no factory was given, or it created no browser. From here
    // on a null `mapBrowser` means the search runs with the list alone.
    if (mapBrowser != nullptr) {
        mapLayout->addWidget(mapBrowser->Widget());
        // An empty page stands here until the first search publishes its own.
        mapBrowser->Navigate(QUrl(QStringLiteral("about:blank")));
    } else {
        mapNote = new QLabel(tr("The map is not available."));
        mapNote->setObjectName(QStringLiteral("mapNote"));
        mapNote->setAlignment(Qt::AlignCenter);
        mapNote->setWordWrap(true);
        mapLayout->addWidget(mapNote);
    }
    stationList->setHeaderLabels({tr("Station Name"), tr("Location"), tr("Data Source")});
    // Needs the three headers set above, because it measures their texts.
    SetInitialColumnWidths();
    NameControls();
}

// The list holds every station the map shows and is the keyboard's way to them: Tab goes
// from the search box over the map into the list, whatever order the widgets came in.
void StationSearchDialog::NameControls() {
    stationList->setAccessibleName(tr("Weather stations"));
    stationList->setAccessibleDescription(
        tr("The stations found, as on the map; Enter chooses the selected station"));
    // Each call links one pair, so the chain is built step by step: Search, the map if there is
    // one, the list, OK, Cancel.
    QWidget* previous = searchButton;
    if (mapBrowser != nullptr) {
        QWidget* map = mapBrowser->Widget();
        map->setAccessibleName(tr("Station map"));
        map->setAccessibleDescription(
            tr("The stations found, on a map; the list below holds the same stations"));
        QWidget::setTabOrder(previous, map);
        previous = map;
    }
    for (QWidget* next : {static_cast<QWidget*>(stationList), static_cast<QWidget*>(okButton),
                          static_cast<QWidget*>(cancelButton)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Before the first search only the headers are there to fit: none is cut, whatever the
// language makes of it.
void StationSearchDialog::SetInitialColumnWidths() {
    // With a default section of 100 pixels and 33 extra, the columns start at 133, 166 and 133,
    // and wider where a header needs it.
    const int extra = search::TwipsToPixels(this, kColumnExtraTwips, Qt::Horizontal);
    const int first = stationList->header()->defaultSectionSize() + extra;
    const int planned[] = {first, first + extra, first};
    for (int column = 0; column < 3; ++column)
        stationList->setColumnWidth(
            column, std::max(planned[column], stationList->header()->sectionSizeHint(column)));
}

// The callbacks hold `this`, so the context must not outlive the dialog. Status texts arrive
// untranslated and are looked up here, and none is written once the dialog has closed.
search::SearchContext StationSearchDialog::Context() {
    return {program_,
            [this](const QString& text) {
                if (!closed_) statusLabel->setText(tr(qUtf8Printable(text)));
            },
            [this] { return closed_; }};
}

void StationSearchDialog::OnSearchClicked() {
    // Events run while a search waits, so another click or Enter can arrive in the middle of it;
    // it is dropped. Text of nothing but blanks starts no search.
    if (searching_ || closed_ || searchBox->text().trimmed().isEmpty()) return;
    searching_ = true;
    PrepareSearch();
    RunSearch(searchBox->text());
    // Once closed, the dialog is on its way out: its controls and focus are left alone and done()
    // has already given the station box back.
    if (!closed_) EndSearch();
    searching_ = false;
}

void StationSearchDialog::PrepareSearch() {
    // The host's box stays disabled after the search too; done() enables it again.
    if (QComboBox* combo = host_.StationCombo()) combo->setEnabled(false);
    setCursor(Qt::WaitCursor);
    SetSearchControlsEnabled(false);
    okButton->setEnabled(false);
    // Count() goes by Ids, so the listing is empty from here on. The columns not cleared are
    // replaced together with these when a new listing arrives.
    listing_.Ids.clear();
    listing_.Names.clear();
    listing_.Codes.clear();
    // An empty list also ends the polling: the next tick finds no rows and stops the timer until
    // FillStationList starts it again.
    stationList->clear();
}

// Works in two steps, text to location code and code to stations. Either may run events, so
// `closed_` is looked at after both before a widget is touched. Leaving early keeps the list
// empty, which EndSearch takes as a search without result.
void StationSearchDialog::RunSearch(const QString& text) {
    const search::SearchContext context = Context();
    const search::LocationOutcome location = search::FindLocationCode(
        context, text,
        [this](const QList<search::LocationMatch>& offered) { return ChooseLocation(offered); });
    if (closed_) return;
    if (!location.code) {
        // With no text given, the status line keeps what it showed last.
        if (!location.statusText.isEmpty())
            statusLabel->setText(tr(qUtf8Printable(location.statusText)));
        return;
    }
    // The page is published from inside this call, before the stations are read. If writing it
    // fails, the listing fails with it and the status reads as if no station was found.
    std::optional<search::StationListing> listing = search::ListStations(
        context, *location.code, true, [this](const QString& xml) { return PublishMap(xml); });
    if (closed_) return;
    if (!listing) {
        statusLabel->setText(tr(qUtf8Printable(search::kNoStationsFound)));
        return;
    }
    listing_ = std::move(*listing);
    FillStationList();
}

void StationSearchDialog::EndSearch() {
    // The controls are live again during the wait below, but `searching_` is still set: Cancel
    // works, while Search and OK do nothing until the wait is over.
    SetSearchControlsEnabled(true);
    const bool hasRows = stationList->topLevelItemCount() > 0;
    okButton->setEnabled(hasRows);
    if (hasRows) {
        // Makes the first row current and selected, which gives CenterMapOn and a plain OK a
        // station to work with.
        stationList->setCurrentItem(stationList->topLevelItem(0));
        // Centring writes into an element of the map page, so the page has to be loaded first. The
        // dialog may be closed during the wait.
        WaitForBrowser();
        if (closed_) return;
        CenterMapOn();
    }
    search::ResizeListViewColumns(stationList);
    unsetCursor();
    // Disabled while the search ran, the box lost the focus and nothing else took it. It
    // takes it back with its text selected: typing starts the next search, an arrow key
    // amends this one.
    searchBox->setFocus();
    searchBox->selectAll();
}

// OK is not among them, since its state depends on the rows found. With Cancel disabled, closing
// the window itself still ends the search through done().
void StationSearchDialog::SetSearchControlsEnabled(bool enabled) {
    for (QWidget* control :
         {static_cast<QWidget*>(searchButton), static_cast<QWidget*>(cancelButton),
          static_cast<QWidget*>(searchBox), static_cast<QWidget*>(stationList)})
        control->setEnabled(enabled);
}

std::optional<int> StationSearchDialog::ChooseLocation(
    const QList<search::LocationMatch>& offered) {
    // Emptied first, because the choice dialog leaves the string untouched on Cancel; still empty
    // afterwards means no choice.
    selectedLocation.clear();
    QStringList rows;
    for (const search::LocationMatch& match : offered) rows << search::ChoiceRowText(match);
    // The user has to answer now, so the wait cursor is taken off.
    unsetCursor();
    if (!rows.isEmpty()) {
        StationChoiceDialog choice(rows, rowIcons.value(2), selectedLocation, this);
        platform::PlaceOnPointerScreen(choice);
        choice.exec();
        QCoreApplication::processEvents();
    }
    if (closed_ || selectedLocation.isEmpty()) return std::nullopt;
    bool ok = false;
    // The row number comes back as text: the second place offered is "1" and gives 1, an index
    // into `offered`.
    const int row = selectedLocation.toInt(&ok);
    return ok ? std::optional<int>(row) : std::nullopt;
}

// The page is written even without a browser. False means it could not be written, and makes
// ListStations give up.
bool StationSearchDialog::PublishMap(const QString& xmlText) {
    const QString userFolder = program_.userFiles.userFolder;
    if (!search::WriteMapPage(userFolder, xmlText, program_.addresses.mapTileUrl)) return false;
    if (mapBrowser != nullptr && !closed_)
        mapBrowser->Navigate(QUrl::fromLocalFile(search::MapPagePath(userFolder)));
    return true;
}

// Waits, with events processed, until the page has loaded, the dialog closed or the limit
// passed.
void StationSearchDialog::WaitForBrowser() {
    // Returns at once without a map or when the page is already there.
    if (mapBrowser == nullptr || !mapBrowser->Busy()) return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (closed_ || !mapBrowser->Busy()) loop.quit();
    });
    // Tied to the loop as its receiver, the pending limit is dropped with it when the wait ends
    // early and cannot fire into a later one.
    QTimer::singleShot(kBrowserWaitMillis, &loop, &QEventLoop::quit);
    poll.start(kBrowserPollMillis);
    loop.exec();
}

void StationSearchDialog::FillStationList() {
    // With a single station there is nothing to pick on the map, so no polling starts. Starting
    // before the rows exist is fine: a tick needs the event loop, which does not run before they
    // are added.
    if (listing_.Names.size() >= 2) mapSelectionTimer->start();
    for (int k = 0; k < listing_.Count(); ++k) {
        // Rows are added in listing order and the list is not sorted, so row k stays station k for
        // OK, centring and the map's selection.
        auto* item = new QTreeWidgetItem(
            stationList,
            {listing_.Names.value(k), listing_.Locations.value(k), listing_.DataSources.value(k)});
        const bool feedStation = listing_.DataSources.value(k) == search::kWeatherBugSource;
        item->setIcon(0, rowIcons.value(feedStation ? 0 : 1));
    }
    statusLabel->setText(
        tr("%n weather station(s) found.", nullptr, int(stationList->topLevelItemCount())));
    okButton->setEnabled(true);
}

// Goes by the selection, not the current row, and gives -1 when nothing is selected.
int StationSearchDialog::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = stationList->selectedItems();
    return selected.isEmpty() ? -1 : stationList->indexOfTopLevelItem(selected.first());
}

// Reached by a click on a row and at the end of a search. A selection that comes from the map does
// not pass through here, so the map does not move under the user's pointer.
void StationSearchDialog::CenterMapOn() {
    if (mapBrowser == nullptr || stationList->topLevelItemCount() == 0) return;
    const int k = SelectedRow();
    if (k < 0) return;
    const std::optional<QString> markup =
        search::CenteringMarkup(listing_.Latitudes.value(k), listing_.Longitudes.value(k));
    // If the coordinates give no markup, the map stays where it is.
    if (markup) mapBrowser->SetElementHtml(search::kCenterContainer, *markup);
}

void StationSearchDialog::PollMapSelection() {
    if (stationList->topLevelItemCount() == 0) {
        mapSelectionTimer->stop();
        return;
    }
    // The answer comes through a callback that may take longer than one interval. Ticks in between
    // are skipped, so queries do not pile up.
    if (mapBrowser == nullptr || selectionQueryPending_) return;
    selectionQueryPending_ = true;
    mapBrowser->ReadElementHtml(
        search::kSelectionElement,
        [self = QPointer<StationSearchDialog>(this)](std::optional<QString> html) {
            // The answer may come after the dialog is gone; the guarded pointer is null then and
            // the answer is dropped.
            if (self) self->SelectMapStation(html);
        });
}

void StationSearchDialog::SelectMapStation(const std::optional<QString>& selection) {
    // Cleared before the early returns: if an empty answer left it set, no further query would be
    // sent.
    selectionQueryPending_ = false;
    if (!selection || closed_) return;
    currentSelection_ = *selection;
    // Acts on a change alone. Otherwise every tick would pull the list back to the map's station
    // and undo a row the user picked there.
    if (currentSelection_ == lastSelection_) return;
    // The loop does not stop at a match, so with repeated ids the last such row ends up current.
    for (int i = 0; i < stationList->topLevelItemCount(); ++i) {
        if (listing_.Ids.value(i) != currentSelection_) continue;
        QTreeWidgetItem* item = stationList->topLevelItem(i);
        stationList->setCurrentItem(item);
        stationList->scrollToItem(item);
    }
    // Remembered even if no row had this id, so the same answer is not looked up again at the next
    // tick.
    lastSelection_ = currentSelection_;
}

void StationSearchDialog::OnOkClicked() {
    const int k = SelectedRow();
    if (k < 0 || searching_) return;  // nothing chosen: OK does nothing
    // The dialog leaves the screen before the host's box changes; accept() then ends it through
    // done().
    hide();
    QCoreApplication::processEvents();
    search::ApplyStationChoice(host_, search::BuildStationEntry(listing_, k));
    accept();
}

void StationSearchDialog::ShowMapFailure() {
    // The note exists only in a dialog built without a map; with one this does nothing.
    if (mapNote != nullptr)
        mapNote->setText(tr("The map could not be shown; the search works without it."));
}

void StationSearchDialog::OnCancelClicked() { reject(); }

// Both accept() and reject() end here, and closing the window does through reject(). The flag is
// set before events run again, so waiting steps see it and a second call returns at once. The
// host's station box is enabled last, after its window has come to the front.
void StationSearchDialog::done(int result) {
    if (closed_) return;
    closed_ = true;  // a search still waiting stops at its next step
    mapSelectionTimer->stop();
    QDialog::done(result);
    search::BringWindowToFront(host_.HostWindow());
    QCoreApplication::processEvents();
    if (QComboBox* combo = host_.StationCombo()) combo->setEnabled(true);
}

bool StationSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // The focus stays in the search box after a search; Down takes it to the stations found,
    // at the selected one.
    if (watched == searchBox && IsPlainDownKey(event) && stationList->topLevelItemCount() > 0) {
        stationList->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter is consumed even over an empty list, so it goes no further. OnOkClicked makes its own
    // checks for a selected row and a running search.
    if (watched == stationList && IsEnterKey(event)) {
        if (stationList->topLevelItemCount() > 0) OnOkClicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace sb
