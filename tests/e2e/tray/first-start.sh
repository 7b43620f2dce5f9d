#!/usr/bin/env bash
# A first start with no settings: the icon docks, the first-run question comes once,
# "Runs" counts the starts; "Exit" ends the program with code 0.
. "$(dirname "$0")/../harness/e2e-lib.sh"

start_app
check "the icon docks in the tray" wait_for 10 icon_docked
check "the first-run question appears" wait_for 10 question_shown
screenshot first-run-question
check "exactly one question window" test "$(popup_count)" -eq 1
answer_no
check "the question goes on No" wait_for 5 no_popup
check "Runs is 1 after the first start" test "$(setting Misc Runs)" = 1
sleep 0.5
check "the question is not asked again" no_popup

# The tooltip: hovering the icon shows it.
w=$(tray_icons | head -1); geom "$w"; xdotool mousemove $((X + 3)) $((Y + 3)); sleep 0.2
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
check "hovering the icon shows its tooltip" wait_for 5 sh -c "xdotool search --onlyvisible --classname '^$CLASS\$' | wc -l | grep -qv '^1$'"
screenshot tooltip

open_menu
screenshot menu-exit
choose $ITEM_EXIT
check "Exit ends the program with code 0" exited_with 0 10
check "Exit removes the icon" wait_for 5 not icon_docked

start_app
check "the second start docks the icon" wait_for 10 icon_docked
sleep 1.5
check "the second start asks nothing" no_popup
check "Runs is 2 after the second start" test "$(setting Misc Runs)" = 2
finish
