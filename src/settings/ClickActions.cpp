#include "settings/ClickActions.h"

#include <array>
#include <utility>

namespace sb::clickactions {
namespace {

const std::array<std::pair<const char*, int>, 11> kIntervals = {{
    {"Never", 0},
    {"Every 5 minutes", 5},
    {"Every 10 minutes", 10},
    {"Every 15 minutes", 15},
    {"Every 20 minutes", 20},
    {"Every 30 minutes", 30},
    {"Every hour", 60},
    {"Every 2 hours", 120},
    {"Every 3 hours", 180},
    {"Every 4 hours", 240},
    {"Every 5 hours", 300},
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

int IntervalMinutes(const QString& label) {
    for (const auto& [text, minutes] : kIntervals)
        if (label == QLatin1String(text)) return minutes;
    return 0;
}

}  // namespace sb::clickactions
