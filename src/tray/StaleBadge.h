#pragma once
#include <QIcon>

namespace sb::stalebadge {

// The icon with a small grey badge in its lower right corner, at every tray size: the
// alerts it stands for are not current.
QIcon WithStaleBadge(const QIcon& icon);

}  // namespace sb::stalebadge
