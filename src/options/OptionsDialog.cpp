/*
 * Holds the options pages behind a tab strip and carries their edits to the settings. The pages
 * share one OptionsState: a page's Changed signal ends in Mark, which sets that page's flag and
 * enables Apply, and ApplyChanges then saves the flagged pages. Marks count only once state.loaded
 * is set, after every page has been filled. Messages collected during a save are shown after it,
 * and a changed set of stations starts a new retrieval.
 */
#include "options/OptionsDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/UnsavedSettings.h"
#include "links/WebLinks.h"
#include "options/AlertFiltersPage.h"
#include "options/GeneralPage.h"
#include "options/InternetPage.h"
#include "options/PageLayout.h"
#include "options/StationComboBox.h"
#include "options/StationsPage.h"
#include "options/TrayAlertsPage.h"
#include "options/TrayIconPage.h"
#include "platform/PlatformWords.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb {

namespace {

// Names a page for lookup and hands it back with its own type, so it can be assigned in one
// expression.
template <typename PageType>
PageType* Named(PageType* page, const char* name) {
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

// As a set, so a new order of the same stations does not count as a change.
QSet<QString> CodeSet(const QStringList& entries) {
    const QStringList codes = stationlist::LocationCodes(entries);
    return {codes.begin(), codes.end()};
}

}  // namespace

// "Alert Filters" becomes "AlertFilters". A name without spaces comes back unchanged, so captions
// and stored names can both be passed through here.
QString PageName(const QString& caption) {
    QString name = caption;
    return name.remove(u' ');
}

OptionsDialog::OptionsDialog(Program& program, QWidget* owner) : QDialog(owner), program_(program) {
    setObjectName("OptionsDialog");
    setWindowTitle(tr("Options - Stormbell Alerts"));
    // Made before the pages, so the Tab key goes from the tab strip into the page shown.
    tabs = new QTabBar(this);
    tabs->setObjectName("tabs");
    generalPage = Named(new GeneralPage(program, state, this), "generalPage");
    // The page gets the dialog while stationsPage is still unset, so its constructor must not call
    // SelectStation, StationCombo or EnableStationButtons, which all go through that pointer.
    stationsPage = Named(new StationsPage(program, state, *this, this), "stationsPage");
    alertFiltersPage =
        Named(new AlertFiltersPage(program.settings, *program.seams.prompts, state, this),
              "alertFiltersPage");
    trayIconPage = Named(new TrayIconPage(program, state, this), "trayIconPage");
    trayAlertsPage = Named(new TrayAlertsPage(program, state, this), "trayAlertsPage");
    internetPage = Named(new InternetPage(program, state, this), "internetPage");
    // The captions are also the page names the settings keep, so they stay English here.
    pages_ = {{{QT_TR_NOOP("General"), generalPage},
               {QT_TR_NOOP("Stations"), stationsPage},
               {QT_TR_NOOP("Alert Filters"), alertFiltersPage},
               {QT_TR_NOOP("Tray Icon"), trayIconPage},
               {QT_TR_NOOP("Tray Alerts"), trayAlertsPage},
               {QT_TR_NOOP("Internet"), internetPage}}};
    BuildLayout();

    // Connected before the pages load, so filling them does emit Changed into the dialog; Mark
    // drops those signals.
    connect(generalPage, &OptionsPage::Changed, this, &OptionsDialog::MarkGeneralChanged);
    connect(stationsPage, &OptionsPage::Changed, this, &OptionsDialog::MarkStationsChanged);
    connect(alertFiltersPage, &OptionsPage::Changed, this, &OptionsDialog::MarkAlertFiltersChanged);
    connect(trayIconPage, &OptionsPage::Changed, this, &OptionsDialog::MarkTrayIconChanged);
    connect(trayAlertsPage, &OptionsPage::Changed, this, &OptionsDialog::MarkTrayAlertsChanged);
    connect(internetPage, &OptionsPage::Changed, this, &OptionsDialog::MarkInternetChanged);
    connect(applyButton, &QPushButton::clicked, this, &OptionsDialog::ApplyChanges);
    connect(okButton, &QPushButton::clicked, this, &OptionsDialog::OnOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &OptionsDialog::OnCancelClicked);
    connect(helpButton, &QPushButton::clicked, this, &OptionsDialog::OnHelpClicked);

    // Runs before OnTabChosen is connected, or selecting the tab would show the page and write
    // kLastOption a second time.
    OpenRememberedPage();
    connect(tabs, &QTabBar::currentChanged, this, &OptionsDialog::OnTabChosen);
    // As large as the filled pages ask; PlaceOnPointerScreen cuts it down to a smaller screen.
    ensurePolished();
    resize(sizeHint());
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::BuildLayout() {
    tabs->setExpanding(false);
    auto* pageArea = new QWidget(this);
    pageArea->setObjectName("PageArea");
    auto* stack = new QGridLayout(pageArea);
    stack->setContentsMargins(0, 0, 0, 0);
    // Tabs are added in the order of pages_, so a tab's index is also its page's index.
    // OpenRememberedPage and OnTabChosen rely on this.
    for (const Page& page : pages_) {
        tabs->addTab(tr(qUtf8Printable(page.caption)));
        // All pages share one place; the hidden ones still reserve their size, so the
        // dialog does not change size from page to page.
        QSizePolicy policy = page.widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        page.widget->setSizePolicy(policy);
        stack->addWidget(page.widget, 0, 0);
    }
    okButton = pagelayout::MakeButton(this, "okButton", tr("OK"));
    cancelButton = pagelayout::MakeButton(this, "cancelButton", tr("Cancel"));
    applyButton = pagelayout::MakeButton(this, "applyButton", tr("Apply"));
    helpButton = pagelayout::MakeButton(this, "helpButton", tr("Help"));
    helpButton->setVisible(!program_.addresses.makerSiteUrl.isEmpty());  // its page is the maker's
    okButton->setDefault(true);
    // Also the dialog's sign that nothing is waiting to be saved: OnOkClicked looks at this
    // button's state.
    applyButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {okButton, cancelButton, applyButton, helpButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(pagelayout::MakePageScroller(this, pageArea), 1);
    layout->addLayout(buttons);
}

// Expects the name without spaces, as PageName makes it, and returns null for an unknown one. The
// pointer leads into pages_, so its distance from the start is the tab index.
const OptionsDialog::Page* OptionsDialog::FindPage(const QString& pageName) const {
    for (const Page& page : pages_)
        if (PageName(page.caption) == pageName) return &page;
    return nullptr;
}

// The page to be seen is loaded first, then the others, and only then does state.loaded let edits
// count. A missing or unknown stored name opens General.
void OptionsDialog::OpenRememberedPage() {
    QString page = IniOpenSave::ReadSetting(program_.settings, keys::kLastOption);
    const Page* opening = FindPage(page);
    if (!opening) {
        opening = &pages_.front();
        page = "General";
    }
    // For "TrayIcon" the distance is 3, the fourth tab.
    tabs->setCurrentIndex(static_cast<int>(opening - pages_.data()));
    ShowPage(page);
    opening->widget->Load();
    LoadRemainingPages(page);
    state.loaded = true;
}

// Skips the page already loaded, since a second Load would repeat its work, such as asking the
// keyring for the password. A new page must be added to loadOrder as well as to pages_, or it is
// never filled.
void OptionsDialog::LoadRemainingPages(const QString& activePage) {
    const std::array<OptionsPage*, 6> loadOrder = {generalPage,    stationsPage, trayIconPage,
                                                   trayAlertsPage, internetPage, alertFiltersPage};
    const Page* active = FindPage(activePage);
    for (OptionsPage* page : loadOrder)
        if (!active || active->widget != page) page->Load();
    applyButton->setEnabled(false);
}

void OptionsDialog::HideAllPages() {
    for (const Page& page : pages_) page.widget->setVisible(false);
}

// Takes a caption or a stored name. The page is remembered at once, so even a cancelled dialog
// opens there next time.
void OptionsDialog::ShowPage(const QString& caption) {
    const QString name = PageName(caption);
    HideAllPages();
    if (const Page* page = FindPage(name)) page->widget->setVisible(true);
    IniOpenSave::WriteSetting(program_.settings, keys::kLastOption, name);
}

// A tab bar reports -1 when it has no current tab.
void OptionsDialog::OnTabChosen(int index) {
    if (index >= 0 && index < static_cast<int>(pages_.size())) ShowPage(pages_[index].caption);
}

// The member pointer picks which page's flag to set, so one function serves all pages. Before
// loading is over, changes come from filling the pages and must not enable Apply.
void OptionsDialog::Mark(bool OptionsState::*pageFlag) {
    if (!state.loaded) return;
    state.optionsChanged = true;
    state.*pageFlag = true;
    applyButton->setEnabled(true);
}

void OptionsDialog::ApplyChanges() {
    // A message box shown below runs its own event loop, so another Apply could arrive in the
    // middle of this one; applying_ turns it away.
    if (!state.optionsChanged || applying_) return;
    applying_ = true;
    // SaveChangedPages sets this only when the stations are saved, so an earlier Apply's answer
    // has to be cleared.
    stationSetChanged_ = false;
    SaveChangedPages();
    // Pages add to state.notices while saving; showing them only now keeps message boxes out of
    // the settings batch.
    ShowNotices();
    unsavedsettings::TellIfUnsaved(program_.settings, *program_.seams.prompts);
    if (stationSetChanged_) RetrieveForNewStations();
    if (state.storeLocationChanged)
        program_.seams.prompts->MessageBox(
            program_.userFiles.filesInProgramFolder
                ? tr(qUtf8Printable(kRestartForProgramFolder))
                : platform::TranslatedPlatformWords().restartForUserFiles,
            PromptButtons::Ok, PromptIcon::Information);
    state.optionsChanged = false;
    applyButton->setEnabled(false);
    applying_ = false;
}

void OptionsDialog::SaveChangedPages() {
    // One Apply is one write of the settings store, finished before any message shows.
    IniOpenSave::SettingsBatch batch(program_.settings);
    // General goes first: it may switch userFolder and carry the station file there, and the
    // station steps below read from that folder.
    if (state.generalChanged) generalPage->Save();
    if (state.alertFiltersChanged) alertFiltersPage->Save();
    if (state.internetChanged) internetPage->Save();
    if (state.stationsChanged) {
        // As the file had them: a rename keeps every code, so it fetches nothing new.
        StationListState before;
        stationlist::LoadStations(before, program_.userFiles.userFolder);
        stationsPage->Save();
        // Read back from the file, so the program's list is what was stored, and before the menu
        // hook runs.
        stationlist::LoadStations(program_.stations, program_.userFiles.userFolder);
        Call(program_.hooks.rebuildStationMenu);
        // Codes {A, B} turned into {A, C} or {A} count as changed; {B, A} does not.
        stationSetChanged_ = CodeSet(program_.stations.entries) != CodeSet(before.entries);
    }
    if (state.trayIconChanged) trayIconPage->Save();
    if (state.trayAlertsChanged) trayAlertsPage->Save();
}

// After the click has been handled, so that OK closes the dialog before the pass waits.
void OptionsDialog::RetrieveForNewStations() {
    // Tied to the application and holding its own copy of the hook, so the call still runs if the
    // dialog is gone by then.
    QTimer::singleShot(0, qApp, [hook = program_.hooks.retrieveAlerts] {
        if (hook) hook(false);
    });
}

void OptionsDialog::ShowNotices() {
    // The list is emptied before the first box opens, so no notice shows twice and the loop runs
    // over a list nobody else can change.
    const QStringList notices = std::exchange(state.notices, {});
    for (const QString& notice : notices)
        program_.seams.prompts->MessageBox(notice, PromptButtons::Ok, PromptIcon::Warning);
}

void OptionsDialog::OnOkClicked() {
    // Hidden, with pending events handled, before the saving starts, so the dialog leaves the
    // screen at once. Hiding does not disable the Apply button, so the test below still tells
    // whether edits are waiting.
    hide();
    QCoreApplication::processEvents();
    if (applyButton->isEnabled()) ApplyChanges();
    accept();
}

// Drops only edits not yet applied; an earlier Apply is not undone.
void OptionsDialog::OnCancelClicked() { reject(); }

void OptionsDialog::OnHelpClicked() {
    weblinks::OpenUrl(program_.seams, weblinks::OptionsHelpUrl(program_.addresses));
}

// accept and reject both end here, so OK, Cancel, Escape and the window's close button all take
// the dialog off the screen before the result is delivered.
void OptionsDialog::done(int result) {
    hide();
    QCoreApplication::processEvents();
    QDialog::done(result);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // A text box hands Enter on to the dialog, whose default button would close it; a box
    // that acts on Enter does so through its own returnPressed first.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QLineEdit*>(focusWidget())) {
        event->accept();
        return;
    }
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere, as in any tabbed dialog.
    const bool next = event->matches(QKeySequence::NextChild);
    if (next || event->matches(QKeySequence::PreviousChild)) {
        const int count = tabs->count();
        // Adding count - 1 steps back without going negative: with 6 tabs, back from 0 gives 5 % 6
        // = 5, and forward from 5 gives 6 % 6 = 0. The change of tab reaches ShowPage through
        // OnTabChosen.
        tabs->setCurrentIndex((tabs->currentIndex() + (next ? 1 : count - 1)) % count);
        // The widget that had the focus may be on the page just hidden.
        tabs->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// This and the next two pass on to the stations page, which owns the combo box and the buttons.
void OptionsDialog::SelectStation(const QString& entry) { stationsPage->SelectStation(entry); }

QComboBox* OptionsDialog::StationCombo() { return stationsPage->stationCombo; }

void OptionsDialog::EnableStationButtons() { stationsPage->EnableStationButtons(true); }

}  // namespace sb
