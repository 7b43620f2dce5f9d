/*
 * Runs a separate writer process sixty times for each of three stores, kills it after a random
 * delay and checks that the file left behind holds one generation whole. The writer's path comes
 * from SB_SETTINGS_WRITER, and its first output tells that a first generation has been saved, so
 * there is a file to read before the kill.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "SettingsTestSupport.h"
#include "settings/StationList.h"

using namespace sb;
using namespace sb::test;

namespace {

// All keys of one file must carry the value of one generation: never a torn file.
void ExpectOneWholeGeneration(const QString& mode, const QString& folder) {
    QStringList values;
    if (mode == "stations") {
        StationListState stations;
        stationlist::LoadStations(stations, folder);
        ASSERT_EQ(stations.count, 50);
        // Each entry is the shared value with its index appended. Cutting as many characters as
        // the index has digits, one for 7 and two for 42, leaves values that must be equal.
        for (int i = 0; i < 50; ++i)
            values << stations.entries[i].chopped(QString::number(i).size());
    } else {
        SettingsState settings = mode == "ini" ? IniSettings(folder) : StoreSettings(folder);
        for (int i = 0; i < 50; ++i)
            values << IniOpenSave::ReadSetting(settings, "Gen", "k" + QString::number(i));
    }
    ASSERT_TRUE(values.first().startsWith("gen-")) << values.first().left(20).toStdString();
    for (const QString& v : values) ASSERT_EQ(v, values.first());
}

}  // namespace

class KillWhileWriting : public ::testing::TestWithParam<const char*> {};

TEST_P(KillWhileWriting, LeavesTheOldOrTheNewFile) {
    const QString mode = GetParam();
    QRandomGenerator random(7);
    for (int round = 0; round < 60; ++round) {
        QTemporaryDir dir;
        QProcess writer;
        writer.start(qEnvironmentVariable("SB_SETTINGS_WRITER"), {mode, dir.path()});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(10000));
        QThread::usleep(random.bounded(1000, 40000));
        writer.kill();
        writer.waitForFinished();
        ExpectOneWholeGeneration(mode, dir.path());
        // A failed ASSERT in the helper returns only from the helper, so the loop has to stop
        // itself.
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, KillWhileWriting, ::testing::Values("ini", "store", "stations"));
