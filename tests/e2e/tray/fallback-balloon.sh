#!/usr/bin/env bash
# No notification server at all: Qt's own balloon stands in, and a click on it opens the
# alert as the notification's action would.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=1" "[Options]" "AutoUpdateInterval=Never"
add_station "Dallas, TX" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
# The machine's own notification servers would be started on demand on the session's bus.
must "a bus without notification servers runs" use_private_bus
start_app
must "the icon docks" wait_for 10 icon_docked
check "no notification server is there" not bus_name_owned "$NOTIFY_NAME"
balloon() { popups | head -1; }
balloon_shown() { [ -n "$(balloon)" ]; }
check "the start-up pass shows Qt's balloon" wait_for 15 balloon_shown
screenshot balloon
w=$(balloon); geom "$w"; xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
check "a click on the balloon opens the warning's window" \
    wait_for 10 shown "Tornado Warning - Stormbell Alerts"
finish
