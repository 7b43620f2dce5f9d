#!/usr/bin/env bash
# The alert history across a restart, against nwssim: a Tornado Warning in one pass, a Heat
# & Wind Advisory in the next; after a restart "Alert History..." lists both, newest first,
# with only the advisory still in force, its search narrows the list, and choosing the
# warning opens its window though the warning left the feed.
. "$(dirname "$0")/../harness/e2e-lib.sh"

HISTORY_TITLE="Alert History - Stormbell Alerts"
TORNADO_TITLE="Tornado Warning - Stormbell Alerts"
HISTORY_FILE=$USER_FILES/AlertHistory.dat

close_window() { point "$1" 20 20 && xdotool key Escape && wait_for 5 gone "$1"; }
# The window as a screen reader reads it, the list's cells among it, one a line, row by row.
# (The list itself is named in the log too late to be found by its name.)
history_cells() { accessible_tree AlertHistoryWindow 2 | sed 's/^ *//'; }
CELLS=""
read_history() { CELLS=$(history_cells) && grep -qxF "Heat & Wind Advisory" <<<"$CELLS"; }

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DisplayTrayAlert=False" "AutoUpdateInterval=Never"
add_station "Dallas, TX (Dallas Downtown Airpark)" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
must "an accessibility bus comes up" start_accessibility
start_app
must "the icon docks" wait_for 10 icon_docked
sleep 0.5

must "the tray menu opens" open_menu
retrieve
must "the first pass ends" wait_for 15 pass_ended
check "it leaves a private history file" test "$(stat -c %a "$HISTORY_FILE" 2>/dev/null)" = 600
nws_serve alerts-heat-wind.json
must "the tray menu opens" open_menu
retrieve
must "the second pass ends" wait_for 15 pass_ended

stop_app
start_app
must "the icon docks again" wait_for 10 icon_docked
sleep 0.5
must "the tray menu opens" open_menu
choose $ITEM_HISTORY  # one alert row stands where the placeholder was
check "Alert History... opens its window" wait_for 5 shown "$HISTORY_TITLE"
sleep 0.5
shot_of "$HISTORY_TITLE" history-window
point "$HISTORY_TITLE" 40 20 && xdotool key Tab  # the list, as a reader reaches it
check "a screen reader can read the list" wait_for 5 read_history
echo "$CELLS" | sed 's/^/      cell: /'
events=$(grep -xE "Heat & Wind Advisory|Tornado Warning" <<<"$CELLS" | paste -sd '|')
check "it lists both alerts, newest first" test "$events" = "Heat & Wind Advisory|Tornado Warning"
check "for the station" test "$(grep -cxF "Dallas, TX" <<<"$CELLS")" -eq 2
check "the advisory in force, the warning not" \
    test "$(grep -xE 'Yes|No' <<<"$CELLS" | paste -sd '|')" = "Yes|No"

xdotool key shift+Tab && xdotool type --delay 20 "tornado"  # back in the search box
sleep 0.3
xdotool key Tab Down Return  # into the list, its first shown row, chosen
check "the search leaves the warning, which opens its window" wait_for 5 shown "$TORNADO_TITLE"
shot_of "$TORNADO_TITLE" history-tornado-window
check "which shows the forecaster's headline" accessible_named headlineHeading "TORNADO WARNING FOR SOUTHWESTERN DALLAS COUNTY"
close_window "$TORNADO_TITLE"
finish
