#include "settings/GeneralDate.h"

namespace sb::generaldate {
namespace {

qsizetype BlanksBefore(const QString& text, qsizetype end) {
    while (end > 0 && text[end - 1].isSpace()) --end;
    return end;
}

qsizetype BlanksAfter(const QString& text, qsizetype at) {
    while (at < text.size() && text[at].isSpace()) ++at;
    return at;
}

void RemoveTrailingZoneMark(QString& format) {
    const qsizetype end = BlanksBefore(format, format.size());
    qsizetype mark = end;
    while (mark > 0 && format[mark - 1] == u't') --mark;
    if (mark < end) format.truncate(BlanksBefore(format, mark));
}

void RemoveLeadingZoneMark(QString& format) {
    const qsizetype begin = BlanksAfter(format, 0);
    qsizetype mark = begin;
    while (mark < format.size() && format[mark] == u't') ++mark;
    if (mark > begin) format.remove(0, BlanksAfter(format, mark));
}

// The zone mark ("t") at either end goes with its blanks. Plain scanning rather than a
// regular expression: this runs at every start, before the tray icon is up.
QString LongTimeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    RemoveTrailingZoneMark(format);
    RemoveLeadingZoneMark(format);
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
