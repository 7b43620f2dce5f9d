#pragma once
#include <QHash>
#include <QString>
#include <QtGlobal>

#include "program/WindowProc.h"

namespace sb {

struct Program;

namespace msg {
inline constexpr quint32 kClose = 16;
inline constexpr quint32 kCommand = 273;       // wParam: the menu item's id
inline constexpr quint32 kTrayCallback = 512;  // lParam: the mouse message code
inline constexpr qintptr kLeftButtonDown = 513;
inline constexpr qintptr kLeftButtonUp = 514;
inline constexpr qintptr kLeftButtonDoubleClick = 515;
inline constexpr qintptr kRightButtonDown = 516;
inline constexpr quint32 kFirstRegistered = 0xC000;
}  // namespace msg

// The hidden tray window's message side: a replaceable procedure, named properties and
// registered message numbers. Plain C++ so the chain can be tested without a display.
class MessageWindow {
public:
    MessageWindow(Program& program, WindowProc baseProc, void* owner);

    Program& program() const { return program_; }
    void* owner() const { return owner_; }

    WindowProc GetWindowProc() const { return proc_; }
    // Installs proc and returns the procedure it replaced.
    WindowProc SetWindowProc(WindowProc proc);
    qintptr Send(quint32 message, qintptr wParam = 0, qintptr lParam = 0);

    void SetProp(const QString& name, quintptr value);
    quintptr GetProp(const QString& name) const;  // 0 when absent
    void RemoveProp(const QString& name);
    bool HasProp(const QString& name) const { return props_.contains(name); }

    // The same name always gives the same number, at or above msg::kFirstRegistered.
    quint32 RegisterMessage(const QString& name);

private:
    Program& program_;
    void* owner_;
    WindowProc proc_;
    QHash<QString, quintptr> props_;
    QHash<QString, quint32> registered_;
};

qintptr CallWindowProc(WindowProc proc, MessageWindow& window, quint32 message, qintptr wParam,
                       qintptr lParam);

// Procedures kept in window properties travel as integers, as on the platform.
quintptr ProcToValue(WindowProc proc);
WindowProc ValueToProc(quintptr value);

}  // namespace sb
