#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace sb::test {

// Points HOME, the XDG folders and TMPDIR into a fresh folder and pins the locale.
// Called by the test mains before Qt starts; the folder goes when the process ends.
void IsolateProcess();
QString IsolatedRoot();

// Sets (or unsets) one environment variable for a scope and restores it afterwards.
class EnvGuard {
public:
    EnvGuard(const char* name, const std::optional<QByteArray>& value);
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    QByteArray name_;
    std::optional<QByteArray> previous_;
};

// No proxy of the machine's may stand between dl and a local feedsim.
class NoProxyEnvironment {
    EnvGuard http_{"http_proxy", std::nullopt};
    EnvGuard https_{"https_proxy", std::nullopt};
    EnvGuard all_{"ALL_PROXY", std::nullopt};
    EnvGuard allLower_{"all_proxy", std::nullopt};
};

// The build's program folder (SB_PROGRAM_DIR) and the source tree (SB_SOURCE_DIR).
QString ProgramDir();
QString SourceDir();
QString FixturePath(const QString& relative);  // below tests/fixtures

}  // namespace sb::test
