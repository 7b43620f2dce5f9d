#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace sb::platform {

void DesktopUrlOpener::Open(const QString& address) {
    // Strict parsing: the address is passed on as one URL and never through a shell.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) QDesktopServices::openUrl(url);
}

}  // namespace sb::platform
