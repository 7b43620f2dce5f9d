#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the program as its Exit item does: code 0, the icon gone,
# its temporary files swept; a download in progress ends with it, its files removed.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=4" "[Options]" "RetrieveAlertsOnStartup=False" "AutoUpdateInterval=Never"
for signal in TERM INT HUP; do
    start_app
    must "the icon docks" wait_for 10 icon_docked
    sleep 0.5
    mkdir -p -m 700 "$TEMP_FILES" && touch "$TEMP_FILES/SBA$signal.tmp"
    kill -"$signal" "$APP_PID"
    check "SIG$signal ends the program with code 0" exited_with 0 10
    check "it removes the icon" wait_for 5 not icon_docked
    check "and sweeps its SBA*.tmp" test ! -e "$TEMP_FILES/SBA$signal.tmp"
done

# ---- a download that stalls: dl waits for an answer that never comes
add_station "Dallas, TX" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
nws_mode stall
# This session's dl: its argument names the data file in the program's temporary folder.
dl_running() { pgrep -f "^$SB_PROGRAM_DIR/dl .*$TEMP_FILES/SBL" >/dev/null; }
start_app
must "the icon docks" wait_for 10 icon_docked
must "the tray menu opens" open_menu
choose "$ITEM_RETRIEVE"
check "the download is under way" wait_for 10 dl_running
download_files=$(ls "$TEMP_FILES"/SBL*.tmp 2>/dev/null)
check "with its SBL*.tmp files" test -n "$download_files"
kill -TERM "$APP_PID"
check "SIGTERM during the download ends the program with code 0" exited_with 0 10
check "the download ends with it" wait_for 5 not dl_running
gone() { for f in $download_files; do [ ! -e "$f" ] || return 1; done; }
check "and its SBL*.tmp files are removed" gone
finish
