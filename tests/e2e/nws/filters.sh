#!/usr/bin/env bash
# The severity and event filters and reading aloud, against nwssim: a Tornado Warning
# (Extreme) and a Flood Advisory (Minor) for the station. With "at least Moderate" only the
# warning is announced and kept, and with "Read new alerts aloud" on and no sound chosen it
# is heard through the desktop's speech service; then the advisory's event is hidden by name
# and the severity let down to Minor: it stays hidden.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ZIP=75201
seed_settings "[Misc]" "Runs=1" "[Options]" "MinimumSeverity=Moderate" "SpeakAlerts=True" \
    "TrayAlertSound=(None)" "AutoUpdateInterval=Never"
add_station "Dallas, Texas (Dallas Downtown Airpark)" $ZIP
nws_serve alerts-tornado-flood.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
start_notification_server
summary_of() { notify_field "$1" summary; }
recorded_seconds() { audible_seconds "$ART/$1.raw" -t raw -r 44100 -e signed -b 16 -c 2; }

# ---- the start-up pass: the warning only, read aloud
rec_start spoken
start_app
must "the icon docks" wait_for 10 icon_docked
must "within 30 s a notification arrives" wait_for 30 notified 1
summary=$(summary_of 1)
echo "      notification: $summary"
check "it names the Tornado Warning alone" test "$summary" = "Tornado Warning – Dallas, Texas"
check "only the warning is kept" test "$(setting Alerts Count)" = 1
known=$(setting Misc OldAlerts)
echo "      known: $known; kept: $(setting Alerts id1)"
check "the advisory is not among the known alerts" test "$known" = "$(setting Alerts id1)"
check "which are the warning's" grep -q '^KFWD[.]TO[.]W[.]0012[.]' <<<"$known"
sleep 10
rec_stop
heard=$(recorded_seconds spoken)
echo "      speech: first to last sound over $heard s"
check "the warning is read aloud" at_least "$heard" 1
check "one notification only" test "$(notify_count)" -eq 1
stop_app

# ---- the advisory's event hidden by name: letting the severity down shows it still not
sed -i -E 's/^MinimumSeverity=Moderate(\r?)$/MinimumSeverity=Minor\1\nHiddenEvents=Wind Advisory|||||Flood Advisory\1/' "$SETTINGS"
check "the settings say so" test "$(setting Options HiddenEvents)" = "Wind Advisory|||||Flood Advisory"
LAST=$(setting Misc LastUpdated)
sleep 1  # the stamp is to the second
rec_start quiet
start_app
must "the icon docks again" wait_for 10 icon_docked
must "the start-up pass ends" wait_for 30 pass_ended
check "still only the warning is kept" test "$(setting Alerts Count)" = 1
sleep 5
rec_stop
check "nothing new is announced" test "$(notify_count)" -eq 1
check "nor read aloud" test "$(recorded_seconds quiet)" = 0.000
cp "$SESSION_DIR/app.log" "$ART/app.log"
finish
