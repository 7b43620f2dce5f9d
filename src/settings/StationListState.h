#pragma once
#include <QStringList>

namespace sb {

// The saved stations in memory: entries from index 0, spare empty slots after them.
struct StationListState {
    QStringList Stations;
    int StationCount = 0;
};

}  // namespace sb
