#!/usr/bin/env bash
# A desktop without any tray: the program starts anyway, says once that it needs a tray
# and still announces new alerts by notification.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=1" "[Options]" "DisplayTrayAlert=True" "RetrieveAlertsOnStartup=True"
add_station "Dallas (Love Field)" 75201
start_feed || { echo "FAIL: feedsim did not start"; exit 1; }
start_app
check "new alerts are announced" wait_for 20 sh -c "dunstctl history | grep -q 'New severe weather alerts'; s=\$?; dunstctl close-all; exit \$s"
check "the program says it needs a tray" wait_for 10 sh -c "dunstctl close-all; dunstctl history | grep -q 'needs a system tray'"
sleep 4
ours=$(notifications)
echo "$ours" | sed 's/^/      notification: /'
check "it says so once" test "$(grep -c 'needs a system tray' <<<"$ours")" -eq 1
check "the program keeps running" app_running
finish
