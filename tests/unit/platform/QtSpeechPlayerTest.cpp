// The Qt TextToSpeech seam with the desktop's real speech service. Run in a throw-away
// desktop session with sound; without an engine it is skipped, saying why.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/QtSpeechPlayer.h"
#include "support/TestEnvironment.h"

namespace sb {
namespace {

constexpr int kSayingMs = 20'000;

TEST(QtSpeechPlayer, ReadsATextToItsEndAndClosesForGood) {
    // The speech service it starts refuses a locale the system lacks, and the test main's
    // en_US.UTF-8 is not on every machine.
    test::EnvGuard locale("LC_ALL", QByteArray("C.UTF-8"));
    test::EnvGuard language("LANG", QByteArray("C.UTF-8"));
    QtSpeechPlayer player;
    if (!player.Available())
        GTEST_SKIP() << "cannot read aloud here: " << player.Problem().toStdString();
    player.Say("Tornado Warning for Dallas, Texas", QLocale(QLocale::English));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.FinishedSaying(); }, kSayingMs))
        << "the engine never finished reading";

    player.Close();
    EXPECT_FALSE(player.Available());
    player.Say("after closing", QLocale(QLocale::English));  // nothing, and no crash
    EXPECT_FALSE(player.Speaking());
}

}  // namespace
}  // namespace sb
