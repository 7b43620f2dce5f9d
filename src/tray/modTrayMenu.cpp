/*
 * Builds the changing parts of the tray popup, the weather submenu and the alert entries, and
 * opens what belongs to a chosen id. InitTrayMenus comes first: it stores the popup, inserts the
 * submenu and puts TrayMenuWindowProc in front of the window's former procedure. The rebuild
 * functions then remove their old entries before adding new ones. AlertEntryCount links the two
 * halves, giving the insert position while building and telling DispatchCommand whether to look
 * for an alert.
 */
#include "tray/modTrayMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "alerts/AlertMenuModel.h"
#include "links/WebLinks.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"

namespace sb::modTrayMenu {
namespace {

QAction* MakeCommand(QMenu* menu, const QString& caption, int id) {
    auto* action = new QAction(caption, menu);
    action->setData(id);
    return action;
}

// Gives null outside the list, which Qt's insert functions take as "append at the end".
QAction* ActionAt(QMenu* menu, int position) {
    const QList<QAction*> actions = menu->actions();
    return position >= 0 && position < actions.size() ? actions.at(position) : nullptr;
}

void ClearWeatherSubmenu(QMenu* submenu) {
    // The first action is looked up afresh in each round, because processEvents may run code that
    // changes the submenu.
    for (;;) {
        QCoreApplication::processEvents();
        QAction* first = ActionAt(submenu, 0);
        if (!first) return;
        submenu->removeAction(first);
        // Deleted later and not at once, since the action may still be handling its own trigger.
        first->deleteLater();
    }
}

void OpenStationPage(Program& program, qintptr id) {
    // Station ids run on from kFirstStationId, so that id gives index 0 and the one after it index
    // 1. The list may have become shorter since the menu was built, hence the range check.
    const qsizetype index = id - kFirstStationId;
    const QStringList& entries = program.stations.Stations;
    if (index < 0 || index >= entries.size()) return;
    const StationEntryParts parts = stationlist::SplitStationEntry(entries.at(index));
    if (!parts.hasHiddenFields) return;
    weblinks::OpenUrl(program, StationPageUrl(program.addresses, parts.LocationCode()));
}

void DispatchCommand(MessageWindow& window, qintptr id) {
    Program& program = window.program();
    if (program.alerts.AlertEntryCount > 0) {
        // The alert lookup comes first and does not end the function; an id that belongs to no
        // alert gives an empty code and goes on to the station tests.
        const QString code = AlertCodeForId(program, QString::number(id));
        if (!code.isEmpty()) weblinks::OpenUrl(program, AlertPageUrl(program.addresses, code));
    }
    if (id == kAddNewStationId) {
        // Saved before the hook runs, so that the options window can already read it when it
        // opens.
        IniOpenSave::WriteSetting(program.settings, keys::kLastOption, "Stations");
        Call(program.hooks.showOptions);
    } else if (id > kAddNewStationId) {
        OpenStationPage(program, id);
    }
}

}  // namespace

void InitTrayMenus(MessageWindow& window, QMenu* trayPopup) {
    TrayMenuState& menus = window.program().trayMenu;
    menus.TrayPopup = trayPopup;
    menus.WeatherSubmenu = new QMenu(kViewWeather, trayPopup);
    // The submenu goes in front of the item now at that position, so adding or removing items
    // above it in the popup shifts its place.
    QAction* before = ActionAt(trayPopup, kWeatherPosition);
    trayPopup->insertMenu(before, menus.WeatherSubmenu);
    menus.PreviousWindowProc = window.SetWindowProc(&TrayMenuWindowProc);
    menus.procInstalled = true;
}

void RebuildStationMenu(Program& program) {
    QMenu* submenu = program.trayMenu.WeatherSubmenu;
    if (!submenu) return;
    ClearWeatherSubmenu(submenu);
    for (const StationMenuEntry& entry : BuildStationEntries(program)) {
        if (entry.separator) {
            submenu->addSeparator()->setData(entry.id);
        } else {
            submenu->addAction(MakeCommand(submenu, entry.caption, entry.id));
        }
    }
}

void RemoveAlertEntries(Program& program) {
    TrayMenuState& menus = program.trayMenu;
    // With no entries listed the placeholder is already showing, and there is nothing to undo.
    if (program.alerts.AlertEntryCount < 1) return;
    for (QAction* entry : std::as_const(menus.alertEntries)) {
        if (menus.TrayPopup) menus.TrayPopup->removeAction(entry);
        entry->deleteLater();
    }
    menus.alertEntries.clear();
    program.alerts.AlertEntryCount = 0;
    if (menus.mnuAlertsAvailable) menus.mnuAlertsAvailable->setVisible(true);
}

void RebuildAlertMenu(Program& program) {
    RemoveAlertEntries(program);
    TrayMenuState& menus = program.trayMenu;
    if (!menus.TrayPopup) return;
    for (const AlertMenuEntry& entry : BuildAlertEntries(program)) {
        // Raised before inserting because the count doubles as the position: the first alert goes
        // to index 1, below the placeholder at 0, and the second to index 2.
        ++program.alerts.AlertEntryCount;
        QAction* action = MakeCommand(menus.TrayPopup, entry.caption, entry.id);
        // Below the placeholder and the entries already added: the menu's own order.
        menus.TrayPopup->insertAction(ActionAt(menus.TrayPopup, program.alerts.AlertEntryCount),
                                      action);
        menus.alertEntries << action;
    }
    // The placeholder was made visible by RemoveAlertEntries, so it is hidden again only if an
    // alert was added.
    if (program.alerts.AlertEntryCount > 0 && menus.mnuAlertsAvailable)
        menus.mnuAlertsAvailable->setVisible(false);
}

qintptr TrayMenuWindowProc(MessageWindow& window, quint32 message, qintptr wParam, qintptr lParam) {
    TrayMenuState& menus = window.program().trayMenu;
    // Read before the message is handled, so that it is still passed on to the former procedure
    // when closing has just taken this one out.
    const WindowProc previous = menus.PreviousWindowProc;
    if (message == msg::kClose) RestoreWindowProc(window);
    if (message == msg::kCommand) DispatchCommand(window, wParam);
    return CallWindowProc(previous, window, message, wParam, lParam);
}

void RestoreWindowProc(MessageWindow& window) {
    TrayMenuState& menus = window.program().trayMenu;
    // Makes a second call do nothing, so a restore after the close message does not set the
    // procedure again.
    if (!menus.procInstalled) return;
    window.SetWindowProc(menus.PreviousWindowProc);
    menus.procInstalled = false;
}

}  // namespace sb::modTrayMenu
