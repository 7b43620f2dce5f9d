#pragma once
#include <QString>

namespace sb {

// Addresses fixed for a build; each can be overridden by an environment variable of
// the same name (SB_FEED_BASE_URL and so on).
struct AddressSettings {
    QString feedBaseUrl;
    QString feedPartnerId;
    QString weatherSiteUrl;
    QString siteReferralCode;
    QString makerSiteUrl;
    QString makerEmail;
    QString copyright;
    int downloadTimeoutSeconds = 90;

    static AddressSettings FromBuildAndEnvironment();
};

}  // namespace sb
