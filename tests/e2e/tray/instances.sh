#!/usr/bin/env bash
# A second start while the first runs; Exit and its temporary-file sweep; a start after
# the program was killed; two starts at the same moment.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=4"
start_app
first=$APP_PID
check "the first instance docks" wait_for 10 icon_docked
sleep 0.5
before=$(md5sum "$SETTINGS")

start_app
check "a second start exits with code 0" exited_with 0 10
APP_PID=$first
sleep 0.5
check "it adds no icon" test "$(icon_count)" -eq 1
check "it shows nothing" no_popup
check "it changes no setting" test "$(md5sum "$SETTINGS")" = "$before"
check "the first instance keeps running" app_running

mkdir -p -m 700 "$TEMP_FILES" && touch "$TEMP_FILES/SBA1A2.tmp" "$TEMP_FILES/SBL3B4.tmp"
open_menu
choose $ITEM_EXIT
check "Exit ends with code 0" exited_with 0 10
check "Exit removes the icon" wait_for 5 not icon_docked
check "Exit deletes SBA*.tmp" test ! -e "$TEMP_FILES/SBA1A2.tmp"
check "Exit keeps SBL*.tmp" test -e "$TEMP_FILES/SBL3B4.tmp"

start_app
check "a new start docks" wait_for 10 icon_docked
kill -KILL "$APP_PID"; wait "$APP_PID" 2>/dev/null; APP_PID=""
check "the killed program's icon goes" wait_for 5 not icon_docked
start_app
check "a start after a kill is not taken for a second start" wait_for 10 icon_docked
sleep 1
check "and keeps running" app_running

stop_app
check "the program ends" wait_for 5 not icon_docked
start_app; one=$APP_PID
start_app; other=$APP_PID
check "two starts at the same moment dock an icon" wait_for 10 icon_docked
sleep 1
check "and only one" test "$(icon_count)" -eq 1
running=""
for pid in $one $other; do kill -0 "$pid" 2>/dev/null && running="$running $pid"; done
check "one of them keeps running" test "$(wc -w <<<"$running")" -eq 1
APP_PID=$(echo $running)
finish
