#pragma once
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>

#include "program/Program.h"

namespace sb::test {

struct PromptRecord {
    QString text;
    PromptButtons buttons;
    PromptIcon icon;
};

// Answers message boxes from a queue (No / Ok when empty) and remembers every text; the
// input box and the open-file dialog answer from queues of their own (cancel when empty).
class FakePrompts final : public UserPrompts {
public:
    PromptAnswer MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                            bool bringToForeground) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    void SetNextAnswer(PromptAnswer answer) { answers.push_back(answer); }
    std::optional<QString> OpenFile(const OpenFileQuestion& question, QWidget* owner) override;
    void SetNextInput(std::optional<QString> input) { inputs.push_back(std::move(input)); }
    // The next open-file dialog's choice; nullopt (also when none is queued) cancels it.
    void SetNextFile(std::optional<QString> path) { files.push_back(std::move(path)); }

    QList<PromptRecord> shown;
    QStringList inputPrompts;
    QList<OpenFileQuestion> fileQuestions;
    std::deque<PromptAnswer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> files;
};

// Remembers every address; with `opens` false the desktop fails to open them.
class FakeUrlOpener final : public UrlOpener {
public:
    bool Open(const QString& address) override {
        opened << address;
        return opens;
    }
    QStringList opened;
    bool opens = true;
};

class FakeSoundPlayer final : public SoundPlayer {
public:
    void Play(const QString& path) override { played << path; }
    void Stop() override { ++stops; }
    bool Failed() const override { return failed; }
    QStringList played;
    int stops = 0;
    bool failed = false;
};

// Remembers what it was asked to read and in which language; with `available` false there
// is no engine and nothing is read.
class FakeSpeechPlayer final : public SpeechPlayer {
public:
    bool Available() override {
        ++availabilityQuestions;
        return available;
    }
    void Say(const QString& text, const QLocale& language) override {
        if (!available) return;
        said << text;
        languages << language;
    }
    void Close() override { ++closes; }
    QStringList said;
    QList<QLocale> languages;  // one for each of said
    int availabilityQuestions = 0;
    int closes = 0;
    bool available = true;
};

struct TrayCall {
    TrayOperation operation;
    TrayIconView view;
};

class FakeTrayBackend final : public TrayBackend {
public:
    bool Notify(TrayOperation operation, const TrayIconView& view) override;
    void ShowBalloon(const TrayNotification& notification, const BalloonExtras& extras) override {
        balloons << notification;
        balloonExtras << extras;
    }
    void WithdrawBalloon(const QString& alertId) override { withdrawn << alertId; }
    QList<TrayCall> calls;
    QList<TrayNotification> balloons;
    QList<BalloonExtras> balloonExtras;  // one for each of balloons
    QStringList withdrawn;
    bool iconPresent = false;
};

class FakeClock final : public Clock {
public:
    QDateTime Now() const override { return now; }
    QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(15, 4, 5));
};

class FakeAutostart final : public Autostart {
public:
    QString Command() override { return command; }
    bool Enable(const QString& entryCommand) override {
        command = entryCommand;
        return true;
    }
    bool Disable() override {
        command.clear();
        return true;
    }
    QString command;  // empty: no entry
};

class FakeNetwork final : public NetworkMonitor {
public:
    bool Reachable() override { return reachable; }
    bool reachable = true;
};

// Keeps secrets in memory; with `failing` every call answers `failure` (by default as
// without a secret service). With `answerLater` the calls wait, as for a keyring that asks
// the user first, until AnswerPending; the state at that moment decides the answers.
class FakeSecretStore final : public SecretStore {
public:
    void Read(const QString& key, Done done) override;
    void Write(const QString& key, const QString& secret, Done done) override;
    void Delete(const QString& key, Done done) override;
    void AnswerPending();  // in the order they were asked
    qsizetype PendingCount() const { return pending_.size(); }
    QMap<QString, QString> secrets;
    bool failing = false;
    bool readFailing = false;  // only reads fail, as when a read times out
    bool answerLater = false;
    SecretAnswer failure{SecretOutcome::NoService, {}, {}};

private:
    void Answer(std::function<SecretAnswer()> answer, Done done);
    QList<std::function<void()>> pending_;
};

// Reports a wake or a reconnect when the test says so.
class FakeSystemEvents final : public SystemEvents {
public:
    void SetListener(SystemEventsListener* newListener) override { listener = newListener; }
    void Wake() {
        if (listener) listener->OnWokeFromSleep();
    }
    void NetworkUp() {
        if (listener) listener->OnNetworkUp();
    }
    SystemEventsListener* listener = nullptr;
};

// A Program with fakes in every seam, its program folder in a fresh temporary folder.
class TestProgram {
public:
    TestProgram();
    Program program;
    FakePrompts prompts;
    FakeUrlOpener urls;
    FakeSoundPlayer sound;
    FakeTrayBackend tray;
    FakeClock clock;
    FakeAutostart autostart;
    FakeNetwork network;
    FakeSecretStore secrets;
    FakeSystemEvents systemEvents;
    FakeSpeechPlayer speech;

private:
    QString programFolder_;
};

}  // namespace sb::test
