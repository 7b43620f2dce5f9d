/*
 * Shows the program's icon, tip and balloons through one shared record in program.trayIcon. Each
 * function changes the fields it needs and sends the whole record, so the other fields go out as
 * earlier calls left them. AddTrayIcon fills the basic fields and is also what runs when the tray
 * host comes back. AlertIconShown links ShowAlertIcon with RestoreNormalIcon, which sends nothing
 * unless the alert icon is up.
 */
#include "tray/modTrayIcon.h"

#include <QCoreApplication>

#include "settings/GeneralDate.h"
#include "settings/IniOpenSave.h"

namespace sb::modTrayIcon {
namespace {

constexpr int kRecordSize = 488;
constexpr int kMouseMoveMessage = 512;
constexpr int kFlagsIconTip = 7;
constexpr int kFlagsWithBalloon = 23;

void Send(Program& program, TrayOperation operation) {
    program.seams.tray->Notify(operation, program.trayIcon.TrayIconData);
}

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

}  // namespace

void AddTrayIcon(Program& program) {
    TrayRecord& record = program.trayIcon.TrayIconData;
    SetHeader(record);
    record.uFlags = kFlagsIconTip;
    record.hIcon = program.trayIcon.ImageIcon;
    record.szTip = Cut(kProgramTip, 128);
    record.uTimeout = 30000;
    // Writes the stored time into the record before Add, so the icon appears with it; with no
    // stored time the plain program name stays.
    ShowLastUpdatedTip(program, IniOpenSave::ReadSetting(program.settings, keys::kLastUpdated));
    Send(program, TrayOperation::Add);
    program.trayIcon.added = true;
}

void ShowTrayBalloon(Program& program, const QString& text, const QString& title,
                     const BalloonExtras& extras) {
    TrayRecord& record = program.trayIcon.TrayIconData;
    SetHeader(record);
    record.uFlags = kFlagsWithBalloon;
    // The fields leave room for 63 characters of title and 255 of text; anything longer is cut
    // without a mark.
    record.szInfoTitle = Cut(title, 64);
    record.szInfo = Cut(text, 256);
    record.uTimeout = extras.critical ? 0 : 10000;
    Send(program, TrayOperation::Modify);
    program.seams.tray->ShowBalloon(record, extras);
}

void RemoveTrayIcon(Program& program) {
    Send(program, TrayOperation::Delete);
    program.trayIcon.added = false;
}

void RefreshTrayIcon(Program& program) {
    program.trayIcon.TrayIconData.hIcon = program.trayIcon.ImageIcon;
    Send(program, TrayOperation::Modify);
}

void ShowAlertIcon(Program& program) {
    program.trayIcon.TrayIconData.hIcon = program.trayIcon.ImageIcon2;
    Send(program, TrayOperation::Modify);
    program.trayIcon.AlertIconShown = true;
}

void RestoreNormalIcon(Program& program) {
    if (!program.trayIcon.AlertIconShown) return;
    program.trayIcon.TrayIconData.hIcon = program.trayIcon.ImageIcon;
    Send(program, TrayOperation::Modify);
    program.trayIcon.AlertIconShown = false;
}

void SetTrayTip(Program& program, const QString& text) {
    program.trayIcon.TrayIconData.szTip = Cut(text, 128);
    Send(program, TrayOperation::Modify);
}

// For a stored "D 9:05", where D is a short date, the tip shows "9:05" on day D itself and "D @
// 9:05" on other days. Text without a blank is shown as it is, and an empty one leaves the tip
// unchanged.
void ShowLastUpdatedTip(Program& program, const QString& dateTime) {
    if (dateTime.isEmpty()) return;
    QString shown = dateTime;
    const qsizetype blank = shown.indexOf(u' ');
    if (blank >= 0) {
        if (shown.left(blank) == generaldate::ShortDate(Today(program)))
            shown = shown.mid(blank + 1);
        else
            shown.replace(blank, 1, QStringLiteral(" @ "));
    }
    SetTrayTip(program, QCoreApplication::translate("sb::modTrayIcon", "%1 (Last Updated: %2)")
                            .arg(kProgramTip, shown));
}

}  // namespace sb::modTrayIcon
