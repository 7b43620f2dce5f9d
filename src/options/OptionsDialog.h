/*
 * Gathers the settings pages, their tab strip and their buttons in one dialog, and lets the
 * station search work on it through StationSearchHost. Dialog and pages share one OptionsState:
 * the public Mark methods pick a page's flag in it and pass that choice to the private Mark. Page
 * entries pair a caption with an OptionsPage pointer, so Load and Save can be called without
 * knowing the concrete page.
 */
#pragma once
#include <QDialog>
#include <array>

#include "options/OptionsState.h"
#include "search/StationSearchHost.h"

class QKeyEvent;
class QPushButton;
class QTabBar;

namespace sb {

struct Program;
class AlertFiltersPage;
class GeneralPage;
class InternetPage;
class OptionsPage;
class StationsPage;
class TrayAlertsPage;
class TrayIconPage;

// The settings dialog: six pages behind a tab strip; nothing is written before Apply.
class OptionsDialog final : public QDialog, public StationSearchHost {
    Q_OBJECT
public:
    OptionsDialog(Program& program, QWidget* owner);
    ~OptionsDialog() override;

    // Dialog state; stationsChanged is also set by the station search.
    OptionsState state;

    QTabBar* tabs;
    GeneralPage* generalPage;
    StationsPage* stationsPage;
    AlertFiltersPage* alertFiltersPage;
    TrayIconPage* trayIconPage;
    TrayAlertsPage* trayAlertsPage;
    InternetPage* internetPage;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* applyButton;
    QPushButton* helpButton;

    void SelectStation(const QString& entry) override;
    void LoadRemainingPages(const QString& activePage);
    void ShowPage(const QString& caption);  // or its page name

    // Taking no arguments, these can be connected straight to a page's Changed signal.
    void MarkGeneralChanged() { Mark(&OptionsState::generalChanged); }
    void MarkStationsChanged() { Mark(&OptionsState::stationsChanged); }
    void MarkAlertFiltersChanged() { Mark(&OptionsState::alertFiltersChanged); }
    void MarkTrayIconChanged() { Mark(&OptionsState::trayIconChanged); }
    void MarkTrayAlertsChanged() { Mark(&OptionsState::trayAlertsChanged); }
    void MarkInternetChanged() { Mark(&OptionsState::internetChanged); }

    // StationSearchHost
    QWidget* HostWindow() override { return this; }
    QComboBox* StationCombo() override;
    // Assigns the flag directly instead of going through Mark, so a caller can also clear it by
    // passing false.
    void SetStationsChanged(bool changed) override { state.stationsChanged = changed; }
    void EnableStationButtons() override;

    void done(int result) override;  // every way of closing ends here

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        QString caption;
        OptionsPage* widget;
    };
    void BuildLayout();
    void OpenRememberedPage();
    void HideAllPages();
    void Mark(bool OptionsState::*pageFlag);
    void OnTabChosen(int index);
    void ApplyChanges();
    void OnOkClicked();
    void OnCancelClicked();
    void OnHelpClicked();
    void SaveChangedPages();
    void ShowNotices();
    void RetrieveForNewStations();  // a quiet pass for an added or removed station
    const Page* FindPage(const QString& pageName) const;

    Program& program_;
    // The size is fixed at six, so another page needs a new count here. Page::widget has no
    // default value and must be assigned before it is read.
    std::array<Page, 6> pages_;
    bool applying_ = false;
    bool stationSetChanged_ = false;
};

QString PageName(const QString& caption);  // the caption without its blanks

// Holds the source text, not a translation: QT_TRANSLATE_NOOP just marks it for extraction, so it
// has to be looked up in the sb::OptionsDialog context when shown.
inline const QString kRestartForProgramFolder = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::OptionsDialog",
    "Stormbell Alerts must be restarted in order to make the necessary changes to begin "
    "storing your Stormbell Alerts user files in the Stormbell Alerts program folder."));

}  // namespace sb
