#pragma once
#include <QString>

namespace sb {

// What the secret service answered: the entry is there, is not there, or nothing usable
// answered (no service, refused, no answer in time).
enum class SecretOutcome { Found, NotFound, Failed };

struct SecretRead {
    SecretOutcome outcome = SecretOutcome::Failed;
    QString secret;  // only with Found
};

// Secrets kept outside the settings store, by key; tests answer through a fake.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual SecretRead Read(const QString& key) = 0;
    // True once the service holds the secret.
    virtual bool Write(const QString& key, const QString& secret) = 0;
    // Found: an entry was removed; NotFound: there was none.
    virtual SecretOutcome Delete(const QString& key) = 0;
};

// A desktop without a secret service: every call fails, so nothing is kept anywhere.
class NoSecretService final : public SecretStore {
public:
    SecretRead Read(const QString&) override { return {}; }
    bool Write(const QString&, const QString&) override { return false; }
    SecretOutcome Delete(const QString&) override { return SecretOutcome::Failed; }
};

}  // namespace sb
