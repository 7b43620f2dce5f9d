/*
 * Fills the address settings from build constants, each of which an environment variable can
 * override, and tells from the feed address whether the NWS source is in use.
 */
#include "settings/AddressSettings.h"

#include <QtGlobal>

#include "config/BuildConfig.h"

namespace sb {
namespace {

// An empty variable counts as unset, so it cannot blank out a built-in value.
QString FromEnvironment(const char* name, const char* builtIn) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromUtf8(builtIn) : QString::fromUtf8(value);
}

}  // namespace

AddressSettings AddressSettings::FromBuildAndEnvironment() {
    AddressSettings a;
    a.feedBaseUrl = FromEnvironment("SB_FEED_BASE_URL", build::kFeedBaseUrl);
    a.feedPartnerId = FromEnvironment("SB_FEED_PARTNER_ID", build::kFeedPartnerId);
    a.weatherSiteUrl = FromEnvironment("SB_WEATHER_SITE_URL", build::kWeatherSiteUrl);
    a.siteReferralCode = FromEnvironment("SB_SITE_REFERRAL_CODE", build::kSiteReferralCode);
    a.makerSiteUrl = FromEnvironment("SB_MAKER_SITE_URL", build::kMakerSiteUrl);
    a.makerEmail = FromEnvironment("SB_MAKER_EMAIL", build::kMakerEmail);
    a.copyright = FromEnvironment("SB_COPYRIGHT", build::kCopyright);
    a.mapTileUrl = FromEnvironment("SB_MAP_TILE_URL", build::kMapTileUrl);
    bool ok = false;
    const int timeout = qEnvironmentVariableIntValue("SB_DOWNLOAD_TIMEOUT_SECONDS", &ok);
    // Only a whole number above zero overrides the built-in timeout: "30" gives 30, while "0",
    // "-5" and "abc" leave the built-in one.
    a.downloadTimeoutSeconds = ok && timeout > 0 ? timeout : build::kDownloadTimeoutSeconds;
    return a;
}

bool UsesNwsSource(const AddressSettings& addresses) {
    return addresses.feedBaseUrl.startsWith(QStringLiteral("nws:"), Qt::CaseInsensitive);
}

}  // namespace sb
