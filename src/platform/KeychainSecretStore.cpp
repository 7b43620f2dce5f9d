/*
 * Reads, writes and deletes secrets by running QtKeychain's asynchronous jobs as blocking calls.
 * Each public method creates a job, RunJob waits for it in a local event loop, and OutcomeOf
 * reduces the job's error to a SecretOutcome.
 */
#include "platform/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>

namespace sb::platform {
namespace {

// A secret service that has not answered by then is treated as missing.
constexpr int kAnswerLimitMs = 5000;

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString secret;
};

// Runs one job to its end without spinning; the job deletes itself when it finishes,
// also when it answers after the limit.
JobOutcome RunJob(QKeychain::Job* job, const QString& key) {
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    // The loop is the connection's context object, so after a timeout its destruction also cuts
    // the connection, and a late answer cannot reach the dead loop.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* j) {
        outcome->finished = true;
        outcome->error = j->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            outcome->secret = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kAnswerLimitMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    // A quit() before exec() has no effect, so a job that is already finished must skip the loop
    // or the caller would wait the full 5000 ms. User input is held back meanwhile, so no click
    // can start other work during the wait.
    if (!outcome->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *outcome;
}

SecretOutcome OutcomeOf(const JobOutcome& job) {
    if (!job.finished) return SecretOutcome::Failed;
    if (job.error == QKeychain::NoError) return SecretOutcome::Found;
    if (job.error == QKeychain::EntryNotFound) return SecretOutcome::NotFound;
    return SecretOutcome::Failed;
}

}  // namespace

SecretRead KeychainSecretStore::Read(const QString& key) {
    const JobOutcome job = RunJob(new QKeychain::ReadPasswordJob(service_), key);
    const SecretOutcome outcome = OutcomeOf(job);
    return {outcome, outcome == SecretOutcome::Found ? job.secret : QString()};
}

bool KeychainSecretStore::Write(const QString& key, const QString& secret) {
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(secret);
    // OutcomeOf gives Found for any job without an error, so here it means that the write
    // succeeded.
    return OutcomeOf(RunJob(job, key)) == SecretOutcome::Found;
}

SecretOutcome KeychainSecretStore::Delete(const QString& key) {
    return OutcomeOf(RunJob(new QKeychain::DeletePasswordJob(service_), key));
}

}  // namespace sb::platform
