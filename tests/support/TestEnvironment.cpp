/*
 * Gives a test process an environment of its own. IsolateProcess creates the temporary root and
 * sets the variables that lead programs into it, IsolatedRoot tells others where it is, and
 * EnvGuard changes a single variable for a scope. IsolateProcess has to run first, since
 * IsolatedRoot answers an empty string until then.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdlib>
#include <memory>

namespace sb::test {
namespace {

std::unique_ptr<QTemporaryDir>& Root() {
    static std::unique_ptr<QTemporaryDir> root;
    return root;
}

void SetPath(const char* name, const QString& path) {
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

}  // namespace

void IsolateProcess() {
    // The temporary path is read here, before TMPDIR is pointed inside the new root below.
    Root() = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/sbtest-XXXXXX");
    const QString root = Root()->path();
    SetPath("HOME", root + "/home");
    SetPath("XDG_CONFIG_HOME", root + "/home/.config");
    SetPath("XDG_DATA_HOME", root + "/home/.local/share");
    SetPath("XDG_CACHE_HOME", root + "/home/.cache");
    SetPath("XDG_STATE_HOME", root + "/home/.local/state");
    SetPath("XDG_RUNTIME_DIR", root + "/runtime");
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(root + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SetPath("TMPDIR", root + "/tmp");
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    qputenv("USER", "tester");
    // Alert windows with an area fetch map tiles: no test may reach a public tile server.
    qputenv("SB_MAP_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png");
    // A platform chosen from outside wins; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString IsolatedRoot() { return Root() ? Root()->path() : QString(); }

EnvGuard::EnvGuard(const char* name, const std::optional<QByteArray>& value) : name_(name) {
    // An unset variable leaves previous_ empty, so the destructor unsets it again rather than
    // leaving it set but empty.
    if (qEnvironmentVariableIsSet(name)) previous_ = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

EnvGuard::~EnvGuard() {
    if (previous_)
        qputenv(name_.constData(), *previous_);
    else
        qunsetenv(name_.constData());
}

QString ProgramDir() { return qEnvironmentVariable("SB_PROGRAM_DIR"); }
QString SourceDir() { return qEnvironmentVariable("SB_SOURCE_DIR"); }
QString FixturePath(const QString& relative) { return SourceDir() + "/tests/fixtures/" + relative; }

}  // namespace sb::test
