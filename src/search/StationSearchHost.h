#pragma once
#include <QString>

class QComboBox;
class QWidget;

namespace sb {

// What the station search uses of the Options dialog that opened it.
class StationSearchHost {
public:
    virtual ~StationSearchHost() = default;
    virtual QWidget* HostWindow() = 0;
    virtual QComboBox* StationCombo() = 0;  // the Stations page's station box
    // Makes the entry the station box's current one (exact text only).
    virtual void SelectStation(const QString& entry) = 0;
    virtual void SetStationsChanged(bool changed) = 0;
    // Enables "&Edit Station...", "&Remove Station" and "R&emove All".
    virtual void EnableStationButtons() = 0;
};

}  // namespace sb
