#pragma once
#include <QString>
#include <QStringList>

#include "settings/SettingsState.h"

namespace sb {

// The user's word filter, read once per alert document.
struct AlertFilter {
    bool ShowMode = false;  // true: keep only bodies holding every word; false: drop any match
    QStringList Words;      // lower-cased
};

AlertFilter LoadAlertFilter(SettingsState& settings);
bool AlertFilterKeeps(const AlertFilter& filter, const QString& body);

}  // namespace sb
