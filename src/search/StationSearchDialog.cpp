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
    MapOverList(QWidget* map, QWidget* list, int gap) : map_(map), list_(list), gap_(gap) {
        map->setParent(this);
        list->setParent(this);
    }
    QSize sizeHint() const override { return {600, 2 * kMinimumHalf + gap_}; }
    QSize minimumSizeHint() const override { return {300, 2 * kMinimumHalf + gap_}; }

protected:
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
    ImageList1 = {artwork::FeedSourceIcon(), artwork::StationIcon(), artwork::LocationIcon()};
    BuildControls();
    Form_Load(mapBrowsers);
}

StationSearchDialog::~StationSearchDialog() {
    CityClickedTimer->stop();
    // The web view goes first, while the dialog it reports to is still whole.
    if (WebBrowser != nullptr) delete WebBrowser->Widget();
}

void StationSearchDialog::BuildControls() {
    Label25 =
        new QLabel(tr("&Enter the name or zip code of your city below and click \"Search\"."));
    Label25->setObjectName(QStringLiteral("Label25"));
    Label25->setWordWrap(true);
    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Label25->setBuddy(Text1);
    Command1 = Button(tr("&Search"), QStringLiteral("Command1"));
    mashupbrowser = new QWidget;
    mashupbrowser->setObjectName(QStringLiteral("mashupbrowser"));
    StationList = new QTreeWidget;
    StationList->setObjectName(QStringLiteral("StationList"));
    StationList->setRootIsDecorated(false);
    StationList->setUniformRowHeights(true);
    Label1 = new QLabel(tr("Ready."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Command3 = Button(tr("OK"), QStringLiteral("Command3"));
    Command3->setEnabled(false);
    Command2 = Button(tr("Cancel"), QStringLiteral("Command2"));
    CityClickedTimer = new QTimer(this);
    CityClickedTimer->setObjectName(QStringLiteral("CityClickedTimer"));
    CityClickedTimer->setInterval(kSelectionPollMillis);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Text1, 1);
    searchRow->addWidget(Command1);
    auto* results =
        new MapOverList(mashupbrowser, StationList, search::TwipsToPixels(this, kMapGapTwips));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Label1, 1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label25);
    layout->addLayout(searchRow);
    layout->addWidget(results, 1);
    layout->addLayout(buttons);
    resize(640, 620);

    connect(Command1, &QPushButton::clicked, this, &StationSearchDialog::Command1_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &StationSearchDialog::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &StationSearchDialog::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &StationSearchDialog::Command2_Click);
    connect(StationList, &QTreeWidget::itemClicked, this, &StationSearchDialog::CenterMapOn);
    connect(StationList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (StationList->topLevelItemCount() > 0) Command3_Click();
    });
    connect(CityClickedTimer, &QTimer::timeout, this, &StationSearchDialog::CityClickedTimer_Timer);
    StationList->installEventFilter(this);
    Text1->installEventFilter(this);
}

void StationSearchDialog::Form_Load(MapBrowserFactory* mapBrowsers) {
    auto* mapLayout = new QVBoxLayout(mashupbrowser);
    mapLayout->setContentsMargins(0, 0, 0, 0);
    WebBrowser =
        mapBrowsers != nullptr
            ? mapBrowsers->Create(mashupbrowser, search::MapBrowserSettingsFor(program_.addresses))
            : nullptr;
    if (WebBrowser != nullptr) {
        mapLayout->addWidget(WebBrowser->Widget());
        WebBrowser->Navigate(QUrl(QStringLiteral("about:blank")));
    } else {
        MapNote = new QLabel(tr("The map is not available."));
        MapNote->setObjectName(QStringLiteral("MapNote"));
        MapNote->setAlignment(Qt::AlignCenter);
        MapNote->setWordWrap(true);
        mapLayout->addWidget(MapNote);
    }
    StationList->setHeaderLabels({tr("Station Name"), tr("Location"), tr("Data Source")});
    SetInitialColumnWidths();
    NameControls();
}

// The list holds every station the map shows and is the keyboard's way to them: Tab goes
// from the search box over the map into the list, whatever order the widgets came in.
void StationSearchDialog::NameControls() {
    StationList->setAccessibleName(tr("Weather stations"));
    StationList->setAccessibleDescription(
        tr("The stations found, as on the map; Enter chooses the selected station"));
    QWidget* previous = Command1;
    if (WebBrowser != nullptr) {
        QWidget* map = WebBrowser->Widget();
        map->setAccessibleName(tr("Station map"));
        map->setAccessibleDescription(
            tr("The stations found, on a map; the list below holds the same stations"));
        QWidget::setTabOrder(previous, map);
        previous = map;
    }
    for (QWidget* next : {static_cast<QWidget*>(StationList), static_cast<QWidget*>(Command3),
                          static_cast<QWidget*>(Command2)}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Before the first search only the headers are there to fit: none is cut, whatever the
// language makes of it.
void StationSearchDialog::SetInitialColumnWidths() {
    const int extra = search::TwipsToPixels(this, kColumnExtraTwips, Qt::Horizontal);
    const int first = StationList->header()->defaultSectionSize() + extra;
    const int planned[] = {first, first + extra, first};
    for (int column = 0; column < 3; ++column)
        StationList->setColumnWidth(
            column, std::max(planned[column], StationList->header()->sectionSizeHint(column)));
}

search::SearchContext StationSearchDialog::Context() {
    return {program_,
            [this](const QString& text) {
                if (!closed_) Label1->setText(tr(qUtf8Printable(text)));
            },
            [this] { return closed_; }};
}

void StationSearchDialog::Command1_Click() {
    if (searching_ || closed_ || Text1->text().trimmed().isEmpty()) return;
    searching_ = true;
    PrepareSearch();
    RunSearch(Text1->text());
    if (!closed_) EndSearch();
    searching_ = false;
}

void StationSearchDialog::PrepareSearch() {
    if (QComboBox* combo = host_.StationCombo()) combo->setEnabled(false);
    setCursor(Qt::WaitCursor);
    SetSearchControlsEnabled(false);
    Command3->setEnabled(false);
    listing_.Ids.clear();
    listing_.Names.clear();
    listing_.Codes.clear();
    StationList->clear();
}

void StationSearchDialog::RunSearch(const QString& text) {
    const search::SearchContext context = Context();
    const search::LocationOutcome location = search::FindLocationCode(
        context, text,
        [this](const QList<search::LocationMatch>& offered) { return ChooseLocation(offered); });
    if (closed_) return;
    if (!location.code) {
        if (!location.statusText.isEmpty())
            Label1->setText(tr(qUtf8Printable(location.statusText)));
        return;
    }
    std::optional<search::StationListing> listing = search::ListStations(
        context, *location.code, true, [this](const QString& xml) { return PublishMap(xml); });
    if (closed_) return;
    if (!listing) {
        Label1->setText(tr(qUtf8Printable(search::kNoStationsFound)));
        return;
    }
    listing_ = std::move(*listing);
    FillStationList();
}

void StationSearchDialog::EndSearch() {
    SetSearchControlsEnabled(true);
    const bool hasRows = StationList->topLevelItemCount() > 0;
    Command3->setEnabled(hasRows);
    if (hasRows) {
        StationList->setCurrentItem(StationList->topLevelItem(0));
        WaitForBrowser();
        if (closed_) return;
        CenterMapOn();
    }
    search::ResizeListViewColumns(StationList);
    unsetCursor();
    // Disabled while the search ran, the box lost the focus and nothing else took it. It
    // takes it back with its text selected: typing starts the next search, an arrow key
    // amends this one.
    Text1->setFocus();
    Text1->selectAll();
}

void StationSearchDialog::SetSearchControlsEnabled(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                             static_cast<QWidget*>(Text1), static_cast<QWidget*>(StationList)})
        control->setEnabled(enabled);
}

std::optional<int> StationSearchDialog::ChooseLocation(
    const QList<search::LocationMatch>& offered) {
    selectedLocation.clear();
    QStringList rows;
    for (const search::LocationMatch& match : offered) rows << search::ChoiceRowText(match);
    unsetCursor();
    if (!rows.isEmpty()) {
        StationChoiceDialog choice(rows, ImageList1.value(2), selectedLocation, this);
        platform::PlaceOnPointerScreen(choice);
        choice.exec();
        QCoreApplication::processEvents();
    }
    if (closed_ || selectedLocation.isEmpty()) return std::nullopt;
    bool ok = false;
    const int row = selectedLocation.toInt(&ok);
    return ok ? std::optional<int>(row) : std::nullopt;
}

bool StationSearchDialog::PublishMap(const QString& xmlText) {
    const QString userFolder = program_.userFiles.UserFolder;
    if (!search::WriteMapPage(userFolder, xmlText, program_.addresses.mapTileUrl)) return false;
    if (WebBrowser != nullptr && !closed_)
        WebBrowser->Navigate(QUrl::fromLocalFile(search::MapPagePath(userFolder)));
    return true;
}

// Waits, with events processed, until the page has loaded, the dialog closed or the limit
// passed.
void StationSearchDialog::WaitForBrowser() {
    if (WebBrowser == nullptr || !WebBrowser->Busy()) return;
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
        if (closed_ || !WebBrowser->Busy()) loop.quit();
    });
    QTimer::singleShot(kBrowserWaitMillis, &loop, &QEventLoop::quit);
    poll.start(kBrowserPollMillis);
    loop.exec();
}

void StationSearchDialog::FillStationList() {
    if (listing_.Names.size() >= 2) CityClickedTimer->start();
    for (int k = 0; k < listing_.Count(); ++k) {
        auto* item = new QTreeWidgetItem(
            StationList,
            {listing_.Names.value(k), listing_.Locations.value(k), listing_.DataSources.value(k)});
        const bool feedStation = listing_.DataSources.value(k) == search::kWeatherBugSource;
        item->setIcon(0, ImageList1.value(feedStation ? 0 : 1));
    }
    Label1->setText(
        tr("%n weather station(s) found.", nullptr, int(StationList->topLevelItemCount())));
    Command3->setEnabled(true);
}

int StationSearchDialog::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = StationList->selectedItems();
    return selected.isEmpty() ? -1 : StationList->indexOfTopLevelItem(selected.first());
}

void StationSearchDialog::CenterMapOn() {
    if (WebBrowser == nullptr || StationList->topLevelItemCount() == 0) return;
    const int k = SelectedRow();
    if (k < 0) return;
    const std::optional<QString> markup =
        search::CenteringMarkup(listing_.Latitudes.value(k), listing_.Longitudes.value(k));
    if (markup) WebBrowser->SetElementHtml(search::kCenterContainer, *markup);
}

void StationSearchDialog::CityClickedTimer_Timer() {
    if (StationList->topLevelItemCount() == 0) {
        CityClickedTimer->stop();
        return;
    }
    if (WebBrowser == nullptr || selectionQueryPending_) return;
    selectionQueryPending_ = true;
    WebBrowser->ReadElementHtml(
        search::kSelectionElement,
        [self = QPointer<StationSearchDialog>(this)](std::optional<QString> html) {
            if (self) self->SelectMapStation(html);
        });
}

void StationSearchDialog::SelectMapStation(const std::optional<QString>& selection) {
    selectionQueryPending_ = false;
    if (!selection || closed_) return;
    currentSelection_ = *selection;
    if (currentSelection_ == lastSelection_) return;
    for (int i = 0; i < StationList->topLevelItemCount(); ++i) {
        if (listing_.Ids.value(i) != currentSelection_) continue;
        QTreeWidgetItem* item = StationList->topLevelItem(i);
        StationList->setCurrentItem(item);
        StationList->scrollToItem(item);
    }
    lastSelection_ = currentSelection_;
}

void StationSearchDialog::Command3_Click() {
    const int k = SelectedRow();
    if (k < 0 || searching_) return;  // nothing chosen: OK does nothing
    hide();
    QCoreApplication::processEvents();
    search::ApplyStationChoice(host_, search::BuildStationEntry(listing_, k));
    accept();
}

void StationSearchDialog::ShowMapFailure() {
    if (MapNote != nullptr)
        MapNote->setText(tr("The map could not be shown; the search works without it."));
}

void StationSearchDialog::Command2_Click() { reject(); }

void StationSearchDialog::done(int result) {
    if (closed_) return;
    closed_ = true;  // a search still waiting stops at its next step
    CityClickedTimer->stop();
    QDialog::done(result);
    search::BringFormToFront(host_.HostWindow());
    QCoreApplication::processEvents();
    if (QComboBox* combo = host_.StationCombo()) combo->setEnabled(true);
}

bool StationSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // The focus stays in the search box after a search; Down takes it to the stations found,
    // at the selected one.
    if (watched == Text1 && IsPlainDownKey(event) && StationList->topLevelItemCount() > 0) {
        StationList->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (watched == StationList && IsEnterKey(event)) {
        if (StationList->topLevelItemCount() > 0) Command3_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace sb
