#!/usr/bin/env bash
# A StatusNotifierItem tray (Debian's status-notifier-watcher with gtk-sni-tray as its
# host), no XEmbed tray: a host that comes seconds after the program still gets the item,
# the item exports the tray menu, the menu works through the host's events, and two
# activations within the double-click time are a double click.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" \
    "AutoUpdateInterval=Never" "SingleClickAction=Visit Brightfold" \
    "DoubleClickAction=View National Severe Weather Alerts"
add_station "Dallas, TX" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
must "the watcher starts" start_sni_watcher
start_app
sleep 2
check "without a host there is no item yet" not sni_registered
start_sni_host
check "a host that comes seconds later gets the item" wait_for 15 sni_registered
check "the item exports a menu" test "$(sni property Menu)" != /NO_DBUSMENU
sni menu >"$ART/menu-before.txt"
check "the exported menu is the tray menu" sni_menu_has "Retrieve Severe Alerts"
check "with View Weather's stations" sni_menu_has "Dallas, TX"
check "and Exit" sni_menu_has "Exit"
check "and no alert yet" sni_menu_has "(No Alerts Available)"

sni click "Retrieve Severe Alerts"
check "Retrieve through the host's menu fetches the alerts" \
    wait_for 15 sni_menu_has "Dallas, TX (Tornado Warning)"
sni menu >"$ART/menu-after.txt"
check "the placeholder is gone" not sni_menu_has "(No Alerts Available)"

: >"$OPENED"
sni activate 2
sleep 1.5
check "two activations run the double-click action" opened_has "https://www.weather.gov"
check "and only it" test "$(opened_count)" -eq 1
sni activate 1
opened_twice() { [ "$(opened_count)" -eq 2 ]; }
check "one activation runs the single-click action" wait_for 5 opened_twice
check "which is its own" opened_has "https://www.brightfold.example"

check "ContextMenu returns at once" sni context
check "and the menu shows" wait_for 5 popup_shown
xdotool key Escape
check "which closes" wait_for 5 no_popup

# The watcher and its host restart: the item registers again, with its tooltip.
kill "$SNI_HOST_PID" "$SNI_WATCHER_PID"
must "the watcher goes" wait_for 5 not bus_name_owned org.kde.StatusNotifierWatcher
start_sni_watcher
start_sni_host
check "the item registers with the restarted watcher" wait_for 15 sni_registered
check "with the \"Last Updated\" tooltip" sh -c "/usr/bin/python3 '$HARNESS_DIR/sni.py' property ToolTip | grep -q 'Last Updated'"

sni click "Exit"
check "Exit through the host's menu ends the program with code 0" exited_with 0 10
check "and takes the item away" wait_for 5 not sni_registered
finish
