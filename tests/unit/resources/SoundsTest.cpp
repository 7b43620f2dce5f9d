/*
 * Reads each alert sound from the Sounds folder below SB_PROGRAM_DIR and checks its format,
 * length, loudness and closing silence. ReadWave picks the format fields and sample bytes out of
 * the file into a Wave, and Sample then decodes single values from it. The format is checked
 * before the samples, because Sample assumes 16-bit mono data.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

// The build's program folder carries our alert sounds in the one format the
// player handles well, each ending in silence the player may cut off.
namespace {

constexpr int kRate = 44100;

// The zeros and the empty data mean "not found yet"; ReadWave relies on them to notice a missing
// chunk.
struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data;
};

// There is no bounds check here, so the caller must know that four bytes remain. The offset need
// not be aligned.
std::uint32_t U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}
std::uint16_t U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

// Walks the RIFF chunks; returns false for anything that is not a WAVE file.
bool ReadWave(const QString& path, Wave& wave) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return false;
    }
    // A chunk header takes eight bytes, four of name and four of size; fewer left over end the
    // walk.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = U32(bytes, at + 4);
        const qsizetype body = at + 8;
        // A chunk that claims more bytes than the file holds marks it as cut short.
        if (body + size > bytes.size()) {
            return false;
        }
        // The last field read ends at byte 16 of the chunk, hence the minimum size.
        if (id == "fmt " && size >= 16) {
            wave.format = U16(bytes, body);
            wave.channels = U16(bytes, body + 2);
            wave.rate = static_cast<int>(U32(bytes, body + 4));
            wave.bits = U16(bytes, body + 14);
        } else if (id == "data") {
            wave.data = bytes.mid(body, size);
        }
        // RIFF pads chunks of odd length with one byte: a size of 5 moves on by 6. Without this
        // the next header would be read one byte early.
        at = body + size + (size & 1);
    }
    return wave.format != 0 && !wave.data.isEmpty();
}

std::int16_t Sample(const Wave& wave, qsizetype index) {
    return qFromLittleEndian<std::int16_t>(wave.data.constData() + 2 * index);
}

class SoundFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundFileTest, IsShortMonoPcmEndingInSilence) {
    const QString path = qEnvironmentVariable("SB_PROGRAM_DIR") + "/Sounds/" + GetParam() + ".wav";
    Wave wave;
    ASSERT_TRUE(ReadWave(path, wave)) << path.toStdString();
    EXPECT_EQ(wave.format, 1);  // uncompressed PCM
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, kRate);
    EXPECT_EQ(wave.bits, 16);

    const qsizetype samples = wave.data.size() / 2;
    // The sound must be shorter than 88200 samples, that is two seconds.
    EXPECT_LT(samples, 2 * kRate);
    const qsizetype tail = kRate / 4;
    // The sound must be longer than its 11025 samples of closing silence, or the loop below would
    // have nothing to measure.
    ASSERT_GT(samples, tail);
    int loudest = 0;
    for (qsizetype i = 0; i < samples - tail; ++i) {
        // The magnitude is taken as int because that of -32768 does not fit in 16 bits.
        loudest = std::max(loudest, std::abs(static_cast<int>(Sample(wave, i))));
    }
    EXPECT_GT(loudest, 8000) << "the sound is too quiet to hear";
    for (qsizetype i = samples - tail; i < samples; ++i) {
        // The silence must be exactly zero, and the first other sample ends the test instead of
        // reporting thousands.
        ASSERT_EQ(Sample(wave, i), 0) << "sample " << i << " of the closing silence";
    }
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFileTest,
                         ::testing::Values("Beep", "Bell", "Chime", "Siren"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             return std::string(test.param);
                         });

}  // namespace
