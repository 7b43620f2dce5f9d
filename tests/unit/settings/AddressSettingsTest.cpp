// The maker's addresses of a build: placeholders never reach a user; the environment gives
// real ones.
#include <gtest/gtest.h>

#include "settings/AddressSettings.h"
#include "support/TestEnvironment.h"

namespace sb {
namespace {

using test::EnvGuard;

TEST(AddressSettingsTest, BuildDefaultsNameNoPlaceholderMakerAddress) {
    EnvGuard site("SB_MAKER_SITE_URL", std::nullopt);
    EnvGuard email("SB_MAKER_EMAIL", std::nullopt);
    const AddressSettings a = AddressSettings::FromBuildAndEnvironment();
    for (const QString& address : {a.makerSiteUrl, a.makerEmail})
        EXPECT_FALSE(address.contains(QStringLiteral(".example"))) << address.toStdString();
}

TEST(AddressSettingsTest, EnvironmentGivesTheMakersAddresses) {
    EnvGuard site("SB_MAKER_SITE_URL", QByteArray("https://maker.test"));
    EnvGuard email("SB_MAKER_EMAIL", QByteArray("help@maker.test"));
    const AddressSettings a = AddressSettings::FromBuildAndEnvironment();
    EXPECT_EQ(a.makerSiteUrl.toStdString(), "https://maker.test");
    EXPECT_EQ(a.makerEmail.toStdString(), "help@maker.test");
}

}  // namespace
}  // namespace sb
