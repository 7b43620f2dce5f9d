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

// Only a word holding a letter or digit filters: an empty or blank one occurs in nearly
// every body, so in Ignore mode it would drop every alert.
bool IsUsableFilterWord(const QString& word);

AlertFilter LoadAlertFilter(SettingsState& settings);
bool AlertFilterKeeps(const AlertFilter& filter, const QString& body);

}  // namespace sb
