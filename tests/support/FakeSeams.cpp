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
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::No;
}

std::optional<QString> FakePrompts::InputBox(const QString& prompt, const QString&,
                                             const QString&) {
    inputPrompts << prompt;
    if (inputs.empty()) return std::nullopt;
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

bool FakeTrayBackend::Notify(TrayOperation operation, const TrayRecord& record) {
    calls.append({operation, record});
    if (operation == TrayOperation::Add) iconPresent = true;
    if (operation == TrayOperation::Delete) iconPresent = false;
    return iconPresent || operation == TrayOperation::Delete;
}

static QString RegistryKey(const QString& root, const QString& path, const QString& name) {
    return root + "\\" + path + "\\" + name;
}

QString FakeRegistry::Read(const QString& root, const QString& path, const QString& name) {
    return values.value(RegistryKey(root, path, name));
}

bool FakeRegistry::Write(const QString& root, const QString& path, const QString& name,
                         const QString& data) {
    values.insert(RegistryKey(root, path, name), data);
    return true;
}

bool FakeRegistry::Remove(const QString& root, const QString& path, const QString& name) {
    return values.remove(RegistryKey(root, path, name)) > 0;
}

SecretRead FakeSecretStore::Read(const QString& key) {
    if (failing || readFailing) return {};
    if (!secrets.contains(key)) return {SecretOutcome::NotFound, {}};
    return {SecretOutcome::Found, secrets.value(key)};
}

bool FakeSecretStore::Write(const QString& key, const QString& secret) {
    if (failing) return false;
    secrets.insert(key, secret);
    return true;
}

SecretOutcome FakeSecretStore::Delete(const QString& key) {
    if (failing) return SecretOutcome::Failed;
    return secrets.remove(key) > 0 ? SecretOutcome::Found : SecretOutcome::NotFound;
}

TestProgram::TestProgram() {
    programFolder_ = IsolatedRoot() + "/program-" + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(programFolder_);
    program.programFolder = programFolder_;
    program.addresses = AddressSettings::FromBuildAndEnvironment();
    program.seams = {&prompts,  &urls,    &sound,   &tray,         &clock,
                     &registry, &network, &secrets, &systemEvents, &speech};
    if (!SeamsComplete(program.seams)) qFatal("a fake seam is not set");
}

}  // namespace sb::test
