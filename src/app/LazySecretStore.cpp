/*
 * Passes each call on to a store that a plugin library makes on the first call. The first attempt
 * is the only one: if it fails, later calls go to noService_ without looking for the module again.
 */
#include "app/LazySecretStore.h"

namespace sb::app {

LazySecretStore::LazySecretStore(const QString& programFolder, QString service)
    : module_(programFolder + "/plugins/libsbsecrets"), service_(std::move(service)) {}

// The store's code lives in the module, which stays loaded until the process ends.
LazySecretStore::~LazySecretStore() = default;

SecretStore& LazySecretStore::Store() {
    if (!tried_) {
        tried_ = true;
        using Create = SecretStore* (*)(const QString*);
        // resolve loads the library if needed and gives null when the file or the symbol is
        // missing.
        if (auto create = reinterpret_cast<Create>(module_.resolve("sb_create_secret_store")))
            store_.reset(create(&service_));
    }
    return store_ ? *store_ : static_cast<SecretStore&>(noService_);
}

void LazySecretStore::Read(const QString& key, Done done) { Store().Read(key, std::move(done)); }

void LazySecretStore::Write(const QString& key, const QString& secret, Done done) {
    Store().Write(key, secret, std::move(done));
}

void LazySecretStore::Delete(const QString& key, Done done) {
    Store().Delete(key, std::move(done));
}

}  // namespace sb::app
