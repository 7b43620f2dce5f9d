#pragma once
#include <string>
#include <vector>

class QWidget;

// Checks a shown, active window the way a keyboard and screen-reader user meets it. The
// lists are of std::string so a failing expectation prints them.
namespace sb::test {

// No bridge and no QAccessible::setActive(true) is needed: QApplication installs the
// widgets' accessibility factory, and queryAccessibleInterface answers from it offscreen
// too. (Offscreen, setActive(true) changes nothing: isActive() stays false without a bridge.)

// Walks the window's accessible tree; every visible, focusable control whose accessible
// name is empty is listed as "objectName (ClassName)".
std::vector<std::string> UnnamedControls(QWidget& window);

// Presses Tab from the window's focus widget until the focus comes back to where it began
// (or has passed every control twice); lists the visible, enabled controls that take Tab
// focus but were never focused on the way.
std::vector<std::string> ControlsTabNeverReaches(QWidget& window);

// Both walks as test expectations, each failure naming the controls it found.
void ExpectNamedAndReachable(QWidget& window);

}  // namespace sb::test
