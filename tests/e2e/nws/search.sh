#!/usr/bin/env bash
# The station search with the feed answered by dl from the NWS API (nwssim) and the place
# table: a ZIP code lists its place and the API's stations nearest first, a place name is
# found offline (a territory's ZIP and a name written short too); the saved stations are
# the places a retrieval pass asks the API about.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ZIP_POINT=32.7904,-96.8044    # 75201 in the place table
PLACE_POINT=32.7813,-96.8019  # 75270, the ZIP code the table gives "Dallas, TX"
TERRITORY_POINT=18.4648,-66.1028  # 00901, San Juan, Puerto Rico

stations_page() { [ "$(setting Options LastOption)" = Stations ]; }
open_search() {
    point "$OPTIONS_TITLE" 200 200 && xdotool key alt+a && wait_for 10 shown "$SEARCH_TITLE"
}
api_requests_since() { grep ' GET ' "$NWS_LOG" | tail -n +$(($1 + 1)); }
# Only the place's point and the stations of its grid cell: nothing about the name itself.
only_place_requests() {
    ! api_requests_since "$1" | grep -v -e " GET /points/$PLACE_POINT " -e " GET /gridpoints/FWD/"
}
saved() { grep -qE -- "$1" "$STATION_FILE" 2>/dev/null; }  # saved REGEX

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DoubleClickAction=No Action" "AutoUpdateInterval=Never"
nws_serve alerts-empty.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
start_app
must "the icon docks" wait_for 10 icon_docked
must "the tray menu opens" open_menu
choose $ITEM_OPTIONS
must "Options opens from the tray menu" wait_for 10 shown "$OPTIONS_TITLE"
click_in "$OPTIONS_TITLE" "${STATIONS_TAB[@]}"
must "the Stations tab shows the Stations page" wait_for 5 stations_page

# ---- a ZIP code: the place itself first, then the API's stations, nearest first
must "Add Station opens the search dialog" open_search
type_into "$SEARCH_TITLE" 75201
check "the ZIP code's point is asked of the API" wait_for 15 nws_requested "/points/$ZIP_POINT "
check "then the stations of its grid cell" wait_for 15 nws_requested "/gridpoints/FWD/"
must "the map shows the listing" wait_for 20 map_settled
shot_of "$SEARCH_TITLE" search-zip
# The search box keeps the focus: Down goes into the list, at its first row, and a second
# Down to the second row.
first_row_selected() { first_row=$(selected_row_top) && row_in_list "$first_row"; }
point "$SEARCH_TITLE" 20 20 && xdotool key Down
must "Down goes into the list, at its selected first row" wait_for 5 first_row_selected
point "$SEARCH_TITLE" 20 20 && xdotool key Down
must "Down selects the second row" wait_for 5 selection_below "${first_row:-9999}"
click_in "$SEARCH_TITLE" "${SEARCH_OK[@]}"
must "OK takes that station and closes the search" wait_for 10 gone "$SEARCH_TITLE"

# ---- a place name, found in the place table
before=$(grep -c ' GET ' "$NWS_LOG")
must "Add Station opens the search again" open_search
type_into "$SEARCH_TITLE" "Dallas, TX"
check "the one place found is listed at once" wait_for 15 nws_requested "/points/$PLACE_POINT "
check "without asking which place is meant" not shown "$CHOOSE_TITLE"
must "the map shows its listing" wait_for 20 map_settled
shot_of "$SEARCH_TITLE" search-place
check "the API was asked nothing about the name" only_place_requests "$before"
point "$SEARCH_TITLE" 20 20 && xdotool key Down Return  # into the list, at its first row
must "Enter takes the first row and closes the search" wait_for 10 gone "$SEARCH_TITLE"

# ---- a territory's ZIP code, and a place name written short
must "Add Station opens the search for a territory" open_search
type_into "$SEARCH_TITLE" 00901
check "the territory's point is asked of the API" wait_for 15 nws_requested "/points/$TERRITORY_POINT "
must "the map shows its listing" wait_for 20 map_settled
point "$SEARCH_TITLE" 20 20 && xdotool key Down Return
must "Enter takes the place and closes the search" wait_for 10 gone "$SEARCH_TITLE"
must "Add Station opens the search for a short name" open_search
type_into "$SEARCH_TITLE" "ST. LOUIS, MO"
must "the map shows its listing" wait_for 20 map_settled
check "the one place found was listed without asking which is meant" not shown "$CHOOSE_TITLE"
point "$SEARCH_TITLE" 20 20 && xdotool key Down Return
must "Enter takes it and closes the search" wait_for 10 gone "$SEARCH_TITLE"

# ---- Apply writes them all to the station file
click_in "$OPTIONS_TITLE" "${OPTIONS_APPLY[@]}"
check "Apply writes the station file" wait_for 5 test -s "$STATION_FILE"
check "the ZIP code's nearest station, from the API, watches the ZIP code" \
    saved '^Dallas, TX \(Dallas Downtown Airpark\) +K[A-Z]{3}\*\*\*75201\*\*\*32\.7785\*\*\*-96\.7764'
check "the place itself, the first row, watches its ZIP code" \
    saved '^Dallas, TX \(Dallas\) +75270\*\*\*75270\*\*\*32\.7813\*\*\*-96\.8019'
check "the territory's place watches its ZIP code" \
    saved '^San Juan, PR \(San Juan\) +00901\*\*\*00901\*\*\*18\.4648\*\*\*-66\.1028'
check "the short name is Saint Louis, Missouri" saved '^Saint Louis, MO \(Saint Louis\) +631[0-9]{2}\*\*\*'
check "the file holds exactly the four" test "$(grep -c . "$STATION_FILE" 2>/dev/null)" -eq 4
point "$OPTIONS_TITLE" 200 200 && xdotool key Escape
must "Options closes" wait_for 5 gone "$OPTIONS_TITLE"

# ---- a retrieval pass asks the API about both places
must "the tray menu opens" open_menu
choose $ITEM_RETRIEVE
check "for the ZIP code's point" wait_for 15 nws_requested "/alerts/active?point=$ZIP_POINT&"
check "and for the place's" wait_for 15 nws_requested "/alerts/active?point=$PLACE_POINT&"
check "and for the territory's" wait_for 15 nws_requested "/alerts/active?point=$TERRITORY_POINT&"
rm -f "$ART/.map-probe.png"
finish
