#!/usr/bin/env bash
# The notification of one pass on two more real servers (xfce4-notifyd, notification-daemon),
# then a server that D-Bus starts on demand and that quits when idle: each new alert starts
# it again, and the program keeps sending to it rather than falling back to Qt's balloon.
. "$(dirname "$0")/../harness/e2e-lib.sh"

SERVERS=(/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd
         /usr/lib/notification-daemon/notification-daemon)
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
notify_calls() { grep -c "member=Notify$" "$SESSION_DIR/monitor.log" 2>/dev/null; }
one_notify_call() { [ "$(notify_calls)" -eq 1 ]; }
fresh_start() {  # fresh_start INTERVAL: new settings, a station and nothing announced yet
    rm -f "$SETTINGS"
    seed_settings "[Misc]" "Runs=1" "[Options]" "AutoUpdateInterval=$1"
    rm -f "$USER_FILES/CityCode.cmb"
    add_station "Dallas, TX" 75201
}
watch_notifications() {
    dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
        >"$SESSION_DIR/monitor.log" 2>&1 &
    MONITOR_PID=$!
    sleep 0.5
}

nws_serve alerts-three-events.json
for server in "${SERVERS[@]}"; do
    name=$(basename "$server")
    "$server" >>"$SESSION_DIR/$name.log" 2>&1 &
    server_pid=$!
    must "$name starts" wait_for 10 bus_name_owned "$NOTIFY_NAME"
    fresh_start Never
    watch_notifications
    start_app
    check "the start-up pass notifies $name" wait_for 15 one_notify_call
    sleep 1
    check "$name still serves" bus_name_owned "$NOTIFY_NAME"
    check "one notification, not Qt's balloon as well" one_notify_call
    screenshot "$name"
    stop_app
    kill "$MONITOR_PID" "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null
    wait_for 5 not bus_name_owned "$NOTIFY_NAME"
done

# ---- a server started on demand: a bus of the test's own, with a service file for it
mkdir -p "$SESSION_DIR/services"
printf '[D-BUS Service]\nName=%s\nExec=/usr/bin/python3 %s %s --quit-after 2\n' "$NOTIFY_NAME" \
    "$HARNESS_DIR/notification-server.py" "$NOTIFY_RECORD" \
    >"$SESSION_DIR/services/org.freedesktop.Notifications.service"
must "a bus of the test's own runs" use_private_bus "$SESSION_DIR/services"
starts() { grep -c started "$NOTIFY_RECORD.starts" 2>/dev/null; }
started_times() { [ "$(starts)" -eq "$1" ]; }
fresh_start "Every 5 minutes"
nws_serve alerts-tornado-new.json
export SB_TEST_MINUTE_MS=1000  # a pass every 5 s
check "the server is not running yet" not bus_name_owned "$NOTIFY_NAME"
start_app
check "the first alert starts the server" wait_for 20 notified 1
check "started once" started_times 1
check "which quits when idle" wait_for 10 not bus_name_owned "$NOTIFY_NAME"
nws_serve alerts-tornado-flood.json  # a Flood Advisory joins the warning
check "the next alert starts it again" wait_for 20 notified 2
check "started twice" started_times 2
check "and reaches it" grep -q 'Flood Advisory' <<<"$(notify_field 2 summary)"
stop_app
kill "$PRIVATE_BUS_PID" 2>/dev/null
finish
