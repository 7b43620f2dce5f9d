/*
 * Holds the fixed tables behind two Options choices, the click actions and the repeat intervals.
 * Untranslated labels serve as the stored values and as lookup keys; translation happens only when
 * Caption is asked for a text to show.
 */
#include "settings/ClickActions.h"

#include <QCoreApplication>
#include <array>
#include <utility>

namespace sb::clickactions {
namespace {

// Rewording a label here makes a setting saved under the old wording unknown, and IntervalMinutes
// then answers 0 for it.
const std::array<std::pair<const char*, int>, 11> kIntervals = {{
    {QT_TRANSLATE_NOOP("sb::clickactions", "Never"), 0},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 5 minutes"), 5},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 10 minutes"), 10},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 15 minutes"), 15},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 20 minutes"), 20},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 30 minutes"), 30},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every hour"), 60},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 2 hours"), 120},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 3 hours"), 180},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 4 hours"), 240},
    {QT_TRANSLATE_NOOP("sb::clickactions", "Every 5 hours"), 300},
}};

}  // namespace

QStringList ClickActionLabels() {
    return {kNoAction, kViewNationalAlerts, kOpenOptions, kVisitMaker};
}

QStringList IntervalLabels() {
    QStringList labels;
    for (const auto& [label, minutes] : kIntervals) labels << QString::fromLatin1(label);
    return labels;
}

QString Caption(const QString& label) {
    // Without a translation for the label, Qt hands back the source text itself.
    return QCoreApplication::translate("sb::clickactions", qUtf8Printable(label));
}

int IntervalMinutes(const QString& label) {
    // The match is exact and case-sensitive against the untranslated label: "Every 2 hours" gives
    // 120.
    for (const auto& [text, minutes] : kIntervals)
        if (label == QLatin1String(text)) return minutes;
    return 0;
}

}  // namespace sb::clickactions
