#pragma once
#include <QString>

namespace sb {

// The few platform registry values the program touches (double-click time, the
// log-on run entry), by their Windows key paths. Unknown values read as "".
class RegistryBackend {
public:
    virtual ~RegistryBackend() = default;
    virtual QString Read(const QString& root, const QString& path, const QString& name) = 0;
    virtual bool Write(const QString& root, const QString& path, const QString& name,
                       const QString& data) = 0;
    virtual bool Remove(const QString& root, const QString& path, const QString& name) = 0;
};

}  // namespace sb
