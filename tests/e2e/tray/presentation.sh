#!/usr/bin/env bash
# How new alerts meet the user, against nwssim and a notification server that records what
# it is sent: one critical notification that names the worst alert and its place, whose
# default action opens that alert's window; menu entries that open their own windows; a
# title with "&" shown as it is; twenty alerts in station submenus with Exit still last.
# It also takes the pictures of the README: the menu, the alert window and, drawn by dunst
# in place of the recording server, the notification.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ZIP=75201 ZIP_POINT=32.7904,-96.8044  # their points in the place table
MAIN_STREET_ZIP=75270 MAIN_STREET_POINT=32.7813,-96.8019
STATION="Dallas, TX (Dallas Downtown Airpark)"
MAIN_STREET_STATION="Dallas, TX (Main Street)"
TORNADO_TITLE="Tornado Warning - Stormbell Alerts"
FLOOD_TITLE="Flood Advisory - Stormbell Alerts"
HEAT_TITLE="Heat & Wind Advisory - Stormbell Alerts"

close_window() { point "$1" 20 20 && xdotool key Escape && wait_for 5 gone "$1"; }
menu_height() { local w; w=$(popups | head -1); [ -n "$w" ] && geom "$w" && echo "$HEIGHT"; }
# The menu as a screen reader reads it, hidden items too: those of a submenu are indented
# by four under the submenu's item.
menu_items() { accessible_tree popupMenu 3; }
MENU_ITEMS=""
read_menu() { MENU_ITEMS=$(menu_items) && [ -n "$MENU_ITEMS" ]; }  # the menu as it is now
menu_has() { grep -qxF -- "$1" <<<"$MENU_ITEMS"; }
last_menu_item() { grep -v '^ ' <<<"$MENU_ITEMS" | grep . | tail -1; }

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DisplayTrayAlert=True" "AutoUpdateInterval=Never"
add_station "$STATION" $ZIP
nws_serve alerts-tornado-flood.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
must "the recording notification server takes the bus name" start_notification_server
must "an accessibility bus comes up" start_accessibility
start_app
must "the icon docks" wait_for 10 icon_docked
sleep 0.5

# ---- a Tornado Warning (Extreme, Immediate) and a Flood Advisory (Minor)
must "the tray menu opens" open_menu
empty_height=$(menu_height)
retrieve
must "the pass ends" wait_for 15 pass_ended
must "a notification is sent" wait_for 10 notified
sleep 1  # time for a second one to arrive, were there one
check "exactly one for both new alerts" test "$(notify_count)" -eq 1
summary=$(notify_field 1 summary)
echo "      summary: $summary"
check "its summary names the warning, its place and the other alert" \
    test "$summary" = "Tornado Warning – Dallas, TX (and 1 more)"
check "it is critical" test "$(notify_field 1 hints.urgency)" = 2
check "and does not expire" test "$(notify_field 1 expire_timeout)" = 0
check "it offers a default action" grep -q '^\["default", ' <<<"$(notify_field 1 actions)"
invoke_action "$(notify_field 1 id)" default
check "the default action opens the warning's window" wait_for 5 shown "$TORNADO_TITLE"
sleep 0.5
shot_of "$TORNADO_TITLE" alert-window
check "Escape closes it" close_window "$TORNADO_TITLE"

check "the menu opens with both alerts" open_menu
shot_of_menu menu-with-alerts
choose 1
check "the Flood Advisory's entry opens its window" wait_for 5 shown "$FLOOD_TITLE"
check "which shows the forecaster's headline as text" \
    accessible_named headlineHeading "FLOOD ADVISORY FOR URBAN & SMALL STREAMS <1-2 INCHES OF RAIN>"
shot_of "$FLOOD_TITLE" flood-window
close_window "$FLOOD_TITLE"

# ---- "&" in a title
nws_serve alerts-heat-wind.json
must "the tray menu opens" open_menu
retrieve 2
must "the pass ends" wait_for 15 pass_ended
check "the advisory is announced" wait_for 10 notified 2
check "by its whole name" test "$(notify_field 2 summary)" = "Heat & Wind Advisory – Dallas, TX"
check "not as critical" test "$(notify_field 2 hints.urgency)" = 1
check "the menu opens with the advisory" open_menu
shot_of_menu menu-ampersand
must "a screen reader can read it" read_menu
check "its entry shows the \"&\"" menu_has "Dallas, TX (Heat & Wind Advisory)"
choose 0
check "and opens the window named with it" wait_for 5 shown "$HEAT_TITLE"
close_window "$HEAT_TITLE"

# ---- twenty alerts for two stations
stop_app
add_station "$MAIN_STREET_STATION" $MAIN_STREET_ZIP
nws_serve_many 12 "$ZIP_POINT" 1
nws_serve_many 8 "$MAIN_STREET_POINT" 13
start_app
must "the icon docks again" wait_for 10 icon_docked
sleep 0.5
must "the tray menu opens" open_menu
retrieve
must "the pass ends" wait_for 15 pass_ended
check "the menu opens with the twenty alerts" open_menu
shot_of_menu menu-twenty
grouped_height=$(menu_height)
echo "      menu height: $empty_height px with no alert, $grouped_height px with twenty"
# Two submenu items where the placeholder was: not twenty rows.
check "which are grouped in a short menu" at_least $((empty_height * 3 / 2)) "$grouped_height"
must "a screen reader can read it" read_menu
check "under one submenu for each station, named by its place" menu_has "Dallas, TX (12 alerts)"
check "both of them" menu_has "Dallas, TX (8 alerts)"
check "which hold all twenty" test "$(grep -cxF '    Dallas, TX (Flood Advisory)' <<<"$MENU_ITEMS")" -eq 20
check "and none of them as a row of the menu" not menu_has "Dallas, TX (Flood Advisory)"
check "and Exit is still the last item" test "$(last_menu_item)" = Exit
xdotool key --delay 60 Down Down Right
check "the second station's submenu opens" wait_for 3 sh -c \
    "test \$(xdotool search --onlyvisible --classname '^$CLASS\$' | wc -l) -ge 3"
screenshot menu-station-submenu
xdotool key Return  # a submenu opens on its first item
check "its first entry opens that station's first alert" wait_for 5 shown "$FLOOD_TITLE"
check "the thirteenth of the pass" accessible_named headlineHeading "FLOOD ADVISORY NUMBER 13 "
close_window "$FLOOD_TITLE"
must "the tray menu opens" open_menu
xdotool key Up Return  # from no item, Up goes to the last one
check "and choosing it ends the program" exited_with 0 10

# ---- the notification as a server draws it, for the README
stop_notification_server
must "dunst takes the bus name" start_dunst
seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DisplayTrayAlert=True" "AutoUpdateInterval=Never"
rm -f "$STATION_FILE" "$NWS_FIXTURES"/alerts-*,*.json
add_station "$STATION" $ZIP
nws_serve alerts-tornado-flood.json
start_app
must "the icon docks again" wait_for 10 icon_docked
sleep 0.5
must "the tray menu opens" open_menu
retrieve
check "dunst shows the notification" wait_for 10 dunst_shown
sleep 0.5
if w=$(dunst_window) && [ -n "$w" ] && geom "$w"; then
    screenshot notification-shown
    /usr/bin/convert "$ART/notification-shown.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        "$ART/notification.png"
fi
finish
