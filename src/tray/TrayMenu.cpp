/*
 * Fills the two changing parts of the tray popup, the alert entries below the placeholder and the
 * station submenu, and acts on a chosen station entry. Items carry their command id as action
 * data, and OpenStationEntry turns a station id back into a position in the station list.
 * SetUpTrayMenu has to run first: until it has stored the menu handles, the rebuild functions find
 * null pointers and add nothing. Both rebuilds remove the old items before adding new ones, and
 * the alert count in program.alerts is kept in step with the handles in TrayMenu.
 */
#include "tray/TrayMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "alerts/AlertMenuModel.h"
#include "links/WebLinks.h"
#include "settings/IniOpenSave.h"
#include "settings/StationList.h"
#include "tray/MenuText.h"

namespace sb::traymenu {
namespace {

QAction* MakeCommand(QMenu* menu, const QString& caption, int id) {
    auto* action = new QAction(menutext::Caption(caption), menu);
    action->setData(id);
    return action;
}

QAction* MakeAlertCommand(QMenu* menu, const AlertMenuEntry& entry) {
    QAction* action = MakeCommand(menu, entry.caption, entry.id);
    action->setToolTip(menutext::ToolTip(entry.title));
    action->setIcon(menutext::SeverityMark(entry.severity));
    return action;
}

// A child of the popup, so that its choices reach the popup's entry route too.
QMenu* MakeAlertSubmenu(QMenu* popup, const AlertMenuGroup& group) {
    auto* submenu = new QMenu(menutext::Caption(group.caption), popup);
    // QMenu hides action tooltips by default and a submenu does not take the setting from its
    // parent, so it is turned on here again.
    submenu->setToolTipsVisible(true);
    for (const AlertMenuEntry& entry : group.entries)
        submenu->addAction(MakeAlertCommand(submenu, entry));
    return submenu;
}

QAction* ActionAt(QMenu* menu, int position) {
    const QList<QAction*> actions = menu->actions();
    // Null for a position outside the menu; insertAction and insertMenu take a null "before" as a
    // request to append.
    return position >= 0 && position < actions.size() ? actions.at(position) : nullptr;
}

void ClearWeatherSubmenu(QMenu* submenu) {
    for (;;) {
        QCoreApplication::processEvents();
        // Fetched anew in each round because processEvents can run handlers that change the menu,
        // and a list taken beforehand could then hold deleted actions.
        QAction* first = ActionAt(submenu, 0);
        if (!first) return;
        submenu->removeAction(first);
        // Deferred, so an action whose signal is still being handled is not destroyed under its
        // own handler.
        first->deleteLater();
    }
}

void OpenStationPage(Program& program, qintptr id) {
    const qsizetype index = id - kFirstStationId;
    const QStringList& entries = program.stations.entries;
    // With stations numbered from 8001 and three entries, id 8003 gives index 2 and opens the
    // third. The separator's 9999 gives 1998, which this check rejects for such a list.
    if (index < 0 || index >= entries.size()) return;
    const StationEntryParts parts = stationlist::SplitStationEntry(entries.at(index));
    if (!parts.hasHiddenFields) return;
    weblinks::OpenUrl(program.seams, weblinks::StationPageUrl(program.addresses, parts));
}

}  // namespace

// Alert entries are the tray window's: it owns their windows.
void OpenStationEntry(Program& program, int id) {
    if (id == kAddNewStationId) {
        // Written before the hook runs, so the setting already reads "Stations" by the time the
        // options are shown.
        IniOpenSave::WriteSetting(program.settings, keys::kLastOption, "Stations");
        Call(program.hooks.showOptions);
    } else if (id > kAddNewStationId) {
        OpenStationPage(program, id);
    }
}

void SetUpTrayMenu(TrayMenu& menus, QMenu* trayPopup) {
    menus.popup = trayPopup;
    trayPopup->setToolTipsVisible(true);  // an alert's tooltip is its whole title
    menus.weatherSubmenu = new QMenu(
        QCoreApplication::translate("sb::traymenu", qUtf8Printable(kViewWeather)), trayPopup);
    QAction* before = ActionAt(trayPopup, kWeatherPosition);
    trayPopup->insertMenu(before, menus.weatherSubmenu);
    menus.commandsRouted = true;
}

void RebuildStationMenu(Program& program, TrayMenu& menus) {
    QMenu* submenu = menus.weatherSubmenu;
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

void RemoveAlertEntries(Program& program, TrayMenu& menus) {
    // This counts alerts, not menu items: 30 alerts grouped under 4 stations give a count of 30
    // but 4 handles in alertEntries.
    if (program.alerts.alertEntryCount < 1) return;
    for (QAction* entry : std::as_const(menus.alertEntries)) {
        if (menus.popup) menus.popup->removeAction(entry);
        // A station submenu owns its entries and its own item.
        if (QMenu* submenu = entry->menu<QMenu*>())
            submenu->deleteLater();
        else
            entry->deleteLater();
    }
    menus.alertEntries.clear();
    program.alerts.alertEntryCount = 0;
    if (menus.noAlertsItem) menus.noAlertsItem->setVisible(true);
}

void RebuildAlertMenu(Program& program, TrayMenu& menus) {
    // Runs before the popup check, so even without a popup the old handles are dropped and the
    // count returns to 0. It also makes position 1 below the first fixed item again.
    RemoveAlertEntries(program, menus);
    QMenu* popup = menus.popup;
    if (!popup) return;
    const QList<AlertMenuEntry> entries = BuildAlertEntries(program);
    // Between the placeholder and the fixed items, in the entries' order; as rows, or as
    // one submenu per station when rows would push the commands down.
    QAction* below = ActionAt(popup, 1);
    // The anchor "below" stays the same while items go in front of it, so inserting A, B, C leaves
    // them in that order. The handles are kept for RemoveAlertEntries.
    const auto insert = [&](QAction* item) {
        popup->insertAction(below, item);
        menus.alertEntries << item;
    };
    if (ListsAlertsByStation(entries.size())) {
        for (const AlertMenuGroup& group : GroupAlertsByStation(program, entries))
            insert(MakeAlertSubmenu(popup, group)->menuAction());
    } else {
        for (const AlertMenuEntry& entry : entries) insert(MakeAlertCommand(popup, entry));
    }
    program.alerts.alertEntryCount = int(entries.size());
    // Hidden rather than removed: it still occupies position 0 in actions(), on which the
    // insertion point depends.
    if (program.alerts.alertEntryCount > 0 && menus.noAlertsItem)
        menus.noAlertsItem->setVisible(false);
}

}  // namespace sb::traymenu
