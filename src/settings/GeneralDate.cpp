#include "settings/GeneralDate.h"

#include <QRegularExpression>

namespace sb::generaldate {
namespace {

QString LongTimeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*$")));
    format.remove(QRegularExpression(QStringLiteral("^\\s*t+\\s*")));
    return format.trimmed();
}

// The tooltip tells date from time by the first blank, so a short date with blanks in it
// (as some locales write it) is replaced by the ISO form.
QString ShortDateFormat(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    return format.contains(u' ') ? QStringLiteral("yyyy-MM-dd") : format;
}

}  // namespace

QString ShortDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, ShortDateFormat(locale));
}

QString Format(const QDateTime& when, const QLocale& locale) {
    const QString date = ShortDate(when.date(), locale);
    if (when.time() == QTime(0, 0)) return date;
    return date + u' ' + locale.toString(when.time(), LongTimeFormatWithoutZone(locale));
}

QDateTime Parse(const QString& text, const QLocale& locale) {
    const QString dateFormat = ShortDateFormat(locale);
    QDateTime parsed =
        locale.toDateTime(text, dateFormat + u' ' + LongTimeFormatWithoutZone(locale));
    if (parsed.isValid()) return parsed;
    const QDate date = locale.toDate(text, dateFormat);
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

}  // namespace sb::generaldate
