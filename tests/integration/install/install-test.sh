#!/bin/bash
# install-test.sh BUILD_DIR: `cmake --install` into a temporary prefix, then check
# the program folder, the launcher, the desktop entry, the hicolor icon and the
# AppStream metainfo, and run the freedesktop validators on them.
set -u
build_dir=$1
app_id=example.brightfold.StormbellAlerts
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_file() { [ -f "$1" ] || fail "missing file ${1#"$prefix"/}"; }
expect_executable() { [ -x "$1" ] && [ -f "$1" ] || fail "missing program ${1#"$prefix"/}"; }

# Width and height of a PNG, from its IHDR chunk.
png_size() {
    local header
    header=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${header:0:8}))x$((16#${header:8:8}))"
}

work=$(mktemp -d "${TMPDIR:-/tmp}/install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install failed"
    exit 1
fi

program_dir=$prefix/lib/stormbell-alerts
expect_executable "$program_dir/SBAlerts"
expect_executable "$program_dir/dl"
expect_file "$program_dir/USPlaces.dat"
[ -d "$program_dir/HTML" ] || fail "missing folder lib/stormbell-alerts/HTML"
for sound in Beep Bell Chime Siren; do
    expect_file "$program_dir/Sounds/$sound.wav"
done

launcher=$prefix/bin/stormbell-alerts
if [ "$(readlink -f "$launcher")" != "$(readlink -f "$program_dir/SBAlerts")" ]; then
    fail "bin/stormbell-alerts does not lead to the installed SBAlerts"
fi
# The link must stay valid when the whole prefix moves (packaging, DESTDIR).
mv "$prefix" "$work/moved"
[ -x "$work/moved/bin/stormbell-alerts" ] || fail "the launcher breaks when the prefix moves"
mv "$work/moved" "$prefix"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
expect_file "$desktop"
expect_file "$metainfo"
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the hicolor icon"
    exec_word=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$prefix/bin/$exec_word" ] || fail "Exec=$exec_word is not the installed launcher"
fi
if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch the installed desktop entry"
fi

hicolor=$prefix/share/icons/hicolor
expect_file "$hicolor/scalable/apps/$app_id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$hicolor/${size}x$size/apps/$app_id.png
    expect_file "$png"
    if [ -f "$png" ] && [ "$(png_size "$png")" != "${size}x$size" ]; then
        fail "$png is $(png_size "$png"), not ${size}x$size"
    fi
done

doc=$prefix/share/doc/stormbell-alerts
expect_file "$doc/LICENSE"
expect_file "$doc/THIRD-PARTY.md"
grep -q "GNU GENERAL PUBLIC LICENSE" "$doc/LICENSE" 2>/dev/null || fail "LICENSE is not the GPL"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo does not name the project's licence"
man_page=$prefix/share/man/man1/stormbell-alerts.1.gz
expect_file "$man_page"
if [ -f "$man_page" ] && command -v groff >/dev/null; then
    warnings=$(zcat "$man_page" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the man page has groff warnings: $warnings"
fi
"$launcher" --version | grep -q "^Stormbell Alerts " || fail "the installed launcher does not answer --version"

if [ "$failures" -ne 0 ]; then
    echo "$failures install check(s) failed"
    exit 1
fi
echo "install checks passed"
