/*
 * Loads the user's filter words and decides for each alert body whether it stays. Words and body
 * are both lower-cased, so case does not matter, and a word matches anywhere in the text: "ice"
 * also occurs in "notice".
 */
#include "alerts/AlertFilter.h"

#include <algorithm>

#include "settings/IniOpenSave.h"

namespace sb {

bool IsUsableFilterWord(const QString& word) {
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

AlertFilter LoadAlertFilter(SettingsState& settings) {
    AlertFilter filter;
    filter.ShowMode =
        IniOpenSave::ReadSetting(settings, keys::kShowFilteredWords) == QLatin1String("True");
    const QString words = IniOpenSave::ReadSetting(settings, keys::kAlertFilters).toLower();
    // A stored list may hold empty or blank words: a trailing separator, a hand edit.
    filter.Words = words.split(QStringLiteral("|||||"));
    filter.Words.removeIf([](const QString& word) { return !IsUsableFilterWord(word); });
    return filter;
}

bool AlertFilterKeeps(const AlertFilter& filter, const QString& body) {
    if (filter.Words.isEmpty()) return true;
    const QString text = body.toLower();
    for (const QString& word : filter.Words) {
        const bool occurs = text.contains(word);
        // One word decides: a missing one in show mode, a present one otherwise. With the words
        // "flood" and "wind", a body holding only "flood" is dropped in both modes.
        if (filter.ShowMode != occurs) return false;
    }
    return true;
}

}  // namespace sb
