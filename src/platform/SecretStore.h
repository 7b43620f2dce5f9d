#pragma once
#include <QString>
#include <functional>

namespace sb {

// What the secret service answered. Found: the entry is there (for a write: it is stored);
// NotFound: there is none. The rest say why nothing usable came back.
enum class SecretOutcome {
    Found,
    NotFound,
    NoService,  // no secret service on this desktop
    Refused,    // the user dismissed its prompt, or it denied access
    NoAnswer,   // it never answered
    Failed,     // any other error; the answer's reason says which
};

struct SecretAnswer {
    SecretOutcome outcome = SecretOutcome::Failed;
    QString secret;  // only with Found, for a read
    QString reason;  // the service's own words, with Failed
};

// Secrets kept outside the settings store, by key; tests answer through a fake. A call
// never waits: the service may first have to ask the user (to unlock or create a keyring),
// so `done` runs once, when the answer arrives, possibly before the call returns. Calls
// still pending when the store goes away are never answered.
class SecretStore {
public:
    using Done = std::function<void(const SecretAnswer&)>;
    virtual ~SecretStore() = default;
    virtual void Read(const QString& key, Done done) = 0;
    virtual void Write(const QString& key, const QString& secret, Done done) = 0;
    // Found: an entry was removed; NotFound: there was none.
    virtual void Delete(const QString& key, Done done) = 0;
};

// A desktop without a secret service: every call fails, so nothing is kept anywhere.
class NoSecretService final : public SecretStore {
public:
    void Read(const QString&, Done done) override { done({SecretOutcome::NoService, {}, {}}); }
    void Write(const QString&, const QString&, Done done) override {
        done({SecretOutcome::NoService, {}, {}});
    }
    void Delete(const QString&, Done done) override { done({SecretOutcome::NoService, {}, {}}); }
};

}  // namespace sb
