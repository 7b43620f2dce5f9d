// The Qt Multimedia sound seam: a file it cannot play ends silent and in its error state;
// a real wave file loads and a second Play keeps to the same source.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/QtSoundPlayer.h"
#include "support/TestEnvironment.h"

namespace sb {
namespace {

bool WaitUntil(const std::function<bool()>& condition, int millis = 5000) {
    QDeadlineTimer deadline(millis);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(QtSoundPlayer, FileThatCannotBePlayedEndsInErrorSilently) {
    QTemporaryDir dir;
    const QString notWave = dir.filePath("not-a-wave.wav");
    QFile file(notWave);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not RIFF data");
    file.close();
    QtSoundPlayer player;
    player.Play(notWave);
    EXPECT_TRUE(WaitUntil([&] { return player.Failed(); }));
    player.Play(dir.filePath("missing.wav"));
    EXPECT_EQ(player.Source(), dir.filePath("missing.wav"));
    EXPECT_TRUE(WaitUntil([&] { return player.Failed(); }));
}

TEST(QtSoundPlayer, RealWaveFileLoadsAndReplays) {
    const QString chime = test::ProgramDir() + "/Sounds/Chime.wav";
    ASSERT_TRUE(QFile::exists(chime));
    QtSoundPlayer player;
    player.Play(chime);
    player.Play(chime);
    player.Stop();
    player.Play(chime);
    EXPECT_EQ(player.Source(), chime);
    EXPECT_FALSE(WaitUntil([&] { return player.Failed(); }, 1000));
}

}  // namespace
}  // namespace sb
