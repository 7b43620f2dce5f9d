#!/usr/bin/env bash
# On Wayland (Debian's headless weston, Qt's Wayland plugin) with a StatusNotifierItem host
# that registers a second after the program: the item registers, its exported menu is read,
# and the notification's action opens the alert window.
. "$(dirname "$0")/../harness/e2e-lib.sh"

export WAYLAND_DISPLAY=wayland-sb
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >>"$SESSION_DIR/weston.log" 2>&1 &
must "weston starts" wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
seed_settings "[Misc]" "Runs=1" "[Options]" "AutoUpdateInterval=Never"
add_station "Dallas, TX" 75201
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
start_notification_server
must "the watcher starts" start_sni_watcher
log_message_texts
# WAYLAND_DEBUG: the app log gets the program's Wayland requests, its windows' app_id among them.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client start_app
sleep 1
start_sni_host  # inside the program's own wait for a host
check "the item registers with the host that came late" wait_for 15 sni_registered
check "its exported menu is read" wait_for 15 sni_menu_has "Retrieve Severe Alerts"
check "the start-up pass lists the warning there" wait_for 15 sni_menu_has "Dallas, TX (Tornado Warning)"
check "the notification is sent" wait_for 15 notified 1
check "with its action" test "$(notify_field 1 actions)" = '["default", "Show alert"]'
check "no notification says a tray is missing" \
    not grep -q 'needs a system tray' "$NOTIFY_RECORD"
invoke_action "$(notify_field 1 id)" default
check "its action opens the alert window" \
    wait_for 10 grep -qF 'name="Tornado Warning - Stormbell Alerts"' "$SESSION_DIR/app.log"
check "its window carries the desktop entry's name as app_id" \
    grep -qF 'set_app_id("example.brightfold.StormbellAlerts")' "$SESSION_DIR/app.log"
check "on Wayland: no window of the program on the X display" \
    test -z "$(xdotool search --classname "^$CLASS\$" 2>/dev/null)"
check "ContextMenu returns at once, running no modal loop" sni context
check "neither does Activate" sni activate 2
finish
