/*
 * Keeps the tray icon, its tip and its balloons in one shared record, TrayIconData, and sends that
 * record to the tray backend after a change. A field set by one call therefore stays in later
 * sends until something overwrites it. The picture follows two independent states: AlertIconShown,
 * for an alert not yet seen, and staleMarked, which adds a badge to either picture. Ids of alerts
 * shown in balloons are remembered, so that WithdrawEndedNotices can take back those whose alert
 * is no longer stored.
 */
#include "tray/modTrayIcon.h"

#include <QCoreApplication>
#include <QSet>

#include "alerts/Freshness.h"
#include "alerts/StoredAlerts.h"
#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"
#include "tray/StaleBadge.h"

namespace sb::modTrayIcon {
namespace {

constexpr int kRecordSize = 488;
constexpr int kMouseMoveMessage = 512;
constexpr int kFlagsIconTip = 7;
constexpr int kFlagsWithBalloon = 23;
constexpr qsizetype kMaxNoticedAlerts = 64;

void Send(Program& program, TrayOperation operation) {
    program.seams.tray->Notify(operation, program.trayIcon.TrayIconData);
}

// Sets the fields that do not vary between calls; uFlags is left to the caller, because it differs
// with and without a balloon.
void SetHeader(TrayRecord& record) {
    record.cbSize = kRecordSize;
    record.uID = 1;
    record.uCallbackMessage = kMouseMoveMessage;
    record.dwState = 0;
    record.dwStateMask = 0;
}

// The fixed character fields hold their length minus the terminating NUL.
QString Cut(const QString& text, int fieldLength) { return text.left(fieldLength - 1); }

QDate Today(const Program& program) { return program.seams.clock->Now().date(); }

// Draws the badge only when the cache is empty or belongs to another picture, told by its
// cacheKey. The normal and the alert picture have a cache each, so switching between them draws
// nothing anew.
const QIcon& Badged(const QIcon& picture, QIcon& cache, qint64& cacheOf) {
    if (cache.isNull() || cacheOf != picture.cacheKey()) {
        cache = stalebadge::WithStaleBadge(picture);
        cacheOf = picture.cacheKey();
    }
    return cache;
}

// Splits the text at its first blank into date and time. If the date is today's, only the time is
// shown; otherwise the blank becomes " @ ". Text without a blank is shown as it is.
QString LastUpdatedLine(Program& program, const QString& dateTime) {
    QString shown = dateTime;
    const qsizetype blank = shown.indexOf(u' ');
    if (blank >= 0) {
        if (shown.left(blank) == generaldate::ShortDate(Today(program)))
            shown = shown.mid(blank + 1);
        else
            shown.replace(blank, 1, QStringLiteral(" @ "));
    }
    return QCoreApplication::translate("sb::modTrayIcon", "%1 (Last Updated: %2)")
        .arg(kProgramTip, shown);
}

QString RefusedStationsLine(const Program& program) {
    QStringList codes(program.alerts.refusedCodes.begin(), program.alerts.refusedCodes.end());
    if (codes.isEmpty()) return {};
    // Sorted so that the same refused stations give the same tip each time, whatever order the
    // container yields.
    codes.sort();
    return QCoreApplication::translate("sb::modTrayIcon",
                                       "Not known to the National Weather Service: %1")
        .arg(codes.join(QStringLiteral(", ")));
}

// The normal or the alert picture, with the stale badge while the alerts are not current.
QIcon Picture(Program& program, bool alert) {
    TrayIconState& icons = program.trayIcon;
    const QIcon& picture = alert ? icons.ImageIcon2 : icons.ImageIcon;
    if (!program.freshness.staleMarked) return picture;
    return alert ? Badged(picture, icons.staleAlert, icons.staleAlertOf)
                 : Badged(picture, icons.staleNormal, icons.staleNormalOf);
}

// Leaves AlertIconShown alone; ShowAlertIcon and RestoreNormalIcon set it themselves after
// drawing.
void ShowPicture(Program& program, bool alert) {
    program.trayIcon.TrayIconData.hIcon = Picture(program, alert);
    Send(program, TrayOperation::Modify);
}

}  // namespace

void AddTrayIcon(Program& program) {
    TrayRecord& record = program.trayIcon.TrayIconData;
    SetHeader(record);
    record.uFlags = kFlagsIconTip;
    // An icon made anew (a tray that came late or came back) keeps the alert picture while
    // the alert has not been seen.
    record.hIcon = Picture(program, program.trayIcon.AlertIconShown);
    // The field length counts the NUL, so 128 leaves 127 characters.
    record.szTip = Cut(kProgramTip, 128);
    record.uTimeout = 30000;
    // Replaces the bare program name when there is a failure or a saved time to tell; with
    // neither, the name stays as the tip.
    ShowLastUpdatedTip(program, IniOpenSave::ReadSetting(program.settings, keys::kLastUpdated));
    Send(program, TrayOperation::Add);
    program.trayIcon.added = true;
}

void ShowTrayBalloon(Program& program, const QString& text, const QString& title,
                     const BalloonExtras& extras) {
    TrayRecord& record = program.trayIcon.TrayIconData;
    SetHeader(record);
    record.uFlags = kFlagsWithBalloon;
    // Title and text are cut to 63 and 255 characters.
    record.szInfoTitle = Cut(title, 64);
    record.szInfo = Cut(text, 256);
    record.uTimeout = extras.critical ? 0 : 10000;
    Send(program, TrayOperation::Modify);
    program.seams.tray->ShowBalloon(record, extras);
    QStringList& noticed = program.trayIcon.noticedAlerts;
    // Balloons without an alert id are not remembered, and a repeated id is kept once. At 64 ids
    // the oldest is dropped to make room, after which its notice is no longer withdrawn from here.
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
    program.trayIcon.AlertIconShown = true;
}

void RestoreNormalIcon(Program& program) {
    // Spares the backend a redraw when the normal picture is already up, which matters because
    // each opening of the menu comes here.
    if (!program.trayIcon.AlertIconShown) return;
    ShowPicture(program, false);
    program.trayIcon.AlertIconShown = false;
}

void RedrawStaleMark(Program& program) { ShowPicture(program, program.trayIcon.AlertIconShown); }

void SetTrayTip(Program& program, const QString& text) {
    program.trayIcon.TrayIconData.szTip = Cut(text, 128);
    Send(program, TrayOperation::Modify);
}

// A failure takes precedence over the time of the last update and is put on a line below the
// program name. With neither, the present tip is kept, and refused stations are not mentioned. The
// joined lines are cut as a whole, so a long station list loses its end first.
void ShowLastUpdatedTip(Program& program, const QString& dateTime) {
    const FreshnessState& freshness = program.freshness;
    QStringList lines;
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
    SetTrayTip(program, lines.join(u'\n'));
}

void WithdrawEndedNotices(Program& program) {
    QStringList& noticed = program.trayIcon.noticedAlerts;
    if (noticed.isEmpty()) return;
    QSet<QString> stored;
    const int count = StoredAlertCount(program.settings);
    // Stored alerts are numbered from 1, so the last one is count itself.
    for (int n = 1; n <= count; ++n) stored.insert(ReadStoredAlertHeading(program.settings, n).id);
    for (auto it = noticed.begin(); it != noticed.end();) {
        if (stored.contains(*it)) {
            ++it;
            continue;
        }
        // The id is still needed for the backend, so the entry is erased only after this call;
        // erase gives the next position, and the loop must not advance again.
        program.seams.tray->WithdrawBalloon(*it);
        it = noticed.erase(it);
    }
}

}  // namespace sb::modTrayIcon
