#!/usr/bin/env bash
# The XEmbed tray comes after the program has announced an alert: the icon that docks
# shows the alert picture until the user looks, with the "Last Updated" tooltip, and so
# does the icon of the tray restarted before anybody looked.
. "$(dirname "$0")/../harness/e2e-lib.sh"

seed_settings "[Misc]" "Runs=1"
add_station "Dallas, TX" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
log_message_texts
start_app
announced() { notifications | grep -q '^Stormbell Alerts|Tornado Warning'; }
check "the start-up pass announces the warning without a tray" wait_for 15 announced
sleep 4  # past the program's own wait for a tray
start_trayer
check "the icon docks in the tray that came late" wait_for 15 icon_docked
sleep 0.5
screenshot docked
check "with the alert picture, as nobody has seen the alert" icon_shows_alert docked
w=$(tray_icons | head -1); geom "$w"; xdotool mousemove $((X + 3)) $((Y + 3)); sleep 0.2
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 1.5; xdotool mousemove 400 400
check "its tooltip is the last update's" \
    sh -c "grep -F 'role=ToolTip' '$SESSION_DIR/app.log' | grep -qF 'name=\"Stormbell Alerts (Last Updated: '"
# The tray restarts while the alert is still unseen.
kill "$TRAYER_PID"; wait "$TRAYER_PID" 2>/dev/null
must "the tray goes" wait_for 5 not icon_docked
start_trayer
check "the icon docks again in the restarted tray" wait_for 15 icon_docked
sleep 0.5
screenshot redocked
must "the tray menu opens" open_menu
xdotool key Escape
sleep 0.5
screenshot looked
check "the restarted tray's icon too" icon_shows_alert redocked
check "looking brings the normal picture" not icon_shows_alert looked

# Once the alert is seen, a restarted tray gets the normal picture and the tooltip.
kill "$TRAYER_PID"; wait "$TRAYER_PID" 2>/dev/null
must "the tray goes" wait_for 5 not icon_docked
start_trayer
check "the icon docks again" wait_for 15 icon_docked
sleep 0.5
screenshot redocked-seen
check "with the normal picture" not icon_shows_alert redocked-seen
tips_before=$(grep -F 'role=ToolTip' "$SESSION_DIR/app.log" | grep -cF 'name="Stormbell Alerts (Last Updated: ')
w=$(tray_icons | head -1); geom "$w"; xdotool mousemove $((X + 3)) $((Y + 3)); sleep 0.2
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 1.5; xdotool mousemove 400 400
check "and the \"Last Updated\" tooltip" test "$(grep -F 'role=ToolTip' "$SESSION_DIR/app.log" |
    grep -cF 'name="Stormbell Alerts (Last Updated: ')" -gt "$tips_before"
finish
