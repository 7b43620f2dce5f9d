#pragma once
#include <QRect>

class QWidget;

namespace sb::platform {

// Where a window of the given frame size goes on a screen's available area: centred, and
// kept inside it (top-left aligned when it is larger than the area).
QRect CentredWithin(const QRect& area, const QSize& frame);

// From now on, every time the window shows without a visible owner, centres it on the
// screen under the pointer (the primary screen when the pointer is on none). A window
// over a visible owner is centred over that owner, as Qt does. The hidden tray window
// counts as no owner: centring on it put dialogs in a corner of the screen. Either way
// the window is first made no larger than the available area of the screen it opens on;
// its contents scroll or wrap to fit.
void PlaceOnPointerScreen(QWidget& window);

// The same placement at once, for a window that settles its size only in its own show
// event (a message box) and so is placed after it.
void PlaceNow(QWidget& window);

}  // namespace sb::platform
