#!/usr/bin/env bash
# A new user's first Tornado Warning, against nwssim: settings that hold only the run count,
# one saved station. The start-up pass announces it with a critical notification and the
# siren, which repeats until the menu is opened. Then the API fails: the tip says so, the
# icon gets its stale badge and one quiet notification comes; a good pass takes both away,
# and the cancellation withdraws the warning's notification.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ZIP=75201
SIREN_SECONDS=1.4
seed_settings "[Misc]" "Runs=1"
add_station "Dallas, TX (Dallas Downtown Airpark)" $ZIP
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
start_notification_server
log_message_texts
# The tray's minute lasts a second: the NWS source's 5 minutes are 5 s, stale after 10 s.
export SB_TEST_MINUTE_MS=1000

summary_of() { notify_field "$1" summary; }
urgency_of() { notify_field "$1" hints.urgency; }
recorded_seconds() { audible_seconds "$ART/$1.raw" -t raw -r 44100 -e signed -b 16 -c 2; }
hover_icon() {  # onto the icon until its tooltip shows, then away again
    local w; w=$(tray_icons | head -1); geom "$w"
    xdotool mousemove $((X + 3)) $((Y + 3)); sleep 0.2
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 1.5
    xdotool mousemove 400 400; sleep 0.3
}
# Tooltips shown so far whose text starts so (the accessibility cache's log; \n stands for a
# line break).
tips_saying() { grep -F 'role=ToolTip' "$SESSION_DIR/app.log" | grep -cF -- "name=\"$1"; }
tip_shows() { local before; before=$(tips_saying "$1"); hover_icon; [ "$(tips_saying "$1")" -gt "$before" ]; }
icon_now() { screenshot icon-now; icon_crop icon-now; }
icon_is() { [ "$(icon_now)" = "$1" ]; }

# ---- the first warning, seen and heard
rec_start first-siren
start_app
must "the icon docks" wait_for 10 icon_docked
must "within 30 s a notification arrives" wait_for 30 notified 1
notified_at=$(date +%s)
check "it names the Tornado Warning" grep -q '^Tornado Warning' <<<"$(summary_of 1)"
check "it is critical" test "$(urgency_of 1)" = 2
sleep $((24 - ($(date +%s) - notified_at)))
rec_stop
heard=$(recorded_seconds first-siren)
echo "      siren: first to last sound over $heard s"
check "the siren is heard" at_least "$heard" "$(awk -v s=$SIREN_SECONDS 'BEGIN {print s - 0.1}')"
# One play lasts 1.4 s; the first starts a little late, as the sound module loads then.
check "and again about 20 s later" at_least "$heard" 15
check "the passes since announced nothing more" test "$(notify_count)" -eq 1

must "the tray menu opens" open_menu
xdotool key Escape
rec_start after-looking
sleep 30
rec_stop
quiet=$(recorded_seconds after-looking)
echo "      after opening the menu: $quiet s of sound"
check "opening the menu stopped the siren" test "$quiet" = 0.000
must "the menu closed" wait_for 5 no_popup
normal_icon=$(icon_now)
check "the tip is the last update's" tip_shows 'Stormbell Alerts (Last Updated: '

# ---- the API fails: the alerts are not current, and the user can tell
nws_mode status-503
check "one quiet notification says so" wait_for 40 notified 2
check "titled as not current" test "$(summary_of 2)" = "Alerts are not current"
check "of low urgency" test "$(urgency_of 2)" = 0
check "the icon carries the stale mark" wait_for 5 not icon_is "$normal_icon"
check "the tip says since when and why" \
    tip_shows 'Stormbell Alerts\nAlerts not updated since '
check "naming the service" \
    sh -c "grep -F 'role=ToolTip' '$SESSION_DIR/app.log' | grep -qF '(National Weather Service did not answer)'"
sleep 12
check "the quiet notification is not repeated" test "$(notify_count)" -eq 2

# ---- a good pass takes mark and text away
nws_mode normal
check "a good pass removes the mark" wait_for 20 icon_is "$normal_icon"
check "and the failure from the tip" tip_shows 'Stormbell Alerts (Last Updated: '

# ---- the cancellation withdraws the warning's notification
nws_serve alerts-tornado-cancel.json
check "the cancelled warning's notification is closed" \
    wait_for 20 sh -c "grep -qx 1 '$NOTIFY_RECORD.closed'"
check "and no other" test "$(closed_ids | sort -u | tr '\n' ' ')" = "1 "
cp "$SESSION_DIR/app.log" "$ART/app.log"
finish
