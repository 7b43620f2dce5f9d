#pragma once
#include <QString>
#include <memory>

class QLockFile;

namespace sb {

// One running copy per user: a lock file in the user's runtime folder. The lock of a
// process that died is taken over, so a crash never blocks the next start. A second lock
// file plays the named "StormbellAlerts" marker, which only says that the program runs.
class SingleInstance {
public:
    explicit SingleInstance(const QString& folder = DefaultFolder());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the instance lock; true when a live process of this user holds it already.
    bool IsAnotherInstanceRunning();
    bool ownsInstance() const;

    // Creates the marker; when it already exists, goes on without one.
    void CreateMutex();
    bool holdsMutex() const;
    void CloseMutex();
    // Gives the instance lock up, so the next start finds no lock at all.
    void ReleaseInstance();

    static QString DefaultFolder();

private:
    QString folder_;
    std::unique_ptr<QLockFile> instance_;
    std::unique_ptr<QLockFile> mutex_;
};

}  // namespace sb
