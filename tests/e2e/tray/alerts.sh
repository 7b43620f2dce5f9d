#!/usr/bin/env bash
# "Retrieve Severe Alerts" with new alerts on the feed: alert icon, one notification, the
# whole sound on the null sink, the entries at the top of the menu.
. "$(dirname "$0")/../harness/e2e-lib.sh"

SOUND=Bell.wav
seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DisplayTrayAlert=True" "TrayAlertSound=$SOUND"
add_station "Dallas (Love Field)" 75201
start_feed || { echo "FAIL: feedsim did not start"; exit 1; }
start_app
check "the icon docks" wait_for 10 icon_docked
sleep 0.5
screenshot before-alerts
normal_icon=$(icon_crop before-alerts)

check "a right click shows the menu" open_menu
screenshot menu-no-alerts
rec_start alert-sound
choose $ITEM_RETRIEVE
check "the feed is asked for the station's alerts" wait_for 15 grep -q "ZipCode=75201" "$SESSION_DIR/feed.log"
check "a desktop notification arrives" wait_for 15 sh -c "dunstctl history | grep -q 'New severe weather alerts'"
sleep 3
rec_stop
screenshot after-alerts
alert_icon=$(icon_crop after-alerts)
check "the alert icon shows" test "$alert_icon" != "$normal_icon"

ours=$(notifications | grep '^Stormbell Alerts|')
echo "$ours" | sed 's/^/      notification: /'
check "exactly one notification of ours" test "$(grep -c . <<<"$ours")" -eq 1
check "it carries the title and the text" grep -q "^Stormbell Alerts|Stormbell Alerts|New severe weather alerts have been discovered." <<<"$ours"

want=$(audible_seconds "$SB_PROGRAM_DIR/Sounds/$SOUND")
got=$(audible_seconds "$ART/alert-sound.raw" -t raw -r 44100 -e signed -b 16 -c 2)
echo "      sound: $want s in the file, $got s recorded"
check "the chosen sound reached the null sink whole" at_least "$got" "$(awk -v w="$want" 'BEGIN {print w - 0.05}')"
check "and played once" at_least "$(awk -v w="$want" 'BEGIN {print w + 0.3}')" "$got"

: >"$OPENED"
check "a right click shows the menu with alerts" open_menu
screenshot menu-with-alerts
choose 0
# The original feed describes nothing beyond the title and its HTML: its alerts keep the page.
check "the top alert entry opens the alert page" wait_for 5 opened_has "&nav_section=45&lang_id=en-us&is_search=true&loc=75201"
wait_for 3 no_popup; sleep 0.3
screenshot after-right-click  # the menu covered part of the icon; now it is gone
check "the right click restored the normal icon" test "$(icon_crop after-right-click)" = "$normal_icon"
sleep 0.5
ours=$(notifications | grep -c '^Stormbell Alerts|')
check "icon changes and the menu announce nothing again" test "$ours" -eq 1
finish
