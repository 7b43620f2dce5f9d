#pragma once
#include "platform/Autostart.h"

namespace sb::platform {

// The autostart entry as an XDG autostart desktop file in the user's configuration.
class XdgAutostart final : public Autostart {
public:
    QString Command() override;
    bool Enable(const QString& command) override;
    bool Disable() override;

    static QString FilePath();
};

// Exec quoting of the desktop entry format, so a folder with blanks stays one argument.
QString QuoteDesktopExec(const QString& program);
QString UnquoteDesktopExec(const QString& exec);

}  // namespace sb::platform
