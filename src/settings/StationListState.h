#pragma once
#include <QStringList>

namespace sb {

// The saved stations in memory: entries from index 0, spare empty slots after them.
struct StationListState {
    QStringList entries;
    int count = 0;
};

}  // namespace sb
