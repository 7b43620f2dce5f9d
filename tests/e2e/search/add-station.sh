#!/usr/bin/env bash
# Adding stations through the station search, as a person does it: Options from the tray
# menu, the Stations page, "Add Station...", a search by place name that asks which place
# is meant, a search by ZIP code with its map, a click on a map marker choosing its row,
# OK into the station list and Apply into the station file.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ITEM_OPTIONS=4
OPTIONS_TITLE="Options - Stormbell Alerts"
SEARCH_TITLE="Station Search - Stormbell Alerts"
CHOOSE_TITLE="Choose Location - Stormbell Alerts"
STATION_FILE=$USER_FILES/CityCode.cmb
# The map page's own background: tiles never load here, so it fills the whole map.
MAP_BACKGROUND=DFE8EF
PICKED_MARKER=E0533D
SELECTED_ROW=308CC6
# Places inside a dialog, from its top-left or (buttons, laid out to the right) bottom-right.
STATIONS_TAB=(119 24)
OPTIONS_APPLY=(-138 -23)
SEARCH_OK=(-137 -23)

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(window_of "$1")" ]; }
gone() { ! shown "$1"; }
# point TITLE DX DY: moves the pointer into the window; a negative offset counts from the
# right or bottom edge. Keys go to the window under the pointer: there is no window manager.
point() {
    local w; w=$(window_of "$1"); [ -n "$w" ] || return 1
    geom "$w" || return 1
    local dx=$2 dy=$3
    [ "$dx" -lt 0 ] && dx=$((WIDTH + dx))
    [ "$dy" -lt 0 ] && dy=$((HEIGHT + dy))
    xdotool mousemove $((X + dx)) $((Y + dy)) && sleep 0.1
}
click_in() { point "$@" && xdotool click 1; }
type_into() {  # type_into TITLE TEXT: into the focused control, then Return
    point "$1" 20 20 && xdotool type --delay 20 "$2" && xdotool key Return
}
requested() { grep -qF -- "$1" "$SESSION_DIR/feed.log"; }

# ---- the map, seen on the screen
shot_of() {  # shot_of TITLE NAME: a screenshot of that window alone
    local w; w=$(window_of "$1"); [ -n "$w" ] && import -window "$w" "$ART/$2.png" 2>/dev/null
}
MAP_X=0 MAP_Y=0 MAP_W=0 MAP_H=0
map_box() {  # sets MAP_X MAP_Y MAP_W MAP_H (window coordinates) from the map's background
    shot_of "$SEARCH_TITLE" .map-probe || return 1
    local box
    box=$(/usr/bin/convert "$ART/.map-probe.png" -fill black +opaque "#$MAP_BACKGROUND" \
        -format '%@' info: 2>/dev/null) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    MAP_W=${BASH_REMATCH[1]} MAP_H=${BASH_REMATCH[2]}
    MAP_X=${BASH_REMATCH[3]} MAP_Y=${BASH_REMATCH[4]}
    [ "$MAP_W" -ge 200 ] && [ "$MAP_H" -ge 100 ]
}
map_pixels() {  # a digest of the map's pixels now
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" -crop "${MAP_W}x${MAP_H}+${MAP_X}+${MAP_Y}" \
            +repage -depth 8 rgb:- | md5sum
}
map_centre_colour() {
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" \
            -crop "1x1+$((MAP_X + MAP_W / 2))+$((MAP_Y + MAP_H / 2))" -format '%[hex:p{0,0}]' info:
}
# The map is drawn, a marker sits in its middle and nothing moves any more.
map_settled() {
    map_box || return 1
    [ "$(map_centre_colour)" != "$MAP_BACKGROUND" ] || return 1
    local before; before=$(map_pixels); sleep 0.3
    [ "$before" = "$(map_pixels)" ]
}
selected_row_top() {  # the top of the list's highlighted row, in window coordinates
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" -fill black +opaque "#$SELECTED_ROW" \
            -format '%@' info: 2>/dev/null | sed -n 's/^[0-9]*x[0-9]*+[0-9]*+\([0-9]*\)$/\1/p'
}
row_in_list() { [ "${1:-0}" -gt $((MAP_Y + MAP_H)) ]; }
selection_below() { [ "$(selected_row_top)" -gt "$1" ]; }
selection_at() { [ "$(selected_row_top)" -eq "$1" ]; }
centre_marker_picked() { [ "$(map_centre_colour)" = "$PICKED_MARKER" ]; }
# must "what" CMD...: a check the rest of the scenario builds on; ends it when it fails.
must() {
    local before=$FAILED
    check "$@"
    [ "$FAILED" -eq "$before" ] && return 0
    echo "stopped: the steps after this one need it"
    finish
    exit 1
}
file_has() { grep -qF -- "$2" "$1" 2>/dev/null; }

seed_settings "[Misc]" "Runs=1" "[Options]" "DoubleClickAction=No Action"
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
type_into "$SEARCH_TITLE" "New York"
must "a name with several places asks which one" wait_for 15 shown "$CHOOSE_TITLE"
check "the place search went to the feed" requested "SearchString=New"
screenshot choose-location
point "$CHOOSE_TITLE" 60 60 && xdotool key Return
check "the choice closes" wait_for 5 gone "$CHOOSE_TITLE"
check "the chosen place's stations are asked for" wait_for 15 requested "zipcode=10001"
must "its station is shown on the map" wait_for 20 map_settled
shot_of "$SEARCH_TITLE" search-place
point "$SEARCH_TITLE" 20 20 && xdotool key Return  # the list has the focus and its first row
must "Enter on the list takes the station and closes the search" \
    wait_for 10 gone "$SEARCH_TITLE"
check "nothing is written before Apply" not file_has "$STATION_FILE" " KNYC***"

# ---- a ZIP code: five stations; a marker on the map chooses its row
point "$OPTIONS_TITLE" 200 200 && xdotool key alt+a
must "Add Station opens the search again" wait_for 10 shown "$SEARCH_TITLE"
type_into "$SEARCH_TITLE" 75201
check "the ZIP code's stations are asked for" wait_for 15 requested "zipcode=75201"
must "the map shows the stations, centred on the first row" wait_for 20 map_settled
# Down moves the selection to the second row and leaves the map where it is, so the marker
# in the middle still belongs to the first row.
first_row=$(selected_row_top)
must "the first row of the list is selected" row_in_list "$first_row"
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
rm -f "$ART/.map-probe.png"
finish
