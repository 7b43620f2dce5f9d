/*
 * Runs the options dialog: it builds the pages behind a tab strip, loads them all up front and
 * saves the changed ones on Apply or OK. Pages report edits through Changed, which Mark turns into
 * a per-page flag in the shared state and an enabled Apply button. ApplyButton_Click saves the
 * flagged pages in one batch and only then shows messages and starts a retrieval if the station
 * codes changed. Marks are ignored until state.loaded is set, so loading has to finish first.
 * Turning to another tab only switches which page is visible and records its name.
 */
#include "options/frmOptions.h"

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

template <typename PageType>
PageType* Named(PageType* page, const char* name) {
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

// A set drops order and duplicates, so reordering the stations is no change: codes A, B and B, A
// compare equal.
QSet<QString> CodeSet(const QStringList& entries) {
    const QStringList codes = stationlist::LocationCodes(entries);
    return {codes.begin(), codes.end()};
}

}  // namespace

// "Alert Filters" becomes "AlertFilters". A name already without blanks comes back unchanged, so
// ShowFrame accepts either form.
QString PageName(const QString& caption) {
    QString name = caption;
    return name.remove(u' ');
}

frmOptions::frmOptions(Program& program, QWidget* owner) : QDialog(owner), program_(program) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Options - Stormbell Alerts"));
    // Made before the pages, so the Tab key goes from the tab strip into the page shown.
    Tabs = new QTabBar(this);
    Tabs->setObjectName("Tabs");
    GeneralFrame = Named(new GeneralPage(program, state, this), "GeneralFrame");
    StationsFrame = Named(new StationsPage(program, state, *this, this), "StationsFrame");
    AlertFiltersFrame = Named(new AlertFiltersPage(program, state, this), "AlertFiltersFrame");
    TrayIconFrame = Named(new TrayIconPage(program, state, this), "TrayIconFrame");
    TrayAlertsFrame = Named(new TrayAlertsPage(program, state, this), "TrayAlertsFrame");
    InternetFrame = Named(new InternetPage(program, state, this), "InternetFrame");
    // The captions are also the page names the settings keep, so they stay English here.
    pages_ = {{{QT_TR_NOOP("General"), GeneralFrame},
               {QT_TR_NOOP("Stations"), StationsFrame},
               {QT_TR_NOOP("Alert Filters"), AlertFiltersFrame},
               {QT_TR_NOOP("Tray Icon"), TrayIconFrame},
               {QT_TR_NOOP("Tray Alerts"), TrayAlertsFrame},
               {QT_TR_NOOP("Internet"), InternetFrame}}};
    BuildLayout();

    connect(GeneralFrame, &OptionsPage::Changed, this, &frmOptions::MarkGeneralChanged);
    connect(StationsFrame, &OptionsPage::Changed, this, &frmOptions::MarkStationsChanged);
    connect(AlertFiltersFrame, &OptionsPage::Changed, this, &frmOptions::MarkAlertFiltersChanged);
    connect(TrayIconFrame, &OptionsPage::Changed, this, &frmOptions::MarkTrayIconChanged);
    connect(TrayAlertsFrame, &OptionsPage::Changed, this, &frmOptions::MarkTrayAlertsChanged);
    connect(InternetFrame, &OptionsPage::Changed, this, &frmOptions::MarkInternetChanged);
    connect(ApplyButton, &QPushButton::clicked, this, &frmOptions::ApplyButton_Click);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOptions::Command2_Click);
    connect(Command8, &QPushButton::clicked, this, &frmOptions::Command8_Click);

    // Tabs is connected only after this call, so selecting the opening tab does not run
    // Tabs_Click; Form_Initialize shows the page itself.
    Form_Initialize();
    connect(Tabs, &QTabBar::currentChanged, this, &frmOptions::Tabs_Click);
    // As large as the filled pages ask; PlaceOnPointerScreen cuts it down to a smaller screen.
    ensurePolished();
    resize(sizeHint());
}

// The pages are child widgets, deleted by the base class after state and pages_ are gone, so a
// page's destructor must not use the state it refers to.
frmOptions::~frmOptions() = default;

void frmOptions::BuildLayout() {
    Tabs->setExpanding(false);
    auto* pageArea = new QWidget(this);
    pageArea->setObjectName("PageArea");
    auto* frames = new QGridLayout(pageArea);
    frames->setContentsMargins(0, 0, 0, 0);
    // Tabs are added in the order of pages_, which lets Form_Initialize and Tabs_Click use one
    // index for both. Changing one order alone would open the wrong page.
    for (const Page& page : pages_) {
        Tabs->addTab(tr(qUtf8Printable(page.caption)));
        // All frames share one place; the hidden ones still reserve their size, so the
        // dialog does not change size from page to page.
        QSizePolicy policy = page.frame->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        page.frame->setSizePolicy(policy);
        frames->addWidget(page.frame, 0, 0);
    }
    Command1 = pagelayout::MakeButton(this, "Command1", tr("OK"));
    Command2 = pagelayout::MakeButton(this, "Command2", tr("Cancel"));
    ApplyButton = pagelayout::MakeButton(this, "ApplyButton", tr("Apply"));
    Command8 = pagelayout::MakeButton(this, "Command8", tr("Help"));
    Command8->setVisible(!program_.addresses.makerSiteUrl.isEmpty());  // its page is the maker's
    Command1->setDefault(true);
    ApplyButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {Command1, Command2, ApplyButton, Command8})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(pagelayout::MakePageScroller(this, pageArea), 1);
    layout->addLayout(buttons);
}

// Expects a name without blanks: "TrayIcon" is found, "Tray Icon" is not. The result points into
// pages_, so it must not outlive the dialog.
const frmOptions::Page* frmOptions::FindPage(const QString& pageName) const {
    for (const Page& page : pages_)
        if (PageName(page.caption) == pageName) return &page;
    return nullptr;
}

void frmOptions::Form_Initialize() {
    QString page = IniOpenSave::ReadSetting(program_.settings, keys::kLastOption);
    const Page* opening = FindPage(page);
    // An empty or unknown stored name opens General, and page is reset too, because ShowFrame and
    // LoadRemainingFrames below use it.
    if (!opening) {
        opening = &pages_.front();
        page = "General";
    }
    // The distance from the start of pages_ is the tab index; for "TrayIcon" it is 3.
    Tabs->setCurrentIndex(static_cast<int>(opening - pages_.data()));
    ShowFrame(page);
    opening->frame->Load();
    LoadRemainingFrames(page);
    // Set last, because filling the controls can emit Changed, and Mark drops those signals while
    // this is false.
    state.loaded = true;
}

// The page named here is skipped because the caller has loaded it already; a second Load would,
// for one, append the tray sounds again. With an unknown name active is null and each page is
// loaded.
void frmOptions::LoadRemainingFrames(const QString& activeFrame) {
    const std::array<OptionsPage*, 6> loadOrder = {GeneralFrame,  StationsFrame,
                                                   TrayIconFrame, TrayAlertsFrame,
                                                   InternetFrame, AlertFiltersFrame};
    const Page* active = FindPage(activeFrame);
    for (OptionsPage* frame : loadOrder)
        if (!active || active->frame != frame) frame->Load();
    ApplyButton->setEnabled(false);
}

void frmOptions::HideAllFrames() {
    for (const Page& page : pages_) page.frame->setVisible(false);
}

void frmOptions::ShowFrame(const QString& frameName) {
    const QString name = PageName(frameName);
    HideAllFrames();
    if (const Page* page = FindPage(name)) page->frame->setVisible(true);
    // Recorded at each switch without waiting for Apply, so Cancel does not take it back.
    IniOpenSave::WriteSetting(program_.settings, keys::kLastOption, name);
}

void frmOptions::Tabs_Click(int index) {
    // QTabBar reports -1 when no tab is current, so the index is checked before it reaches pages_.
    if (index >= 0 && index < static_cast<int>(pages_.size())) ShowFrame(pages_[index].caption);
}

// The member pointer lets one function serve all pages: MarkInternetChanged passes
// internetChanged, and that flag alone makes SaveChangedPages save the Internet page.
void frmOptions::Mark(bool OptionsState::*pageFlag) {
    if (!state.loaded) return;
    state.optionsChanged = true;
    state.*pageFlag = true;
    ApplyButton->setEnabled(true);
}

void frmOptions::ApplyButton_Click() {
    // The message boxes below can run their own event loop, in which another click could arrive;
    // applying_ turns away that second Apply.
    if (!state.optionsChanged || applying_) return;
    applying_ = true;
    // Cleared first, because SaveChangedPages assigns it only when the station page is flagged.
    stationSetChanged_ = false;
    SaveChangedPages();
    ShowNotices();
    unsavedsettings::TellIfUnsaved(program_.settings, *program_.seams.prompts);
    if (stationSetChanged_) RetrieveForNewStations();
    if (state.storeLocationChanged)
        program_.seams.prompts->MessageBox(
            program_.userFiles.StoreFilesInProgramFolder
                ? tr(qUtf8Printable(kRestartForProgramFolder))
                : platform::TranslatedPlatformWords().restartForUserFiles,
            PromptButtons::Ok, PromptIcon::Information);
    state.optionsChanged = false;
    ApplyButton->setEnabled(false);
    applying_ = false;
}

void frmOptions::SaveChangedPages() {
    // One Apply is one write of the settings store, finished before any message shows.
    IniOpenSave::SettingsBatch batch(program_.settings);
    if (state.generalChanged) GeneralFrame->Save();
    if (state.alertFiltersChanged) AlertFiltersFrame->Save();
    if (state.internetChanged) InternetFrame->Save();
    if (state.stationsChanged) {
        // As the file had them: a rename keeps every code, so it fetches nothing new.
        StationListState before;
        stationlist::LoadStations(before, program_.userFiles.UserFolder);
        StationsFrame->Save();
        // Reads back what StationsFrame has just saved, so the program's list matches the file.
        // This has to come before the menu is rebuilt and the codes are compared.
        stationlist::LoadStations(program_.stations, program_.userFiles.UserFolder);
        Call(program_.hooks.rebuildStationMenu);
        // Codes A, B before and A, B, C after differ and lead to a retrieval; so does swapping B
        // for C, although the count stays the same.
        stationSetChanged_ = CodeSet(program_.stations.Stations) != CodeSet(before.Stations);
    }
    if (state.trayIconChanged) TrayIconFrame->Save();
    if (state.trayAlertsChanged) TrayAlertsFrame->Save();
}

// After the click has been handled, so that OK closes the dialog before the pass waits.
void frmOptions::RetrieveForNewStations() {
    // The hook is copied into the lambda and qApp is the context object, so the pass still runs if
    // the dialog has been destroyed by then.
    QTimer::singleShot(0, qApp, [hook = program_.hooks.retrieveAlerts] {
        if (hook) hook(false);
    });
}

void frmOptions::ShowNotices() {
    // The list is emptied before the first box opens, so each notice shows once, and one added
    // while a box is open waits for the next Apply.
    const QStringList notices = std::exchange(state.notices, {});
    for (const QString& notice : notices)
        program_.seams.prompts->MessageBox(notice, PromptButtons::Ok, PromptIcon::Warning);
}

void frmOptions::Command1_Click() {
    // Hiding and handling pending events first takes the window off the screen before the saving
    // starts. The hidden Apply button keeps its enabled state, which tells here whether edits are
    // waiting.
    hide();
    QCoreApplication::processEvents();
    if (ApplyButton->isEnabled()) ApplyButton_Click();
    accept();
}

void frmOptions::Command2_Click() { reject(); }

void frmOptions::Command8_Click() {
    weblinks::OpenUrl(program_.seams, weblinks::OptionsHelpUrl(program_.addresses));
}

void frmOptions::done(int result) {
    // Lets the window disappear before QDialog::done reports the result and whatever waits for the
    // dialog carries on.
    hide();
    QCoreApplication::processEvents();
    QDialog::done(result);
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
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
        const int count = Tabs->count();
        // Wraps at both ends: with six tabs, next from 5 gives 6 % 6 = 0 and previous from 0 gives
        // 5 % 6 = 5. Adding count - 1 instead of subtracting 1 keeps the sum from going negative.
        Tabs->setCurrentIndex((Tabs->currentIndex() + (next ? 1 : count - 1)) % count);
        Tabs->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::SelectStation(const QString& CityName) { StationsFrame->SetCombo1City(CityName); }

QComboBox* frmOptions::StationCombo() { return StationsFrame->Combo1; }

void frmOptions::EnableStationButtons() { StationsFrame->EnableStationButtons(true); }

}  // namespace sb
