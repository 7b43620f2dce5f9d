# Helpers for driving SBAlerts in a session made by scripts/desktop-session, as a person
# would: find the docked icon, click it, work the popup menu with the keyboard, take
# screenshots, record the null sink, read the notification daemon's history.
# Source it from a scenario; it sets the program up in a fresh HOME inside the session.

set -uo pipefail
: "${SB_PROGRAM_DIR:?}" "${SESSION_DIR:?run me under scripts/desktop-session}"
PASSED=0 FAILED=0
ART=${E2E_ARTIFACTS:-$SESSION_DIR/artifacts}
mkdir -p "$ART"
APP=$SB_PROGRAM_DIR/SBAlerts
HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
CLASS=SBAlerts

# ---- the user: a fresh HOME, temporary folder and browser stand-in inside the session
export HOME=$SESSION_DIR/user TMPDIR=$SESSION_DIR/tmp LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$HOME" "$TMPDIR" "$SESSION_DIR/bin"
OPENED=$SESSION_DIR/opened-urls
: >"$OPENED"
# Whatever the program opens lands in $OPENED, one address a line.
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$OPENED" >"$SESSION_DIR/bin/xdg-open"
chmod +x "$SESSION_DIR/bin/xdg-open"
export PATH=$SESSION_DIR/bin:$PATH
# The default build names no maker; the scenarios click the maker's items, so they get one.
export SB_MAKER_SITE_URL=https://www.brightfold.example SB_MAKER_EMAIL=support@brightfold.example
# Alert windows with an area fetch map tiles: a scenario never reaches a public tile server.
export SB_MAP_TILE_URL='http://127.0.0.1:9/{z}/{x}/{y}.png'
SETTINGS="$XDG_CONFIG_HOME/Stormbell Alerts/settings.conf"
USER_FILES=$XDG_DATA_HOME/StormbellAlerts
# The program's own temporary folder, where its SBA*.tmp and SBL*.tmp files live.
TEMP_FILES=$XDG_RUNTIME_DIR/StormbellAlerts

ms_now() { echo $(($(date +%s%N) / 1000000)); }

check() {  # check "what" CMD... : one assertion
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then PASSED=$((PASSED + 1)); echo "PASS: $what"
    else FAILED=$((FAILED + 1)); echo "FAIL: $what"; fi
}
finish() { stop_app; echo "$PASSED passed, $FAILED failed"; [ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ]; }
# must "what" CMD...: a check the rest of the scenario builds on; ends it when it fails.
must() {
    local before=$FAILED
    check "$@"
    [ "$FAILED" -eq "$before" ] && return 0
    echo "stopped: the steps after this one need it"
    finish
    exit 1
}
file_has() { grep -qF -- "$2" "$1" 2>/dev/null; }

wait_for() {  # wait_for SECONDS CMD... : poll every 50 ms
    local until=$(($(ms_now) + $1 * 1000)); shift
    until "$@" >/dev/null 2>&1; do [ "$(ms_now)" -ge $until ] && return 1; sleep 0.05; done
}
not() { ! "$@"; }

# ---- settings and stations, written before a start
seed_settings() {  # seed_settings "[Section]" "Key=Value"... : the per-user store
    mkdir -p "$(dirname "$SETTINGS")"
    printf '%s\r\n' "$@" >"$SETTINGS"
}
setting() {  # setting Section Key : the stored value
    tr -d '\r' <"$SETTINGS" | awk -v s="[$1]" -v k="$2" '$0 == s {in_s = 1; next} /^\[/ {in_s = 0}
        in_s && index($0, k "=") == 1 {print substr($0, length(k) + 2)}'
}
add_station() {  # add_station "Display text" CODE : appended to the station file
    mkdir -p "$USER_FILES"
    printf '%s%100s%s\r\n' "$1" "" "KDAL***$2***32.8***-96.8" >>"$USER_FILES/CityCode.cmb"
}

# ---- the feed server
start_feed() {  # start_feed [feedsim options]: sets SB_FEED_BASE_URL
    coproc FEED { exec "$SB_FEEDSIM" --fixtures "$SB_FIXTURES" --log "$SESSION_DIR/feed.log" --exit-on-eof "$@"; }
    local port; read -r -t 10 port <&"${FEED[0]}" || return 1
    export SB_FEED_BASE_URL=http://127.0.0.1:$port
}

# ---- the NWS API stand-in: the feed requests are answered by dl from nwssim
NWS_FIXTURES=$SESSION_DIR/nws-fixtures NWS_LOG=$SESSION_DIR/nws.log NWS_CONTROL=$SESSION_DIR/nws-control
start_nws() {  # start_nws [nwssim options]: sets SB_FEED_BASE_URL=nws: and SB_NWS_API_BASE
    : "${SB_NWSSIM:?}" "${SB_NWS_FIXTURES:?}"
    mkdir -p "$NWS_FIXTURES" && : >"$NWS_CONTROL"
    coproc NWS { exec "$SB_NWSSIM" --fixtures "$NWS_FIXTURES" --log "$NWS_LOG" --control "$NWS_CONTROL" --exit-on-eof "$@"; }
    local port; read -r -t 10 port <&"${NWS[0]}" || return 1
    # The API's one request a second is its wish, not something a test needs to wait for.
    export SB_FEED_BASE_URL=nws: SB_NWS_API_BASE=http://127.0.0.1:$port \
        SB_NWS_REQUEST_SPACING_MS=${SB_NWS_REQUEST_SPACING_MS:-0}
}
# Replaced whole, so a request never reads half a file.
nws_serve() {  # nws_serve FIXTURE: the alerts of every point from now on
    mkdir -p "$NWS_FIXTURES" && cp "$SB_NWS_FIXTURES/$1" "$NWS_FIXTURES/.next" &&
        mv -f "$NWS_FIXTURES/.next" "$NWS_FIXTURES/alerts-default.json"
}
# nws_serve_many COUNT [POINT] [FIRST]: COUNT Flood Advisories, made from the one of
# alerts-three-events.json, each its own product and event (numbered from FIRST, 1 unless
# told), for POINT ("lat,lon" as the URL writes it) or, with none, every point.
nws_serve_many() {
    local file=$NWS_FIXTURES/alerts-${2:-default}.json
    mkdir -p "$NWS_FIXTURES" && /usr/bin/python3 -c '
import hashlib, json, sys
source, count, first, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
doc = json.load(open(source, encoding="utf-8"))
model = json.dumps(next(f for f in doc["features"] if f["properties"]["event"] == "Flood Advisory"))
doc["features"] = []
for n in range(first, first + count):
    text = model.replace("91c0b9a882c69f52536542285b256230dfe1e0fd", hashlib.sha1(b"%d" % n).hexdigest())
    feature = json.loads(text.replace(".FA.Y.0034.", ".FA.Y.%04d." % n))
    feature["properties"]["headline"] = "Flood Advisory number %d issued by NWS Fort Worth TX" % n
    feature["properties"]["parameters"]["NWSheadline"] = ["FLOOD ADVISORY NUMBER %d IN EFFECT" % n]
    doc["features"].append(feature)
json.dump(doc, open(out, "w", encoding="utf-8"), indent=1)' \
        "$SB_NWS_FIXTURES/alerts-three-events.json" "$1" "${3:-1}" "$file.next" &&
        mv -f "$file.next" "$file"
}
nws_mode() {  # nws_mode NAME: how nwssim answers from now on (normal, status-503...)
    printf '%s\n' "$1" >"$NWS_CONTROL.next" && mv -f "$NWS_CONTROL.next" "$NWS_CONTROL"
}
nws_requests() { grep -c -- " GET $1" "$NWS_LOG" 2>/dev/null; }  # nws_requests PATH-START
nws_requested() { [ "$(nws_requests "$1")" -ge "${2:-1}" ]; }    # nws_requested PATH-START [COUNT]

# ---- the tray and its menu
tray_panel() {  # trayer's panel window (instance "panel", class "trayer")
    local w
    for w in $(xdotool search --classname '^panel$' 2>/dev/null); do
        xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '"trayer"' && { echo "$w"; return 0; }
    done
    return 1
}
tray_icons() {  # window ids of our icons docked in the panel
    local panel; panel=$(tray_panel) || return 1
    xwininfo -tree -id "$panel" 2>/dev/null | awk -v c="(\"$CLASS\" " 'index($0, c) {print $1}'
}
icon_docked() { [ -n "$(tray_icons)" ]; }
icon_count() { tray_icons | grep -c . ; }
geom() {  # sets X Y WIDTH HEIGHT of window $1
    local g; g=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1; eval "$g"
}
# Visible top-level windows of ours that are not the docked icon, taller than 40 px.
popups() {
    local icons w; icons=$(tray_icons | xargs -r printf '%d\n')
    for w in $(xdotool search --onlyvisible --classname "^$CLASS\$" 2>/dev/null); do
        grep -qx "$w" <<<"$icons" && continue
        geom "$w" && [ "$HEIGHT" -gt 40 ] && echo "$w"
    done
}
popup_count() { popups | grep -c . ; }
no_popup() { [ "$(popup_count)" -eq 0 ]; }
click_tray() {  # click_tray BUTTON [REPEAT]
    # A press right after a menu closed is dropped by the tray: let it go, then pause.
    wait_for 2 no_popup; sleep 0.3
    local w; w=$(tray_icons | head -1); [ -n "$w" ] || return 1
    geom "$w"; xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); sleep 0.1
    xdotool click --repeat "${2:-1}" --delay 80 "$1"
}
open_menu() { click_tray 3 && wait_for 3 popup_shown; }
popup_shown() { [ "$(popup_count)" -ge 1 ]; }
# Chooses item N of the open menu (0 = the top item; separators do not count).
choose() {
    local keys=() i
    for ((i = 0; i <= $1; i++)); do keys+=(Down); done
    xdotool key --delay 60 "${keys[@]}" Return
}
# Items of the menu, top to bottom, with no alerts listed.
ITEM_RETRIEVE=1 ITEM_VIEW_WEATHER=3 ITEM_HISTORY=4 ITEM_OPTIONS=5 ITEM_EXIT=11
shot_of_menu() {  # shot_of_menu NAME: a picture of the open menu alone
    local w; w=$(popups | head -1); [ -n "$w" ] && import -window "$w" "$ART/$1.png" 2>/dev/null
}
# A retrieval pass from the open menu. LastUpdated is stamped, to the second, when a pass has
# stored what it found; passes start a second apart so that each one changes it.
LAST=""
retrieve() {  # retrieve [ROWS]: ROWS, 1 unless told, alert entries (or the placeholder) above
    sleep 1; LAST=$(setting Misc LastUpdated); choose $((ITEM_RETRIEVE + ${1:-1} - 1))
}
pass_ended() { [ "$(setting Misc LastUpdated)" != "$LAST" ]; }
icon_crop() {  # icon_crop SHOT : the docked icon's pixels as a text digest
    local w; w=$(tray_icons | head -1); geom "$w"
    /usr/bin/convert "$ART/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
# icon_shows_alert SHOT: the docked icon is the red alert picture, not the blue normal one
icon_shows_alert() {
    local w; w=$(tray_icons | head -1); geom "$w"
    local redness; redness=$(/usr/bin/convert "$ART/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" \
        +repage -format '%[fx:mean.r - mean.b]' info:)
    awk -v r="$redness" 'BEGIN { exit !(r > 0.05) }'
}
screenshot() { import -window root "$ART/$1.png"; }

# ---- windows of ours by title
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
shown() { [ -n "$(window_of "$1")" ]; }
gone() { ! shown "$1"; }
# point TITLE DX DY: moves the pointer into the window; a negative offset counts from the
# right or bottom edge. Keys go to the window under the pointer: there is no window manager.
point() {
    local w; w=$(window_of "$1"); [ -n "$w" ] || return 1
    geom "$w" || return 1
    local dx=$2 dy=$3
    [ "$dx" -lt 0 ] && dx=$((WIDTH + dx))
    [ "$dy" -lt 0 ] && dy=$((HEIGHT + dy))
    xdotool mousemove $((X + dx)) $((Y + dy)) && sleep 0.1
}
click_in() { point "$@" && xdotool click 1; }
type_into() {  # type_into TITLE TEXT: into the focused control, then Return
    point "$1" 20 20 && xdotool type --delay 20 "$2" && xdotool key Return
}
shot_of() {  # shot_of TITLE NAME: a screenshot of that window alone
    local w; w=$(window_of "$1"); [ -n "$w" ] && import -window "$w" "$ART/$2.png" 2>/dev/null
}

# ---- what message boxes said: with Qt's accessibility on and its cache logged, app.log gets
# a line for the label of every box, named by its text (quoted as QDebug does: \r\n, \").
MESSAGE_TITLE="Stormbell Alerts"
log_message_texts() {  # before start_app
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_LOGGING_RULES="qt.accessibility.cache=true"
}
# accessible_count OBJECT TEXT: how many accessible objects so far had a name starting with
# TEXT; OBJECT is their object name, "" for any.
accessible_count() {
    grep -F -- "${1:+name = \"$1\"}" "$SESSION_DIR/app.log" | grep -cF -- "name=\"$2"
}
accessible_named() { [ "$(accessible_count "$@")" -ge 1 ]; }
messages_saying() { accessible_count qt_msgbox_label "$1"; }  # boxes whose text starts so

# ---- what a screen reader reads: an AT-SPI bus, and the cache's log naming the objects
start_accessibility() {  # before start_app
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$SESSION_DIR/atspi.log" 2>&1 &
    log_message_texts
    wait_for 10 bus_name_owned org.a11y.Bus
}
# accessible_tree OBJECT [DEPTH]: the names under the object of that object name, as
# accessible-tree.py prints them; DEPTH 1 unless told.
accessible_tree() {
    local id address
    id=$(grep -F "name = \"$1\")" "$SESSION_DIR/app.log" | sed -n 's/.*insert - id: \([0-9]*\) .*/\1/p' |
        tail -1)
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    [ -n "$id" ] && /usr/bin/python3 "$HARNESS_DIR/accessible-tree.py" "$address" "$id" "${2:-1}"
}

# ---- Options and the station search
OPTIONS_TITLE="Options - Stormbell Alerts"
SEARCH_TITLE="Station Search - Stormbell Alerts"
CHOOSE_TITLE="Choose Location - Stormbell Alerts"
STATION_FILE=$USER_FILES/CityCode.cmb
# Places inside a dialog, from its top-left or (buttons, laid out to the right) bottom-right.
STATIONS_TAB=(119 24)
OPTIONS_APPLY=(-138 -23)
SEARCH_OK=(-137 -23)
# The map page's own background: tiles never load here, so it fills the whole map.
MAP_BACKGROUND=DFE8EF
SELECTED_ROW=308CC6
MAP_X=0 MAP_Y=0 MAP_W=0 MAP_H=0
map_box() {  # sets MAP_X MAP_Y MAP_W MAP_H (window coordinates) from the map's background
    shot_of "$SEARCH_TITLE" .map-probe || return 1
    local box
    box=$(/usr/bin/convert "$ART/.map-probe.png" -fill black +opaque "#$MAP_BACKGROUND" \
        -format '%@' info: 2>/dev/null) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    MAP_W=${BASH_REMATCH[1]} MAP_H=${BASH_REMATCH[2]}
    MAP_X=${BASH_REMATCH[3]} MAP_Y=${BASH_REMATCH[4]}
    [ "$MAP_W" -ge 200 ] && [ "$MAP_H" -ge 100 ]
}
map_pixels() {  # a digest of the map's pixels now
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" -crop "${MAP_W}x${MAP_H}+${MAP_X}+${MAP_Y}" \
            +repage -depth 8 rgb:- | md5sum
}
map_centre_colour() {
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" \
            -crop "1x1+$((MAP_X + MAP_W / 2))+$((MAP_Y + MAP_H / 2))" -format '%[hex:p{0,0}]' info:
}
# The map is drawn, a marker sits in its middle and nothing moves any more.
map_settled() {
    map_box || return 1
    [ "$(map_centre_colour)" != "$MAP_BACKGROUND" ] || return 1
    local before; before=$(map_pixels); sleep 0.3
    [ "$before" = "$(map_pixels)" ]
}
selected_row_top() {  # the top of the list's highlighted row, in window coordinates
    shot_of "$SEARCH_TITLE" .map-probe &&
        /usr/bin/convert "$ART/.map-probe.png" -fill black +opaque "#$SELECTED_ROW" \
            -format '%@' info: 2>/dev/null | sed -n 's/^[0-9]*x[0-9]*+[0-9]*+\([0-9]*\)$/\1/p'
}
row_in_list() { [ "${1:-0}" -gt $((MAP_Y + MAP_H)) ]; }
selection_below() { [ "$(selected_row_top)" -gt "$1" ]; }
selection_at() { [ "$(selected_row_top)" -eq "$1" ]; }

# ---- what the user saw and heard
opened() { cat "$OPENED"; }
opened_count() { grep -c . "$OPENED"; }
opened_has() { grep -qF -- "$1" "$OPENED"; }
notifications() {  # "appname|summary|body" per notification so far
    dunstctl close-all; sleep 0.2
    dunstctl history | /usr/bin/python3 -c '
import json, sys
for n in json.load(sys.stdin)["data"][0]:
    print("%s|%s|%s" % (n["appname"]["data"], n["summary"]["data"], n["body"]["data"].replace("\n", " ")))'
}
# use_private_bus [SERVICE-DIR]: from now on a session bus of the test's own, which starts
# only the services of SERVICE-DIR on demand (none unless told); the system's own service
# files (notification servers installed on the machine) do not count on it.
use_private_bus() {
    local conf=$SESSION_DIR/private-bus.conf socket=$SESSION_DIR/private-bus
    {
        echo '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
        echo ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">'
        echo "<busconfig><type>session</type><listen>unix:path=$socket</listen>"
        [ -n "${1:-}" ] && echo "<servicedir>$1</servicedir>"
        echo '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
        echo '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>'
    } >"$conf"
    dbus-daemon --config-file="$conf" --nofork --nopidfile >>"$SESSION_DIR/private-bus.log" 2>&1 &
    PRIVATE_BUS_PID=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$socket
    wait_for 10 test -S "$socket"
}
# The texts of dunst's notifications as its Pango draws them, one a line: what a user reads.
dunst_drawn() {
    dunstctl close-all; sleep 0.2
    dunstctl history | /usr/bin/python3 -c '
import json, sys
import gi
gi.require_version("Pango", "1.0")
from gi.repository import Pango
for n in json.load(sys.stdin)["data"][0]:
    try:
        text = Pango.parse_markup(n["message"]["data"], -1, "\0")[2]
    except Exception:
        text = "<markup that does not parse>"
    print(text.replace("\n", " "))'
}
# ---- a notification server that records what it is sent, for sessions without dunst
# (desktop-session --no-notify).
NOTIFY_RECORD=$SESSION_DIR/notifications.jsonl
NOTIFY_NAME=org.freedesktop.Notifications NOTIFY_PATH=/org/freedesktop/Notifications
NOTIFY_PID=""
bus_name_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
start_notification_server() {
    /usr/bin/python3 "$HARNESS_DIR/notification-server.py" "$NOTIFY_RECORD" \
        >>"$SESSION_DIR/notification-server.log" 2>&1 &
    NOTIFY_PID=$!
    wait_for 10 bus_name_owned "$NOTIFY_NAME"
}
stop_notification_server() {
    [ -n "$NOTIFY_PID" ] || return 0
    kill -TERM "$NOTIFY_PID" 2>/dev/null; wait "$NOTIFY_PID" 2>/dev/null; NOTIFY_PID=""
    wait_for 5 not bus_name_owned "$NOTIFY_NAME"
}
notify_count() { grep -c . "$NOTIFY_RECORD" 2>/dev/null; }
closed_ids() { cat "$NOTIFY_RECORD.closed" 2>/dev/null; }  # the ids CloseNotification got
notified() { [ "$(notify_count)" -ge "${1:-1}" ]; }
notify_field() {  # notify_field N FIELD[.KEY]: of the Nth Notify call (1 = the first), as JSON
    /usr/bin/python3 -c '
import json, sys
call = json.loads(open(sys.argv[1], encoding="utf-8").read().splitlines()[int(sys.argv[2]) - 1])
for key in sys.argv[3].split("."):
    call = call.get(key) if isinstance(call, dict) else None
print(call if isinstance(call, str) else json.dumps(call, ensure_ascii=False))' \
        "$NOTIFY_RECORD" "$1" "$2"
}
invoke_action() {  # invoke_action ID KEY: what the server does when the user clicks
    dbus-send --session --type=method_call --dest="$NOTIFY_NAME" "$NOTIFY_PATH" \
        "$NOTIFY_NAME.Testing.InvokeAction" "uint32:$1" "string:$2"
}
# dunst in place of the recording server, to see a notification drawn; critical ones stay.
start_dunst() {
    printf '%s\n' '[global]' ' monitor = 0' ' follow = none' ' origin = top-right' ' offset = 10x50' \
        ' width = 380' ' font = DejaVu Sans 9' ' padding = 10' ' horizontal_padding = 10' \
        ' frame_width = 1' ' show_indicators = no' >"$SESSION_DIR/shown-dunstrc"
    dunst -config "$SESSION_DIR/shown-dunstrc" >>"$SESSION_DIR/dunst.log" 2>&1 &
    NOTIFY_PID=$!
    wait_for 10 bus_name_owned "$NOTIFY_NAME"
}
dunst_window() { xdotool search --onlyvisible --classname '^Dunst$' 2>/dev/null | head -1; }
dunst_shown() { [ -n "$(dunst_window)" ]; }

rec_start() {  # rec_start NAME : the null sink, raw s16le 44.1 kHz stereo
    parec --device="$SESSION_NULL_MONITOR" --format=s16le --rate=44100 --channels=2 --raw \
        --latency-msec=20 >"$ART/$1.raw" 2>/dev/null &
    REC_PID=$!; sleep 0.3
}
rec_stop() { kill -INT "$REC_PID" 2>/dev/null; wait "$REC_PID" 2>/dev/null; }
audible_seconds() {  # audible_seconds FILE [sox input options]: left channel between silences
    local bytes
    bytes=$(sox "${@:2}" "$1" -t raw -e signed -b 16 -c 1 -r 44100 - remix 1 \
        silence 1 0.01 1% reverse silence 1 0.01 1% reverse 2>/dev/null | wc -c)
    awk -v b="$bytes" 'BEGIN { printf "%.3f", b / 2 / 44100 }'
}
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# ---- StatusNotifierItem trays: Debian's watcher and gtk-sni-tray as the host
sni() { /usr/bin/python3 "$HARNESS_DIR/sni.py" "$@"; }  # sni items|menu|click LABEL|activate [N]
sni_registered() { [ -n "$(sni items 2>/dev/null)" ]; }
sni_menu_has() { sni menu 2>/dev/null | sed 's/^ *//' | grep -qxF -- "$1"; }
start_sni_watcher() {
    status-notifier-watcher >>"$SESSION_DIR/sni-watcher.log" 2>&1 &
    SNI_WATCHER_PID=$!
    wait_for 10 bus_name_owned org.kde.StatusNotifierWatcher
}
start_sni_host() {  # the host registers with the watcher once it runs
    gtk-sni-tray-standalone >>"$SESSION_DIR/sni-host.log" 2>&1 &
    SNI_HOST_PID=$!
}
# trayer as the session starts it, for a test that brings the XEmbed tray in late
start_trayer() {
    trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
        --SetPartialStrut true --transparent false --expand true >>"$SESSION_DIR/trayer.log" 2>&1 &
    TRAYER_PID=$!
    wait_for 10 tray_panel_shown
}
tray_panel_shown() { [ -n "$(tray_panel)" ]; }

# ---- the program
APP_PID=""
start_app() {  # start_app [args]: in the background, its output in app.log
    "$APP" "$@" >>"$SESSION_DIR/app.log" 2>&1 &
    APP_PID=$!
}
app_running() { [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; }
app_ended() { ! app_running; }
exited_with() {  # exited_with CODE SECONDS
    wait_for "$2" app_ended || return 1
    wait "$APP_PID"; local rc=$?; APP_PID=""
    [ "$rc" -eq "$1" ]
}
stop_app() { [ -n "$APP_PID" ] || return 0; kill -TERM "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null; APP_PID=""; }
# The first-run question: a dialog of ours that is neither the icon nor a menu.
question_shown() { popup_shown; }
answer_no() {  # Escape is the No of a Yes/No box; keys go to the window under the pointer
    local w; w=$(popups | head -1); geom "$w"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 10)); sleep 0.1; xdotool key Escape
}
