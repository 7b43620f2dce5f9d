/*
 * Words the notice that the listed alerts are out of date, and decides when they are. A reason
 * from NoAnswerReason or OfflineReason is passed on by the caller and ends up in the brackets of
 * NotUpdatedLine. No state is kept and no clock is read here; the caller supplies both times.
 */
#include "alerts/Freshness.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

namespace sb::freshness {

QString SourceName(const AddressSettings& addresses) {
    if (UsesNwsSource(addresses))
        return QCoreApplication::translate("sb::freshness", "National Weather Service");
    const QString host = QUrl(addresses.feedBaseUrl).host();
    return host.isEmpty() ? QCoreApplication::translate("sb::freshness", "The alert feed") : host;
}

QString NoAnswerReason(const AddressSettings& addresses) {
    return QCoreApplication::translate("sb::freshness", "%1 did not answer")
        .arg(SourceName(addresses));
}

QString OfflineReason() {
    return QCoreApplication::translate("sb::freshness", "no network connection");
}

QString NotUpdatedLine(const QDateTime& lastGoodPass, const QDateTime& now, const QString& reason) {
    if (!lastGoodPass.isValid())
        return QCoreApplication::translate("sb::freshness", "Alerts not retrieved yet (%1)")
            .arg(reason);
    const QLocale locale;
    const QDateTime local = lastGoodPass.toLocalTime();
    QString when = locale.toString(local.time(), QLocale::ShortFormat);
    // Both dates are compared in local time, so a pass at 23:50 gets its date in front once it is
    // 00:10.
    if (local.date() != now.toLocalTime().date())
        when = locale.toString(local.date(), QLocale::ShortFormat) + u' ' + when;
    return QCoreApplication::translate("sb::freshness", "Alerts not updated since %1 (%2)")
        .arg(when, reason);
}

bool IsStale(const QDateTime& lastGoodPass, const QDateTime& now, int intervalMinutes,
             qint64 minuteMs) {
    if (!lastGoodPass.isValid() || !now.isValid()) return false;
    // An interval of 5 gives 10 minutes, 600000 ms by default; an age of exactly that is not yet
    // stale.
    const qint64 minutes =
        intervalMinutes > 0 ? 2LL * intervalMinutes : qint64(kStaleMinutesWithoutRetrieval);
    return lastGoodPass.msecsTo(now) > minutes * minuteMs;
}

}  // namespace sb::freshness
