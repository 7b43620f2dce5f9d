#pragma once
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

#include "program/Program.h"

namespace sb {

inline constexpr int kAddNewStationId = 8000;
inline constexpr int kStationSeparatorId = 9999;
inline constexpr int kFirstStationId = 8001;

// More alert entries than this go into one submenu per station, so the menu stays short.
inline constexpr int kMaxAlertRows = 12;

struct AlertMenuEntry {
    QString caption;  // plain text, never markup; capped, the alert window shows the rest
    int id = 0;
    QString code;
    QString title;     // whole, for the tooltip
    QString severity;  // as the source gave it; empty when it gave none
};

// The alert entries of one location code, under "<station name> (<n> alerts)".
struct AlertMenuGroup {
    QString caption;  // plain text, never markup
    QList<AlertMenuEntry> entries;
};

struct StationMenuEntry {
    QString caption;
    int id = 0;
    bool separator = false;
};

QString StationPlaceForCode(const Program& program, const QString& code);
// Where the saved station with `code` is, x the longitude and y the latitude; nullopt when
// it has no such station or no readable coordinates.
std::optional<QPointF> StationPointForCode(const Program& program, const QString& code);
// The alert entries in menu order, one per station and alert id; also renews
// alertMenuEntries.
QList<AlertMenuEntry> BuildAlertEntries(Program& program);
// True when that many alert entries are listed in station submenus instead of as rows.
bool ListsAlertsByStation(qsizetype entryCount);
// The entries of each location code, in the order of each code's first entry; a code no
// saved station has is named by itself.
QList<AlertMenuGroup> GroupAlertsByStation(const Program& program,
                                           const QList<AlertMenuEntry>& entries);
// "Add New Station...", the separator, then one entry per station; also sets the station count.
QList<StationMenuEntry> BuildStationEntries(Program& program);
// The location code and the stored alert's id an alert entry stands for; empty for any
// other menu id.
QString AlertCodeForEntry(const Program& program, int menuId);
QString AlertIdForEntry(const Program& program, int menuId);

QString StationPageUrl(const AddressSettings& addresses, const QString& code);
QString AlertPageUrl(const AddressSettings& addresses, const QString& code);

}  // namespace sb
