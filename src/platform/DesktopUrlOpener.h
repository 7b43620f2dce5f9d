#pragma once
#include "platform/UrlOpener.h"

namespace sb::platform {

// Opens web and mailto: addresses with the desktop's default handler.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool Open(const QString& address) override;
};

}  // namespace sb::platform
