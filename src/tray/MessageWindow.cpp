/*
 * Sends each message to the procedure installed at that moment. Code that installs its own
 * procedure gets the old one back from SetWindowProc, can keep it as a property through
 * ProcToValue, and can pass messages on to it with ValueToProc and CallWindowProc.
 */
#include "tray/MessageWindow.h"

namespace sb {

MessageWindow::MessageWindow(Program& program, WindowProc baseProc, void* owner)
    : program_(program), owner_(owner), proc_(baseProc) {}

WindowProc MessageWindow::SetWindowProc(WindowProc proc) {
    WindowProc previous = proc_;
    proc_ = proc;
    return previous;
}

qintptr MessageWindow::Send(quint32 message, qintptr wParam, qintptr lParam) {
    return CallWindowProc(proc_, *this, message, wParam, lParam);
}

void MessageWindow::SetProp(const QString& name, quintptr value) { props_.insert(name, value); }

quintptr MessageWindow::GetProp(const QString& name) const { return props_.value(name, 0); }

void MessageWindow::RemoveProp(const QString& name) { props_.remove(name); }

quint32 MessageWindow::RegisterMessage(const QString& name) {
    const auto found = registered_.constFind(name);
    if (found != registered_.constEnd()) return *found;
    // Names are never removed, so the table's size gives the next free number: 0xC000 for the
    // first name, 0xC001 for the second.
    const quint32 number = msg::kFirstRegistered + static_cast<quint32>(registered_.size());
    registered_.insert(name, number);
    return number;
}

qintptr CallWindowProc(WindowProc proc, MessageWindow& window, quint32 message, qintptr wParam,
                       qintptr lParam) {
    return proc ? proc(window, message, wParam, lParam) : 0;
}

quintptr ProcToValue(WindowProc proc) { return reinterpret_cast<quintptr>(proc); }

WindowProc ValueToProc(quintptr value) { return reinterpret_cast<WindowProc>(value); }

}  // namespace sb
