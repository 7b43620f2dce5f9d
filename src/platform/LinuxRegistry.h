#pragma once
#include "platform/RegistryBackend.h"

namespace sb::platform {

// The registry values the program uses, on a freedesktop system: the double-click time
// from the style hints, the log-on run entry as an XDG autostart file.
class LinuxRegistry final : public RegistryBackend {
public:
    QString Read(const QString& root, const QString& path, const QString& name) override;
    bool Write(const QString& root, const QString& path, const QString& name,
               const QString& data) override;
    bool Remove(const QString& root, const QString& path, const QString& name) override;

    static QString AutostartFilePath();
};

// Exec quoting of the desktop entry format, so a folder with blanks stays one argument.
QString QuoteDesktopExec(const QString& program);
QString UnquoteDesktopExec(const QString& exec);

}  // namespace sb::platform
