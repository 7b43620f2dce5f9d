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
SETTINGS="$XDG_CONFIG_HOME/Stormbell Alerts/settings.conf"
USER_FILES=$XDG_DATA_HOME/StormbellAlerts

ms_now() { echo $(($(date +%s%N) / 1000000)); }

check() {  # check "what" CMD... : one assertion
    local what=$1; shift
    if "$@" >/dev/null 2>&1; then PASSED=$((PASSED + 1)); echo "PASS: $what"
    else FAILED=$((FAILED + 1)); echo "FAIL: $what"; fi
}
finish() { stop_app; echo "$PASSED passed, $FAILED failed"; [ "$FAILED" -eq 0 ] && [ "$PASSED" -gt 0 ]; }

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
ITEM_RETRIEVE=1 ITEM_VIEW_WEATHER=3 ITEM_EXIT=10
icon_crop() {  # icon_crop SHOT : the docked icon's pixels as a text digest
    local w; w=$(tray_icons | head -1); geom "$w"
    /usr/bin/convert "$ART/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}
screenshot() { import -window root "$ART/$1.png"; }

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
