#!/bin/sh
# Runs one command inside a private D-Bus session whose secret service is a freshly
# unlocked gnome-keyring with its own throw-away home. The keyring ends with the bus.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/sbkeyring.XXXXXX")
trap 'rm -rf "$home"' EXIT INT TERM
export HOME="$home"
export XDG_RUNTIME_DIR="$home/runtime" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- sh -c '
    printf %s "keyring-for-tests" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    "$@"
' run-with-keyring "$@"
