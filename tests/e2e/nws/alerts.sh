#!/usr/bin/env bash
# Retrieval passes with the alerts from the NWS API (nwssim): a new Tornado Warning is
# announced once, its update (same event, new product) announces nothing, a failing API
# keeps the menu and says so in a message box, the cancellation takes the entry away.
. "$(dirname "$0")/../harness/e2e-lib.sh"

ZIP=75201
ZIP_POINT=32.7904,-96.8044  # 75201 in the place table
KEY=KFWD.TO.W.0012.$(date -u +%Y)
FAILURE_TEXT="Stormbell Alerts was not able to retrieve the severe alerts from the"

MENU=""
open_menu_as() {  # open_menu_as NAME: opens the tray menu, keeps its picture, MENU its digest
    open_menu || return 1
    local w; w=$(popups | head -1); [ -n "$w" ] || return 1
    import -window "$w" "$ART/$1.png" 2>/dev/null || return 1
    MENU=$(/usr/bin/convert "$ART/$1.png" -depth 8 rgb:- | md5sum)
}
# LastUpdated is stamped, to the second, when a pass has stored what it found; passes start
# a second apart so that each one changes it.
LAST=""
retrieve() { sleep 1; LAST=$(setting Misc LastUpdated); choose "$ITEM_RETRIEVE"; }
pass_ended() { [ "$(setting Misc LastUpdated)" != "$LAST" ]; }
alert_requests() { nws_requests "/alerts/active?point=$ZIP_POINT&"; }
ours() { notifications | grep -c '^Stormbell Alerts|'; }

seed_settings "[Misc]" "Runs=1" "[Options]" "RetrieveAlertsOnStartup=False" "DisplayTrayAlert=True" "AutoUpdateInterval=Never"
add_station "Dallas, TX (Dallas Downtown Airpark)" $ZIP
nws_serve alerts-tornado-new.json
start_nws --alerts-max-age 0 || { echo "FAIL: nwssim did not start"; exit 1; }
log_message_texts
start_app
must "the icon docks" wait_for 10 icon_docked
sleep 0.5
screenshot before-alerts
normal_icon=$(icon_crop before-alerts)

# ---- a new Tornado Warning
must "the tray menu opens" open_menu_as menu-no-alerts
no_alerts_menu=$MENU
retrieve
check "the pass asks the API for the station's alerts" wait_for 15 test "$(alert_requests)" -eq 1
must "the pass ends" wait_for 15 pass_ended
# A Tornado Warning is critical: it stays on screen, out of the history, until it is closed.
check "a desktop notification arrives" \
    wait_for 10 sh -c 'test "$(dunstctl count displayed)" -ge 1'
screenshot after-new
check "the alert icon shows" test "$(icon_crop after-new)" != "$normal_icon"
dunstctl action 0  # the notification's default action, "Show alert"
check "its default action opens the warning's own window" \
    wait_for 5 shown "Tornado Warning - Stormbell Alerts"
point "Tornado Warning - Stormbell Alerts" 20 20 && xdotool key Escape
must "which closes again" wait_for 5 gone "Tornado Warning - Stormbell Alerts"
screenshot after-looking
check "opening the alert brought back the normal icon" test "$(icon_crop after-looking)" = "$normal_icon"
check "exactly one notification of ours" test "$(ours)" -eq 1
check "it names the warning and its place" \
    sh -c "dunstctl history | grep -q 'Tornado Warning – Dallas, TX'"
check "above the text it has always had" \
    sh -c "dunstctl history | grep -q 'New severe weather alerts'"
check "the stored alert is the Tornado Warning" test "$(setting Alerts title1)" = "Tornado Warning"
check "keyed by its event" test "$(setting Alerts id1)" = "$KEY"
check "the menu opens with the warning" open_menu_as menu-warning
warning_menu=$MENU
check "an entry stands where \"(No Alerts Available)\" was" test "$warning_menu" != "$no_alerts_menu"
: >"$OPENED"
choose 0
ALERT_TITLE="Tornado Warning - Stormbell Alerts"
check "the entry opens the alert's own window" wait_for 5 shown "$ALERT_TITLE"
shot_of "$ALERT_TITLE" alert-window
check "and no web page" test "$(opened_count)" -eq 0
click_in "$ALERT_TITLE" 20 -23  # "Forecast page", bottom left
check "its forecast link opens the NWS point forecast" \
    wait_for 5 opened_has "https://forecast.weather.gov/MapClick.php?lat="
point "$ALERT_TITLE" 20 20 && xdotool key Escape
check "Escape closes the alert window" wait_for 5 gone "$ALERT_TITLE"

# ---- the same event in a new product
nws_serve alerts-tornado-update.json
must "the tray menu opens" open_menu
retrieve
check "the update is fetched" wait_for 15 test "$(alert_requests)" -eq 2
must "the pass ends" wait_for 15 pass_ended
sleep 1  # time for a wrong announcement to show
screenshot after-update
check "the update brings no notification" test "$(ours)" -eq 1
check "nor the alert icon" test "$(icon_crop after-update)" = "$normal_icon"
check "the alert keeps its key" test "$(setting Alerts id1)" = "$KEY"

# ---- the API fails: dl tries twice, 5 s apart
nws_mode status-503
check "the tray menu opens" open_menu_as menu-after-update
check "after the update the menu lists the warning as before" test "$MENU" = "$warning_menu"
retrieve
must "the failed pass the user asked for shows a message box" wait_for 25 shown "$MESSAGE_TITLE"
check "after a second try" nws_requested "/alerts/active?point=$ZIP_POINT&" 4
shot_of "$MESSAGE_TITLE" failure-message
check "it says the alerts could not be retrieved from the NWS" test "$(messages_saying "$FAILURE_TEXT")" -eq 1
check "and it is the only box so far" test "$(messages_saying "")" -eq 1
point "$MESSAGE_TITLE" 20 20 && xdotool key Return
check "OK closes it" wait_for 5 gone "$MESSAGE_TITLE"
check "the failed pass stamps no update" test "$(setting Misc LastUpdated)" = "$LAST"

# ---- the cancellation
nws_mode normal
nws_serve alerts-tornado-cancel.json
check "the tray menu opens" open_menu_as menu-after-failure
check "the failed pass kept the menu as it was" test "$MENU" = "$warning_menu"
retrieve
must "the pass ends" wait_for 15 pass_ended
check "the cancellation was fetched" test "$(alert_requests)" -eq 5
check "the tray menu opens" open_menu_as menu-after-cancel
check "the cancellation took the entry away: the menu is as before any alert" \
    test "$MENU" = "$no_alerts_menu"
xdotool key Escape
check "nothing more was announced" test "$(ours)" -eq 1

# ---- text in angle brackets: dunst reads the body as markup without saying so
/usr/bin/python3 - "$SB_NWS_FIXTURES/alerts-three-events.json" "$NWS_FIXTURES/.next" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1], encoding="utf-8"))
doc["features"] = [f for f in doc["features"] if f["properties"]["event"] == "Flood Advisory"]
json.dump(doc, open(sys.argv[2], "w", encoding="utf-8"))
PY
mv -f "$NWS_FIXTURES/.next" "$NWS_FIXTURES/alerts-default.json"
must "the tray menu opens" open_menu
retrieve
must "the pass ends" wait_for 15 pass_ended
check "the Flood Advisory is announced" wait_for 10 test "$(ours)" -eq 2
check "and dunst draws the forecaster's headline whole" \
    grep -qF 'SMALL STREAMS <1-2 INCHES OF RAIN> IN EFFECT' <<<"$(dunst_drawn)"
finish
