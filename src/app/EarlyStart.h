#pragma once
#include <QStringList>
#include <memory>

#include "core/SingleInstance.h"
#include "core/Startup.h"

class QThread;

namespace sb::app {

// startup::CheckStart on a thread of its own, begun before the QApplication: the instance
// lock and the storage probe each wait for a sync to disk, and that wait then overlaps the
// connection to the display instead of delaying the icon. Main waits for it before its
// first step, so a second copy still never shows an icon or writes a setting.
class EarlyStart {
public:
    // arguments: the command line after the program's name, as main() reads it.
    explicit EarlyStart(const QStringList& arguments);
    ~EarlyStart();  // waits for the thread
    EarlyStart(const EarlyStart&) = delete;
    EarlyStart& operator=(const EarlyStart&) = delete;

    SingleInstance& instance() { return instance_; }
    // Waits for the checks and hands them over; once.
    startup::StartChecks Await();

private:
    SingleInstance instance_;
    startup::StartChecks checks_;
    std::unique_ptr<QThread> thread_;
};

}  // namespace sb::app
