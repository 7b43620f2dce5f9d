/*
 * Keeps one view of the tray icon, its picture and tooltip, in program.trayIcon.shown; the
 * functions change that view and then hand it to the tray seam through Send. The picture depends
 * on two things, alert or normal and stale or current, and the badged variants are cached in the
 * same state. Balloons go to the same seam, and the alert ids they carry are remembered so that
 * WithdrawEndedNotices can close them later. The alertPictureShown flag lets an icon that is added
 * again or redrawn for staleness keep its alert look.
 */
#include "tray/TrayIcon.h"

#include <QCoreApplication>
#include <QSet>

#include "alerts/Freshness.h"
#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "tray/StaleBadge.h"

namespace sb::trayicon {
namespace {

// Bounds the ids remembered for withdrawal: with 64 held, a 65th new id pushes out the oldest,
// which WithdrawEndedNotices can then no longer close.
constexpr qsizetype kMaxNoticedAlerts = 64;
constexpr int kNoticeMs = 10000;
// What tray hosts and notification servers are known to show whole.
constexpr qsizetype kMaxTipChars = 127;
constexpr qsizetype kMaxTitleChars = 63;
constexpr qsizetype kMaxTextChars = 255;

void Send(Program& program, TrayOperation operation) {
    program.seams.tray->Notify(operation, program.trayIcon.shown);
}

QDate Today(const Program& program) { return program.seams.clock->Now().date(); }

// Draws the badge again when the cache is empty or the picture's cacheKey differs from the one it
// was drawn from, so a replaced picture does not keep the old badged copy. The returned reference
// points at the caller's cache.
const QIcon& Badged(const QIcon& picture, QIcon& cache, qint64& cacheOf) {
    if (cache.isNull() || cacheOf != picture.cacheKey()) {
        cache = stalebadge::WithStaleBadge(picture);
        cacheOf = picture.cacheKey();
    }
    return cache;
}

QString LastUpdatedLine(Program& program, const QString& dateTime) {
    QString shown = dateTime;
    const qsizetype blank = shown.indexOf(u' ');
    // Splits at the first blank into date and time. If ShortDate gives "3/5/2024" for today,
    // "3/5/2024 10:15" becomes "10:15"; on another day it becomes "3/5/2024 @ 10:15". Text without
    // a blank is shown unchanged.
    if (blank >= 0) {
        if (shown.left(blank) == generaldate::ShortDate(Today(program)))
            shown = shown.mid(blank + 1);
        else
            shown.replace(blank, 1, QStringLiteral(" @ "));
    }
    return QCoreApplication::translate("sb::trayicon", "%1 (Last Updated: %2)")
        .arg(kProgramTip, shown);
}

QString RefusedStationsLine(const Program& program) {
    QStringList codes(program.alerts.refusedCodes.begin(), program.alerts.refusedCodes.end());
    if (codes.isEmpty()) return {};
    // Sorted so that the line does not depend on the order in which the codes are held.
    codes.sort();
    return QCoreApplication::translate("sb::trayicon",
                                       "Not known to the National Weather Service: %1")
        .arg(codes.join(QStringLiteral(", ")));
}

// The normal or the alert picture, with the stale badge while the alerts are not current.
QIcon Picture(Program& program, bool alert) {
    TrayIconState& icons = program.trayIcon;
    const QIcon& picture = alert ? icons.alertPicture : icons.normalPicture;
    if (!program.freshness.staleMarked) return picture;
    return alert ? Badged(picture, icons.staleAlert, icons.staleAlertOf)
                 : Badged(picture, icons.staleNormal, icons.staleNormalOf);
}

void ShowPicture(Program& program, bool alert) {
    program.trayIcon.shown.picture = Picture(program, alert);
    Send(program, TrayOperation::Modify);
}

}  // namespace

void AddTrayIcon(Program& program) {
    TrayIconView& view = program.trayIcon.shown;
    // An icon made anew (a tray that came late or came back) keeps the alert picture while
    // the alert has not been seen.
    view.picture = Picture(program, program.trayIcon.alertPictureShown);
    view.toolTip = kProgramTip.left(kMaxTipChars);
    ShowLastUpdatedTip(program, IniOpenSave::ReadSetting(program.settings, keys::kLastUpdated));
    Send(program, TrayOperation::Add);
    program.trayIcon.added = true;
}

void ShowTrayBalloon(Program& program, const QString& text, const QString& title,
                     const BalloonExtras& extras) {
    const TrayNotification notification{title.left(kMaxTitleChars), text.left(kMaxTextChars),
                                        extras.critical ? 0 : kNoticeMs};
    Send(program, TrayOperation::Modify);
    program.seams.tray->ShowBalloon(notification, extras);
    QStringList& noticed = program.trayIcon.noticedAlerts;
    // An id already noticed keeps its place in the list, so a repeated balloon neither adds a
    // duplicate nor makes the id newer. Balloons without an id are not tracked.
    if (!extras.alertId.isEmpty() && !noticed.contains(extras.alertId)) {
        if (noticed.size() >= kMaxNoticedAlerts) noticed.removeFirst();
        noticed << extras.alertId;
    }
}

void RemoveTrayIcon(Program& program) {
    Send(program, TrayOperation::Delete);
    program.trayIcon.added = false;
}

void RefreshTrayIcon(Program& program) { ShowPicture(program, false); }

void ShowAlertIcon(Program& program) {
    ShowPicture(program, true);
    program.trayIcon.alertPictureShown = true;
}

void RestoreNormalIcon(Program& program) {
    // Without the alert picture there is nothing to undo, so the tray gets no needless Modify.
    if (!program.trayIcon.alertPictureShown) return;
    ShowPicture(program, false);
    program.trayIcon.alertPictureShown = false;
}

void RedrawStaleMark(Program& program) { ShowPicture(program, program.trayIcon.alertPictureShown); }

void SetTrayTip(Program& program, const QString& text) {
    program.trayIcon.shown.toolTip = text.left(kMaxTipChars);
    Send(program, TrayOperation::Modify);
}

void ShowLastUpdatedTip(Program& program, const QString& dateTime) {
    const FreshnessState& freshness = program.freshness;
    QStringList lines;
    // A failure takes precedence over dateTime. With neither, the function returns and the present
    // tip stays, which is how AddTrayIcon's plain program name survives.
    if (!freshness.failure.isEmpty())
        lines << kProgramTip
              << freshness::NotUpdatedLine(freshness.lastGoodPass, program.seams.clock->Now(),
                                           freshness.failure);
    else if (!dateTime.isEmpty())
        lines << LastUpdatedLine(program, dateTime);
    else
        return;
    const QString refused = RefusedStationsLine(program);
    if (!refused.isEmpty()) lines << refused;
    // SetTrayTip cuts the joined text at 127 characters, so the refused stations, being last, are
    // the first to be lost.
    SetTrayTip(program, lines.join(u'\n'));
}

void WithdrawEndedNotices(Program& program) {
    QStringList& noticed = program.trayIcon.noticedAlerts;
    if (noticed.isEmpty()) return;
    QSet<QString> stored;
    const int count = StoredAlertCount(program.settings);
    // Stored alerts are numbered from 1 to count inclusive.
    for (int n = 1; n <= count; ++n) stored.insert(ReadStoredAlertHeading(program.settings, n).id);
    for (auto it = noticed.begin(); it != noticed.end();) {
        if (stored.contains(*it)) {
            ++it;
            continue;
        }
        program.seams.tray->WithdrawBalloon(*it);
        // erase returns the iterator after the removed id, so the loop advances by itself only
        // when an id is kept.
        it = noticed.erase(it);
    }
}

}  // namespace sb::trayicon
