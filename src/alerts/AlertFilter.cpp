#include "alerts/AlertFilter.h"

#include "settings/IniOpenSave.h"

namespace sb {

AlertFilter LoadAlertFilter(SettingsState& settings) {
    AlertFilter filter;
    filter.ShowMode =
        IniOpenSave::ReadSetting(settings, keys::kShowFilteredWords) == QLatin1String("True");
    const QString words = IniOpenSave::ReadSetting(settings, keys::kAlertFilters).toLower();
    // An empty list has no words at all; split() would give one empty word, which matches all.
    if (!words.isEmpty()) filter.Words = words.split(QStringLiteral("|||||"));
    return filter;
}

bool AlertFilterKeeps(const AlertFilter& filter, const QString& body) {
    if (filter.Words.isEmpty()) return true;
    const QString text = body.toLower();
    for (const QString& word : filter.Words) {
        const bool occurs = text.contains(word);
        if (filter.ShowMode != occurs) return false;
    }
    return true;
}

}  // namespace sb
