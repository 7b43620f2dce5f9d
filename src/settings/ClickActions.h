#pragma once
#include <QString>
#include <QStringList>

namespace sb::clickactions {

inline const QString kNoAction = QStringLiteral("No Action");
inline const QString kViewNationalAlerts = QStringLiteral("View National Severe Weather Alerts");
inline const QString kOpenOptions = QStringLiteral("Open Stormbell Alerts Options");
inline const QString kVisitMaker = QStringLiteral("Visit Brightfold");
inline const QString kNever = QStringLiteral("Never");

// The labels the Options dialog offers, in its order; the settings hold the label itself.
QStringList ClickActionLabels();
QStringList IntervalLabels();
// Minutes of an interval label; 0 for "Never" and for any text not in the table.
int IntervalMinutes(const QString& label);

}  // namespace sb::clickactions
