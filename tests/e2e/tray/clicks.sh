#!/usr/bin/env bash
# Clicks on the icon and the popup menu with saved stations.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DoubleClickAction=No Action"
add_station "Dallas (Love Field)" 75201
add_station "New York (Central Park)" 10001
start_feed || { echo "FAIL: feedsim did not start"; exit 1; }  # the original feed's pages
start_app
check "the icon docks" wait_for 10 icon_docked

click_tray 1
sleep 0.1
check "a left click opens nothing at once" test "$(opened_count)" -eq 0
check "after the double-click time the national alert page opens" \
    wait_for 5 opened_has "/severe-weather/national-alert-map.html?zcode="
check "the page is the first station's" opened_has "&country=US&country_name=USA&zip=75201"
sleep 1
check "a single click opens exactly one page" test "$(opened_count)" -eq 1

: >"$OPENED"
click_tray 1 2
sleep 1.5
check "a double click with No Action opens nothing" test "$(opened_count)" -eq 0

: >"$OPENED"
check "a right click shows the menu" open_menu
screenshot menu
menu=$(popups | head -1); geom "$menu"; menu_height=$HEIGHT
check "the menu holds the designed items" at_least "$menu_height" 200
# "View Weather" and its submenu: "Add New Station...", a separator, the two stations.
keys=(); for ((i = 0; i <= ITEM_VIEW_WEATHER; i++)); do keys+=(Down); done
xdotool key --delay 60 "${keys[@]}" Right
check "View Weather opens its submenu" wait_for 3 sh -c "test \$(xdotool search --onlyvisible --classname '^$CLASS\$' | wc -l) -ge 3"
screenshot view-weather
xdotool key --delay 60 Down Down Return  # the submenu opens on its first item
check "choosing the second station opens its page" wait_for 5 opened_has "SearchResults.html"
check "the page is New York's" opened_has "loc=10001"
sleep 0.5
check "a choice in a submenu is one command" test "$(opened_count)" -eq 1
check "the menu closes after a choice" wait_for 3 no_popup
finish
