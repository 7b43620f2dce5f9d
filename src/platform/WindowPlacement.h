#pragma once
#include <QRect>

class QWidget;

namespace sb::platform {

// Where a window of the given frame size goes on a screen's available area: centred, and
// kept inside it (top-left aligned when it is larger than the area).
QRect CentredWithin(const QRect& area, const QSize& frame);

// From now on, every time the window shows without a visible owner, centres it on the
// screen under the pointer (the primary screen when the pointer is on none). A window
// over a visible owner keeps Qt's placement over that owner. The hidden tray window
// counts as no owner: centring on it put dialogs in a corner of the screen.
void PlaceOnPointerScreen(QWidget& window);

}  // namespace sb::platform
