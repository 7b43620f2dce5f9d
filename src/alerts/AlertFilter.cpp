/*
 * Decides which alerts the user wants to see, with two independent filters: one on the words of
 * the body, one on severity and event name. Each has a loader that turns settings into a plain
 * struct and a test that reads only that struct, so one load serves many alerts. Event names are
 * compared through EventKey on both sides.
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
    // Only the exact text "True" selects show mode; an absent or different value means matches are
    // dropped.
    filter.showMode =
        IniOpenSave::ReadSetting(settings, keys::kShowFilteredWords) == QLatin1String("True");
    // Lower-cased here because AlertFilterKeeps searches a lower-cased body with a case-sensitive
    // contains.
    const QString words = IniOpenSave::ReadSetting(settings, keys::kAlertFilters).toLower();
    // A stored list may hold empty or blank words: a trailing separator, a hand edit.
    filter.words = words.split(QStringLiteral("|||||"));
    filter.words.removeIf([](const QString& word) { return !IsUsableFilterWord(word); });
    return filter;
}

bool AlertFilterKeeps(const AlertFilter& filter, const QString& body) {
    if (filter.words.isEmpty()) return true;
    const QString text = body.toLower();
    for (const QString& word : filter.words) {
        const bool occurs = text.contains(word);
        // In show mode the first missing word rejects the body; otherwise the first word found
        // does. With "flood" and "hail", a body holding only "hail" fails in both modes.
        if (filter.showMode != occurs) return false;
    }
    return true;
}

}  // namespace sb

namespace sb {
namespace {

bool Storable(const QString& name) {
    return !EventKey(name).isEmpty() && !name.contains(kEventSeparator);
}

}  // namespace

int SeverityRank(const QString& severity) {
    const QString word = severity.trimmed();
    // The rank is the list position plus one, so "severe" at index 2 gives 3 and reordering the
    // list changes the filter.
    for (qsizetype i = 0; i < kSeverityWords.size(); ++i)
        if (word.compare(kSeverityWords[i], Qt::CaseInsensitive) == 0) return int(i) + 1;
    return 0;
}

QString EventKey(const QString& event) { return event.simplified().toCaseFolded(); }

QStringList ReadHiddenEvents(SettingsState& settings) {
    const QString stored = IniOpenSave::ReadSetting(settings, keys::kHiddenEvents);
    // Splitting an empty string would give one empty name, not an empty list.
    return stored.isEmpty() ? QStringList() : stored.split(kEventSeparator);
}

AlertKindFilter LoadAlertKindFilter(SettingsState& settings) {
    AlertKindFilter filter;
    const int rank = SeverityRank(IniOpenSave::ReadSetting(settings, keys::kMinimumSeverity));
    filter.minimumRank = rank == 0 ? 1 : rank;
    for (const QString& name : ReadHiddenEvents(settings))
        if (const QString key = EventKey(name); !key.isEmpty()) filter.hiddenKeys.insert(key);
    return filter;
}

bool AlertKindFilterKeeps(const AlertKindFilter& filter, const QString& severity,
                          const QString& event) {
    const int rank = SeverityRank(severity);
    // With a minimum of "Severe" (3), "Moderate" (2) is dropped, while rank 0 skips this test.
    if (rank != 0 && rank < filter.minimumRank) return false;
    return !filter.hiddenKeys.contains(EventKey(event));
}

QStringList EventChoices(const QStringList& seen, const QStringList& hidden,
                         const QStringList& shipped) {
    QStringList choices;
    QSet<QString> keys;
    for (const QStringList* names : {&seen, &hidden, &shipped})
        for (const QString& name : *names) {
            // The first spelling met wins, so "Flood Watch" in `seen` suppresses "flood  watch" in
            // `hidden`.
            if (!Storable(name) || keys.contains(EventKey(name))) continue;
            keys.insert(EventKey(name));
            choices.append(name.simplified());
        }
    return choices;
}

}  // namespace sb
