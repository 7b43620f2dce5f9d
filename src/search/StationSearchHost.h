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
    virtual QComboBox* StationCombo() = 0;  // the Stations page's Combo1
    virtual void SetCombo1City(const QString& entry) = 0;
    virtual void SetStationsChanged(bool changed) = 0;
    // Enables "&Edit Station...", "&Remove Station" and "R&emove All" (Command23, 7, 5).
    virtual void EnableStationButtons() = 0;
};

}  // namespace sb
