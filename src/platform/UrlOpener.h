#pragma once
#include <QString>

namespace sb {

// The shell's "Open" action for web and mailto: addresses.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const QString& address) = 0;
};

}  // namespace sb
