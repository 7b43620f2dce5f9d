#pragma once
#include <QStringList>
#include <algorithm>

#include "program/AlertState.h"

namespace sb::test {

// The alert entries' menu ids with their location codes, "id(code),..." in id order, so a
// test states the whole menu map in one line.
inline QString MenuEntryCodes(const AlertState& alerts) {
    QList<int> ids = alerts.alertMenuEntries.keys();
    std::sort(ids.begin(), ids.end());
    QStringList shown;
    for (int id : ids)
        shown << QString::number(id) + u'(' + alerts.alertMenuEntries.value(id).code + u')';
    return shown.join(u',');
}

}  // namespace sb::test
