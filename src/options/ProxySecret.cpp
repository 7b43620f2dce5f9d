#include "options/ProxySecret.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "options/Scramble.h"
#include "settings/IniOpenSave.h"

namespace sb::proxysecret {
namespace {

// A secret service that has not answered by then is treated as missing.
constexpr int kAnswerLimitMs = 5000;

struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString password;
};

// Runs one job to its end without spinning; the job deletes itself when it finishes,
// also when it answers after the limit.
JobOutcome RunJob(QKeychain::Job* job) {
    auto outcome = std::make_shared<JobOutcome>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* j) {
        outcome->finished = true;
        outcome->error = j->error();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j))
            outcome->password = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kAnswerLimitMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(kPasswordKey);
    job->start();
    if (!outcome->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return *outcome;
}

}  // namespace

std::optional<QString> ReadProxyPassword() {
    const JobOutcome outcome = RunJob(new QKeychain::ReadPasswordJob(kService));
    if (outcome.finished && outcome.error == QKeychain::NoError) return outcome.password;
    if (outcome.finished && outcome.error == QKeychain::EntryNotFound) return QString();
    return std::nullopt;
}

bool StoreProxyPassword(const QString& password) {
    if (password.isEmpty()) {
        const JobOutcome outcome = RunJob(new QKeychain::DeletePasswordJob(kService));
        return outcome.finished &&
               (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
    }
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(password);
    const JobOutcome outcome = RunJob(job);
    return outcome.finished && outcome.error == QKeychain::NoError;
}

void LoadProxyCredentials(Program& program) {
    const QString stored = IniOpenSave::ReadSetting(program.settings, "Options", "ProxyUsername");
    program.proxy.userName = scramble::UnscrambleText(stored).value_or(QString());
    program.proxy.password = ReadProxyPassword().value_or(QString());
}

}  // namespace sb::proxysecret
