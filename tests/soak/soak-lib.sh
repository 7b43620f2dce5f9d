# Shared by the soaks: an isolated user, a private program folder, feedsim, settings.
# Expects $root, $build and $work to be set by the caller.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
random_ms() { echo $(( RANDOM % $1 )); }
sleep_ms() { sleep "$(printf '%d.%03d' $(( $1 / 1000 )) $(( $1 % 1000 )))"; }

export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 USER=soak
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp SB_DOWNLOAD_TIMEOUT_SECONDS=${SB_DOWNLOAD_TIMEOUT_SECONDS:-5}
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"

feed_pid=""
start_feed() {  # start_feed [feedsim options]
    [ -n "$feed_pid" ] && { kill "$feed_pid" 2>/dev/null; wait "$feed_pid" 2>/dev/null; }
    : >"$work/port"
    "$build/bin/feedsim" "$@" >"$work/port" 2>/dev/null &
    feed_pid=$!
    for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.02; done
    feed_url=http://127.0.0.1:$(head -1 "$work/port")
    export SB_FEED_BASE_URL=$feed_url
}
stop_feed() { [ -n "$feed_pid" ] && kill "$feed_pid" 2>/dev/null; feed_pid=""; }

# In INI mode the settings live next to the program, so it runs from a folder of its own.
program=$work/program
mkdir -p "$program"
cp "$build/bin/SBAlerts" "$build/bin/dl" "$program/"

prepare() {  # prepare ini|store CODE...: fresh settings, one station per code, a start-up pass
    local mode=$1; shift
    rm -rf "$XDG_CONFIG_HOME/Stormbell Alerts" "$XDG_DATA_HOME/StormbellAlerts" "$program"/*.ini
    mkdir -p "$XDG_CONFIG_HOME/Stormbell Alerts" "$XDG_DATA_HOME/StormbellAlerts"
    if [ "$mode" = ini ]; then
        printf '[Misc]\r\nUSEINI=x\r\nVERSION=1.0.2\r\nRUNS=5\r\n[Options]\r\nRETRIEVEALERTSONSTARTUP=True\r\n' \
            >"$program/Default.ini"
        store_file=$program/Default.ini args=(-id)
    else
        printf '[Misc]\r\nUseINI=x\r\nVersion=1.0.2\r\nRuns=5\r\n[Options]\r\nRetrieveAlertsOnStartup=True\r\n' \
            >"$XDG_CONFIG_HOME/Stormbell Alerts/settings.conf"
        store_file="$XDG_CONFIG_HOME/Stormbell Alerts/settings.conf" args=()
    fi
    : >"$XDG_DATA_HOME/StormbellAlerts/CityCode.cmb"
    local code
    for code in "$@"; do
        printf "Station %s%100s%s***%s***32.8***-96.8\r\n" "$code" "" "K$code" "$code" \
            >>"$XDG_DATA_HOME/StormbellAlerts/CityCode.cmb"
    done
}

check() {  # check MODE ALLOWED_COUNTS WHAT
    "$build/tests/soak_check" "$1" "$store_file" "$XDG_DATA_HOME/StormbellAlerts" "$2" \
        2>"$work/why" || fail "$3: $(cat "$work/why")"
}
