#!/usr/bin/env bash
# Adding stations through the station search, as a person does it: Options from the tray
# menu, the Stations page, "Add Station...", a search by place name that asks which place
# is meant, a search by ZIP code with its map, a click on a map marker choosing its row,
# OK into the station list and Apply into the station file.
. "$(dirname "$0")/../harness/e2e-lib.sh"

# The clicked marker, drawn in the picked colour.
PICKED_MARKER=E0533D
requested() { grep -qF -- "$1" "$SESSION_DIR/feed.log"; }
# The search and its map run in a process of the program's own, which ends with the search.
map_process_running() { pgrep -x -P "$APP_PID" sbmap >/dev/null; }
centre_marker_picked() { [ "$(map_centre_colour)" = "$PICKED_MARKER" ]; }

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DoubleClickAction=No Action"
start_feed || { echo "FAIL: feedsim did not start"; exit 1; }
start_app
must "the icon docks" wait_for 10 icon_docked

# ---- Options, the Stations page
must "the tray menu opens" open_menu
choose $ITEM_OPTIONS
must "Options opens from the tray menu" wait_for 10 shown "$OPTIONS_TITLE"
click_in "$OPTIONS_TITLE" "${STATIONS_TAB[@]}"
check "the Stations tab shows the Stations page" wait_for 5 sh -c \
    "tr -d '\r' <'$SETTINGS' | grep -qx 'LastOption=Stations'"
screenshot options-stations

# ---- a place name: two places match, the user takes the first
point "$OPTIONS_TITLE" 200 200 && xdotool key alt+a
must "Add Station opens the search dialog" wait_for 10 shown "$SEARCH_TITLE"
check "the search runs in the map's own process" map_process_running
type_into "$SEARCH_TITLE" "New York"
must "a name with several places asks which one" wait_for 15 shown "$CHOOSE_TITLE"
check "the place search went to the feed" requested "SearchString=New"
screenshot choose-location
point "$CHOOSE_TITLE" 60 60 && xdotool key Return
check "the choice closes" wait_for 5 gone "$CHOOSE_TITLE"
check "the chosen place's stations are asked for" wait_for 15 requested "zipcode=10001"
must "its station is shown on the map" wait_for 20 map_settled
shot_of "$SEARCH_TITLE" search-place
# The search box keeps the focus; Down goes into the list, at its first row.
point "$SEARCH_TITLE" 20 20 && xdotool key Down Return
must "Enter on the list takes the station and closes the search" \
    wait_for 10 gone "$SEARCH_TITLE"
check "nothing is written before Apply" not file_has "$STATION_FILE" " KNYC***"
check "the map's process ends with the search" wait_for 5 not map_process_running

# ---- a ZIP code: five stations; a marker on the map chooses its row
point "$OPTIONS_TITLE" 200 200 && xdotool key alt+a
must "Add Station opens the search again" wait_for 10 shown "$SEARCH_TITLE"
type_into "$SEARCH_TITLE" 75201
check "the ZIP code's stations are asked for" wait_for 15 requested "zipcode=75201"
must "the map shows the stations, centred on the first row" wait_for 20 map_settled
# The search box keeps the focus: Down goes into the list, at its first row. A second Down
# moves the selection to the second row and leaves the map where it is, so the marker in the
# middle still belongs to the first row.
first_row_selected() { first_row=$(selected_row_top) && row_in_list "$first_row"; }
point "$SEARCH_TITLE" 20 20 && xdotool key Down
must "Down goes into the list, at its selected first row" wait_for 5 first_row_selected
point "$SEARCH_TITLE" 20 20 && xdotool key Down
must "Down selects the second row" wait_for 5 selection_below "${first_row:-9999}"
geom "$(window_of "$SEARCH_TITLE")"
xdotool mousemove $((X + MAP_X + MAP_W / 2)) $((Y + MAP_Y + MAP_H / 2)) && sleep 0.1
xdotool click 1
check "the clicked marker shows as picked" wait_for 5 centre_marker_picked
check "the marker's row, the first, is selected again" wait_for 5 selection_at "${first_row:--1}"
shot_of "$SEARCH_TITLE" search-map
click_in "$SEARCH_TITLE" "${SEARCH_OK[@]}"
must "OK takes the station and closes the search" wait_for 10 gone "$SEARCH_TITLE"
check "and its process ends again" wait_for 5 not map_process_running
check "the program still runs" app_running
screenshot options-with-stations

# ---- Apply writes both stations to the station file
must "the Options dialog is still open" shown "$OPTIONS_TITLE"
click_in "$OPTIONS_TITLE" "${OPTIONS_APPLY[@]}"
check "Apply writes the station file" wait_for 5 file_has "$STATION_FILE" " KNYC***"
check "the file has the place search's station" \
    file_has "$STATION_FILE" "New York, NY (New York Central Park)"
check "the file has the marker's station" file_has "$STATION_FILE" " DLLPK***"
check "the row selected before the click is not taken" not file_has "$STATION_FILE" " DLSMU***"
check "the file holds exactly the two stations" \
    test "$(grep -c . "$STATION_FILE" 2>/dev/null)" -eq 2
check "the new stations' alerts are fetched at once, with the dialog still open" \
    wait_for 15 requested "requesttype=6&ZipCode=10024"
check "for both of them" requested "requesttype=6&ZipCode=75235"
check "and that pass shows no box: only the Options dialog is open" test "$(popup_count)" -eq 1
# Qt WebEngine warns when the attribute is set after the application exists.
check "no late Qt::AA_ShareOpenGLContexts warning" not grep -q AA_ShareOpenGLContexts \
    "$SESSION_DIR/app.log"
rm -f "$ART/.map-probe.png"
finish
