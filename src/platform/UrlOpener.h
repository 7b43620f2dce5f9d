#pragma once
#include <QString>

namespace sb {

// The shell's "Open" action for web and mailto: addresses.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is no URL or the desktop could not hand it on.
    virtual bool Open(const QString& address) = 0;
};

}  // namespace sb
