#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace sb::platform {

bool DesktopUrlOpener::Open(const QString& address) {
    // Tolerant parsing encodes what a typed or configured address may hold raw (a blank);
    // the result is handed on as one encoded URL, never through a shell.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace sb::platform
