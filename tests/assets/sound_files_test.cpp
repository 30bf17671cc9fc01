// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <vector>

namespace {

// Each case pairs a shipped sound's number with the sample rate its header must carry and its
// expected length in seconds. Both EverySound tests run once for each entry.
struct SoundCase {
    int number;
    quint32 sampleRate;
    double seconds;
};

// Listings and failures name a sound by its number.
void PrintTo(const SoundCase &sound, std::ostream *out) { *out << "sound " << sound.number; }

// Keep the numbers in ascending order. OnlyTheGameNumbersAreShipped compares this list with the
// sorted directory listing, and that works because all numbers have three digits, so text order
// equals numeric order. Sound 112 is the only one at 11000 Hz.
const SoundCase kSounds[] = {
    {101, 11025, 0.70}, {102, 11025, 2.09}, {103, 11025, 0.91}, {104, 11025, 2.61},  {105, 11025, 1.17},
    {106, 11025, 0.69}, {107, 11025, 0.69}, {108, 11025, 0.45}, {109, 11025, 0.65},  {110, 11025, 0.77},
    {111, 11025, 0.18}, {112, 11000, 0.07}, {120, 11025, 2.84}, {121, 11025, 28.02}, {122, 11025, 6.88},
};

// The parts of a RIFF WAVE file the game relies on.
struct WaveHeader {
    // True only when the file starts with "RIFF" and has "WAVE" at offset 8. Otherwise every other
    // field keeps its zero default.
    bool riff = false;
    quint32 riffSize = 0;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    quint16 bits = 0;
    QByteArray samples;
};

// Walks the chunks that follow the 12-byte RIFF header. Each chunk is a 4-byte id and a
// little-endian 32-bit size, then a body padded to an even length. Unknown chunks are skipped, and
// a later fmt or data chunk overwrites an earlier one.
WaveHeader parse(const QByteArray &file) {
    WaveHeader header;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return header;
    header.riff = true;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    header.riffSize = qFromLittleEndian<quint32>(bytes + 4);
    qsizetype at = 12;
    // A chunk is read only when its full 8-byte id-and-size header fits in the file, so a trailing
    // fragment is ignored.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        // The format fields are taken only if the chunk claims at least 16 bytes and those 16
        // bytes are really present. Otherwise they stay 0 and the header checks fail.
        if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
            header.format = qFromLittleEndian<quint16>(bytes + body);
            header.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            header.sampleRate = qFromLittleEndian<quint32>(bytes + body + 4);
            header.byteRate = qFromLittleEndian<quint32>(bytes + body + 8);
            header.blockAlign = qFromLittleEndian<quint16>(bytes + body + 12);
            header.bits = qFromLittleEndian<quint16>(bytes + body + 14);
        } else if (id == "data") {
            // mid stops at the end of the file, so a data size larger than the bytes left yields
            // only what is there. That shows up as a short duration.
            header.samples = file.mid(body, size);
        }
        // An odd-sized body is followed by one pad byte. For example, a 7-byte chunk at 12 puts
        // the next chunk at 12 + 8 + 7 + 1 = 28.
        at = body + size + (size & 1);
    }
    return header;
}

class EverySound : public testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, IsEightBitMonoPcmOfTheRightLength) {
    const SoundCase &sound = GetParam();
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(sound.number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const WaveHeader header = parse(bytes);

    ASSERT_TRUE(header.riff);
    // The RIFF size counts everything after the "RIFF" tag and its own 4-byte size field, hence
    // the file size minus 8.
    EXPECT_EQ(header.riffSize, quint32(bytes.size() - 8));
    EXPECT_EQ(header.format, 1) << "PCM";
    EXPECT_EQ(header.channels, 1);
    EXPECT_EQ(header.bits, 8);
    EXPECT_EQ(header.sampleRate, sound.sampleRate);
    // In 8-bit mono, one sample is one byte, so the byte rate equals the sample rate and a block
    // is 1 byte.
    EXPECT_EQ(header.byteRate, sound.sampleRate);
    EXPECT_EQ(header.blockAlign, 1);
    // With one byte per sample, data size divided by rate is the duration. For example, 7718 bytes
    // at 11025 Hz is 0.70 s. The tolerance is 5% of the expected length, so sound 121 (28.02 s)
    // may be off by about 1.4 s.
    const double seconds = double(header.samples.size()) / sound.sampleRate;
    EXPECT_NEAR(seconds, sound.seconds, sound.seconds * 0.05);
}

// The level of a sound in dBFS, full scale being 128 steps either side of
// the unsigned 8-bit silence at 128.
double dbfs(double power) { return 10 * std::log10(power); }

struct Level {
    double peak = -INFINITY;     // dBFS of the largest swing
    double loudness = -INFINITY; // dBFS of the mean power of the 20 ms blocks that sound
};

// A block more than 30 dB below the loudest one is a pause and does not count.
Level levelOf(const QByteArray &samples, quint32 sampleRate) {
    // Converts unsigned samples, whose silence is 128, to signed fractions of full scale. A byte
    // of 0 becomes -1.0 and 255 becomes 127/128.
    std::vector<double> values;
    for (char sample : samples)
        values.push_back((int(uchar(sample)) - 128) / 128.0);
    Level level;
    double top = 0;
    for (double value : values)
        top = std::max(top, std::abs(value));
    // An all-silent sample set returns both levels at -INFINITY, so it fails the near-silence
    // check below.
    if (top == 0)
        return level;
    // The amplitude is squared into a power so that 10·log10 gives the usual 20·log10 of
    // amplitude. A peak of 0.5 gives about -6.02 dBFS.
    level.peak = dbfs(top * top);
    // At 11025 Hz a 20 ms block is 11025 / 50 = 220 samples. Integer division drops the remainder,
    // and samples that don't fill a last block are left out.
    const std::size_t block = sampleRate / 50;
    std::vector<double> powers;
    for (std::size_t at = 0; at + block <= values.size(); at += block)
        powers.push_back(
            std::inner_product(values.begin() + at, values.begin() + at + block, values.begin() + at, 0.0) / block);
    const double loudest = *std::max_element(powers.begin(), powers.end());
    double sum = 0;
    int sounding = 0;
    for (double power : powers) {
        // One thousandth of the loudest power is 30 dB below it. If the loudest block is 0.01 (-20
        // dB), blocks down to 0.00001 (-50 dB) count. The loudest block always passes, so sounding
        // is at least 1.
        if (power >= loudest / 1000) {
            sum += power;
            ++sounding;
        }
    }
    // Averaging only the sounding blocks keeps pauses from pulling the loudness down.
    level.loudness = dbfs(sum / sounding);
    return level;
}

// Every sound plays at one comfortable loudness, none louder than another by
// more than a few dB, with its peaks well below clipping.
TEST_P(EverySound, PlaysAtTheCommonLevel) {
    const SoundCase &sound = GetParam();
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(sound.number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Level level = levelOf(parse(file.readAll()).samples, sound.sampleRate);
    // The peak bounds of -5.9 and -10.5 dBFS mean the largest swing lies between roughly 0.51 and
    // 0.30 of full scale.
    EXPECT_LE(level.peak, -5.9);
    EXPECT_GE(level.peak, -10.5) << "near silence";
    // The loudness must fall within a 3 dB window, -18 to -15 dBFS, shared by every sound.
    EXPECT_GE(level.loudness, -18.0);
    EXPECT_LE(level.loudness, -15.0);
}

// Tests are named by the sound's number, so a failure reads like
// Sounds/EverySound.PlaysAtTheCommonLevel/121.
INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase> &info) {
                             return std::to_string(info.param.number);
                         });

TEST(SoundFiles, OnlyTheGameNumbersAreShipped) {
    QStringList expected;
    for (const SoundCase &sound : kSounds)
        expected << QStringLiteral("%1.wav").arg(sound.number);
    // Lists every file in the resource directory and sorts it. Any extra or missing file makes the
    // list differ from kSounds.
    QStringList shipped = QDir(":/sounds").entryList(QDir::Files);
    shipped.sort();
    EXPECT_EQ(shipped, expected);
}

} // namespace
