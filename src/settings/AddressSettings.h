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
    QString mapTileUrl;  // tile address template of both maps: {z}, {x} and {y}
    int downloadTimeoutSeconds = 90;

    static AddressSettings FromBuildAndEnvironment();
};

// True when the feed address names the NWS source: "nws:" in any case, as dl reads it.
bool UsesNwsSource(const AddressSettings& addresses);

}  // namespace sb
