/*
 * Checks that a run entry written through the registry calls ends up as an autostart desktop file.
 * The calls take a LinuxRegistry, so one value can be looked at twice: as raw file text and as
 * what ReadRegistryValue gives back. Both tests use the same autostart path and remove the entry
 * at the end.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "SettingsTestSupport.h"
#include "platform/LinuxRegistry.h"
#include "settings/modRegistry.h"

using namespace sb;
using namespace sb::modRegistry;

TEST(LinuxRegistry, RunEntryIsAnAutostartFileWhoseExecNamesTheProgram) {
    platform::LinuxRegistry registry;
    const QString folder = "/opt/storm bell/\"odd\" $dir%";
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName), "");
    SetRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName, RunEntryCommand(folder));
    const QByteArray file = test::ReadAll(platform::LinuxRegistry::AutostartFilePath());
    EXPECT_TRUE(file.startsWith("[Desktop Entry]\n"));
    // The file holds two backslashes before each quote and before the dollar sign, because quoting
    // adds one and the desktop file's string escaping doubles it. The percent sign is doubled so
    // that it is not read as a field code.
    EXPECT_TRUE(file.contains("\nExec=\"/opt/storm bell/\\\\\"odd\\\\\" \\\\$dir%%/SBAlerts\"\n"))
        << file.toStdString();
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName),
              folder + "/SBAlerts");
    DeleteRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName);
    EXPECT_FALSE(QFile::exists(platform::LinuxRegistry::AutostartFilePath()));
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName), "");
}

TEST(LinuxRegistry, ValueNamesCompareExactlyAndUnknownValuesAreEmpty) {
    platform::LinuxRegistry registry;
    SetRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName, "/x/SBAlerts");
    // The key path is found in upper case too, whereas the value name below must match letter for
    // letter.
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kRunKey.toUpper(), kRunValueName),
              "/x/SBAlerts");
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kRunKey, "stormbellalerts"), "");
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kMouseKey, "doubleclickspeed"), "");
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, "Software\\Other", "X"), "");
    // Without a GUI application there is no double-click time to read.
    EXPECT_EQ(ReadRegistryValue(registry, kCurrentUser, kMouseKey, "DoubleClickSpeed"), "");
    // The autostart file outlives the registry object, and the other test expects no run entry
    // when it starts.
    DeleteRegistryValue(registry, kCurrentUser, kRunKey, kRunValueName);
}
