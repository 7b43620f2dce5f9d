#pragma once
#include <QList>
#include <QString>

#include "program/Program.h"

namespace sb {

inline constexpr int kAddNewStationId = 8000;
inline constexpr int kStationSeparatorId = 9999;
inline constexpr int kFirstStationId = 8001;

struct AlertMenuEntry {
    QString caption;  // plain text, never markup
    int id = 0;
    QString code;
};

struct StationMenuEntry {
    QString caption;
    int id = 0;
    bool separator = false;
};

QString StationPlaceForCode(const Program& program, const QString& code);
// The alert entries in menu order; also renews AlertMenuMap.
QList<AlertMenuEntry> BuildAlertEntries(Program& program);
// "Add New Station...", the separator, then one entry per station; also sets StationCount.
QList<StationMenuEntry> BuildStationEntries(Program& program);
QString AlertCodeForId(const Program& program, const QString& idText);

QString StationPageUrl(const AddressSettings& addresses, const QString& code);
QString AlertPageUrl(const AddressSettings& addresses, const QString& code);

}  // namespace sb
