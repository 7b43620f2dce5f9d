#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace sb::generaldate {

// The platform's general date format: the locale's short date, a blank and the locale's
// long time without a time zone; at exact midnight the date alone.
QString Format(const QDateTime& when, const QLocale& locale = QLocale::system());
// Reads a text in that format back; invalid when it is not one.
QDateTime Parse(const QString& text, const QLocale& locale = QLocale::system());
QString ShortDate(const QDate& date, const QLocale& locale = QLocale::system());

}  // namespace sb::generaldate
