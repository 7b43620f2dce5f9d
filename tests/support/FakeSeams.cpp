/*
 * Stands in for the desktop in tests: prompts, tray and secret store answer from memory and record
 * what they were asked. A test queues answers beforehand, and each call takes the front one or
 * falls back to a fixed default. Secret requests can also be held back until AnswerPending, which
 * imitates a slow store. TestProgram wires these and the other fakes into a Program with a folder
 * of its own.
 */
#include "support/FakeSeams.h"

#include <QDir>
#include <QUuid>

#include "support/TestEnvironment.h"

namespace sb::test {

PromptAnswer FakePrompts::MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                                     bool) {
    shown.append({text, buttons, icon});
    if (!answers.empty()) {
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With nothing queued, a question is declined, so a test must ask for a Yes explicitly.
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::No;
}

std::optional<QString> FakePrompts::InputBox(const QString& prompt, const QString&,
                                             const QString&) {
    inputPrompts << prompt;
    if (inputs.empty()) return std::nullopt;
    // A queued nullopt is a cancelled box, just like an empty queue.
    auto input = inputs.front();
    inputs.pop_front();
    return input;
}

std::optional<QString> FakePrompts::OpenFile(const OpenFileQuestion& question, QWidget*) {
    fileQuestions << question;
    if (files.empty()) return std::nullopt;
    std::optional<QString> path = std::move(files.front());
    files.pop_front();
    return path;
}

bool FakeTrayBackend::Notify(TrayOperation operation, const TrayIconView& view) {
    calls.append({operation, view});
    if (operation == TrayOperation::Add) iconPresent = true;
    if (operation == TrayOperation::Delete) iconPresent = false;
    // Changing an icon that was never added fails, while a delete succeeds even without one.
    return iconPresent || operation == TrayOperation::Delete;
}

void FakeSecretStore::Answer(std::function<SecretAnswer()> answer, Done done) {
    // The store is looked at when the reply runs, not when it is asked for, so a held-back Read
    // sees later writes and failures.
    auto reply = [answer = std::move(answer), done = std::move(done)] { done(answer()); };
    if (answerLater)
        pending_ << std::move(reply);
    else
        reply();
}

void FakeSecretStore::AnswerPending() {
    // The queue is emptied before the first reply runs. A request made inside a callback thus
    // joins the new queue and waits for the next call.
    for (const auto& reply : std::exchange(pending_, {})) reply();
}

void FakeSecretStore::Read(const QString& key, Done done) {
    Answer(
        [this, key]() -> SecretAnswer {
            // readFailing affects reads alone; writes and deletes still work.
            if (failing || readFailing) return failure;
            if (!secrets.contains(key)) return {SecretOutcome::NotFound, {}, {}};
            return {SecretOutcome::Found, secrets.value(key), {}};
        },
        std::move(done));
}

void FakeSecretStore::Write(const QString& key, const QString& secret, Done done) {
    Answer(
        [this, key, secret]() -> SecretAnswer {
            if (failing) return failure;
            secrets.insert(key, secret);
            return {SecretOutcome::Found, {}, {}};
        },
        std::move(done));
}

void FakeSecretStore::Delete(const QString& key, Done done) {
    Answer(
        [this, key]() -> SecretAnswer {
            if (failing) return failure;
            if (secrets.remove(key) == 0) return {SecretOutcome::NotFound, {}, {}};
            return {SecretOutcome::Found, {}, {}};
        },
        std::move(done));
}

TestProgram::TestProgram() {
    // The random part keeps programs under the same root from sharing files.
    programFolder_ = IsolatedRoot() + "/program-" + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(programFolder_);
    program.programFolder = programFolder_;
    program.addresses = AddressSettings::FromBuildAndEnvironment();
    program.seams = {&prompts,   &urls,    &sound,   &tray,         &clock,
                     &autostart, &network, &secrets, &systemEvents, &speech};
    // Catches a fake left out of the positional list above before any test runs with it.
    if (!SeamsComplete(program.seams)) qFatal("a fake seam is not set");
}

}  // namespace sb::test
