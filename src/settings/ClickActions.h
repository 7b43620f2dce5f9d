#pragma once
#include <QString>
#include <QStringList>

namespace sb::clickactions {

inline const QString kNoAction = QStringLiteral(QT_TRANSLATE_NOOP("sb::clickactions", "No Action"));
inline const QString kViewNationalAlerts =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::clickactions", "View National Severe Weather Alerts"));
inline const QString kOpenOptions =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::clickactions", "Open Stormbell Alerts Options"));
inline const QString kVisitMaker =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::clickactions", "Visit Brightfold"));
inline const QString kNever = QStringLiteral(QT_TRANSLATE_NOOP("sb::clickactions", "Never"));

// The labels the Options dialog offers, in its order; the settings hold the label itself.
QStringList ClickActionLabels();
QStringList IntervalLabels();
// The label as the user reads it, in the user's language.
QString Caption(const QString& label);
// Minutes of an interval label; 0 for "Never" and for any text not in the table.
int IntervalMinutes(const QString& label);

}  // namespace sb::clickactions
