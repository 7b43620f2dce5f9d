/*
 * Declares the settings dialog, which owns the state its pages share and also serves as host for
 * the station search. Page signals come in through the public Mark methods, which feed one private
 * Mark, and the Apply path saves what they flagged. The host overrides give the search the dialog
 * window, the station list, the station buttons and the stations flag.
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
class frmOptions final : public QDialog, public StationSearchHost {
    Q_OBJECT
public:
    frmOptions(Program& program, QWidget* owner);
    ~frmOptions() override;

    // Dialog state; stationsChanged is also set by the station search.
    OptionsState state;

    QTabBar* Tabs;
    GeneralPage* GeneralFrame;
    StationsPage* StationsFrame;
    AlertFiltersPage* AlertFiltersFrame;
    TrayIconPage* TrayIconFrame;
    TrayAlertsPage* TrayAlertsFrame;
    InternetPage* InternetFrame;
    QPushButton* Command1;     // OK
    QPushButton* Command2;     // Cancel
    QPushButton* ApplyButton;  // Apply
    QPushButton* Command8;     // Help

    void SelectStation(const QString& CityName) override;
    void LoadRemainingFrames(const QString& activeFrame);
    void ShowFrame(const QString& frameName);

    void MarkGeneralChanged() { Mark(&OptionsState::generalChanged); }
    void MarkStationsChanged() { Mark(&OptionsState::stationsChanged); }
    void MarkAlertFiltersChanged() { Mark(&OptionsState::alertFiltersChanged); }
    void MarkTrayIconChanged() { Mark(&OptionsState::trayIconChanged); }
    void MarkTrayAlertsChanged() { Mark(&OptionsState::trayAlertsChanged); }
    void MarkInternetChanged() { Mark(&OptionsState::internetChanged); }

    // StationSearchHost
    QWidget* HostWindow() override { return this; }
    QComboBox* StationCombo() override;
    // Sets the page flag alone, without the loaded check, optionsChanged or the Apply button that
    // Mark deals with, and unlike Mark it can also clear the flag.
    void SetStationsChanged(bool changed) override { state.stationsChanged = changed; }
    void EnableStationButtons() override;

    void done(int result) override;  // every way of closing ends here

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The caption stays in English with its blanks: BuildLayout translates it for the tab, and
    // FindPage strips it for the lookup. The frame belongs to its Qt parent, not to this struct.
    struct Page {
        QString caption;
        OptionsPage* frame;
    };
    void BuildLayout();
    void Form_Initialize();
    void HideAllFrames();
    void Mark(bool OptionsState::*pageFlag);
    void Tabs_Click(int index);
    void ApplyButton_Click();
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void SaveChangedPages();
    void ShowNotices();
    void RetrieveForNewStations();  // a quiet pass for an added or removed station
    const Page* FindPage(const QString& pageName) const;

    Program& program_;
    std::array<Page, 6> pages_;
    bool applying_ = false;
    // The result of one Apply: SaveChangedPages sets it, and ApplyButton_Click reads it after the
    // notices.
    bool stationSetChanged_ = false;
};

QString PageName(const QString& caption);  // the caption without its blanks

// Only marked for translation here; ApplyButton_Click looks it up with tr, so the context must
// stay "sb::frmOptions".
inline const QString kRestartForProgramFolder = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::frmOptions",
    "Stormbell Alerts must be restarted in order to make the necessary changes to begin "
    "storing your Stormbell Alerts user files in the Stormbell Alerts program folder."));

}  // namespace sb
