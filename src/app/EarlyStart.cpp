#include "app/EarlyStart.h"

#include <QThread>

#include "settings/IniOpenSave.h"

namespace sb::app {

// Made here, the QThread ties Qt's main thread to this one before the checks make any Qt
// object on theirs.
EarlyStart::EarlyStart(const QStringList& arguments) {
    const QString userStorePath = IniOpenSave::DefaultUserStorePath();
    thread_.reset(QThread::create([this, arguments, userStorePath] {
        checks_ = startup::CheckStart(instance_, arguments, userStorePath);
    }));
    thread_->start();
}

EarlyStart::~EarlyStart() { thread_->wait(); }

startup::StartChecks EarlyStart::Await() {
    thread_->wait();
    return std::move(checks_);
}

}  // namespace sb::app
