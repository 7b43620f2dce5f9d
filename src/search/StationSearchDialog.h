#pragma once
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <optional>

#include "program/Program.h"
#include "search/LocationSearch.h"
#include "search/MapBrowser.h"
#include "search/StationListing.h"
#include "search/StationSearchHost.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace sb {

// The station search: finds a place, lists its stations with a map, and hands the chosen
// station to the Options dialog's station box.
class StationSearchDialog : public QDialog {
    Q_OBJECT
public:
    // mapBrowsers may be nullptr: the dialog then shows no map.
    StationSearchDialog(const Program& program, StationSearchHost& host,
                        MapBrowserFactory* mapBrowsers, QWidget* owner = nullptr);
    ~StationSearchDialog() override;

    QLabel* promptLabel = nullptr;
    QLineEdit* searchBox = nullptr;
    QPushButton* searchButton = nullptr;
    QWidget* mapArea = nullptr;  // where the map sits, above the station list
    QLabel* mapNote = nullptr;   // in the map's place when there is no map
    QTreeWidget* stationList = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QTimer* mapSelectionTimer = nullptr;
    QList<QIcon> rowIcons;  // 0: WeatherBug station, 1: other station, 2: location

    MapBrowser* mapBrowser = nullptr;
    QString selectedLocation;
    const search::StationListing& Listing() const { return listing_; }
    bool Searching() const { return searching_; }

    void OnSearchClicked();
    void OnOkClicked();
    void OnCancelClicked();
    void CenterMapOn();
    void PollMapSelection();
    void FillStationList();
    // Says in the map's place that the map failed and the search goes on without it.
    void ShowMapFailure();

    // Every way of closing ends here (OK, Cancel, the close box, Escape).
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpMapAndList(MapBrowserFactory* mapBrowsers);
    void BuildControls();
    void SetInitialColumnWidths();
    void NameControls();
    void PrepareSearch();
    void RunSearch(const QString& text);
    void EndSearch();
    void SetSearchControlsEnabled(bool enabled);
    std::optional<int> ChooseLocation(const QList<search::LocationMatch>& offered);
    bool PublishMap(const QString& xmlText);
    void WaitForBrowser();
    void SelectMapStation(const std::optional<QString>& selection);
    int SelectedRow() const;
    search::SearchContext Context();

    const Program& program_;
    StationSearchHost& host_;
    search::StationListing listing_;
    QString currentSelection_;
    QString lastSelection_;
    bool searching_ = false;
    bool closed_ = false;
    bool selectionQueryPending_ = false;
};

}  // namespace sb
