#pragma once
#include <QtGlobal>

namespace sb {

class MessageWindow;

// A window procedure: handles one message and returns its result. Procedures replace one
// another on a window and pass messages down the chain with CallWindowProc.
using WindowProc = qintptr (*)(MessageWindow& window, quint32 message, qintptr wParam,
                               qintptr lParam);

}  // namespace sb
