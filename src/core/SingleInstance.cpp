#include "core/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace sb {
namespace {

std::unique_ptr<QLockFile> MakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    // Only a dead owner makes a lock stale: a long-running instance must keep its lock.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

SingleInstance::SingleInstance(const QString& folder) : folder_(folder) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool SingleInstance::IsAnotherInstanceRunning() {
    if (instance_) return false;
    QDir().mkpath(folder_);
    auto lock = MakeLock(folder_ + "/StormbellAlerts-instance.lock");
    if (lock->tryLock(0)) {
        instance_ = std::move(lock);
        return false;
    }
    // A lock that cannot even be made (no such folder, no rights) is no other instance.
    return lock->error() == QLockFile::LockFailedError;
}

bool SingleInstance::ownsInstance() const { return instance_ != nullptr; }

void SingleInstance::CreateMutex() {
    if (mutex_) return;
    QDir().mkpath(folder_);
    auto lock = MakeLock(folder_ + "/StormbellAlerts.lock");
    if (lock->tryLock(0)) mutex_ = std::move(lock);
}

bool SingleInstance::holdsMutex() const { return mutex_ != nullptr; }

void SingleInstance::CloseMutex() { mutex_.reset(); }

void SingleInstance::ReleaseInstance() { instance_.reset(); }

}  // namespace sb
