// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace {

struct SoundCase {
    int number;
    quint32 sampleRate;
    double seconds;
};

// Listings and failures name a sound by its number.
void PrintTo(const SoundCase &sound, std::ostream *out) { *out << "sound " << sound.number; }

const SoundCase kSounds[] = {
    {101, 11025, 0.70}, {102, 11025, 2.09}, {103, 11025, 0.91}, {104, 11025, 2.61},  {105, 11025, 1.17},
    {106, 11025, 0.69}, {107, 11025, 0.69}, {108, 11025, 0.45}, {109, 11025, 0.65},  {110, 11025, 0.77},
    {111, 11025, 0.18}, {112, 11000, 0.07}, {120, 11025, 2.84}, {121, 11025, 28.02}, {122, 11025, 6.88},
};

// The parts of a RIFF WAVE file the game relies on.
struct WaveHeader {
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

WaveHeader parse(const QByteArray &file) {
    WaveHeader header;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return header;
    header.riff = true;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    header.riffSize = qFromLittleEndian<quint32>(bytes + 4);
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= file.size()) {
            header.format = qFromLittleEndian<quint16>(bytes + body);
            header.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            header.sampleRate = qFromLittleEndian<quint32>(bytes + body + 4);
            header.byteRate = qFromLittleEndian<quint32>(bytes + body + 8);
            header.blockAlign = qFromLittleEndian<quint16>(bytes + body + 12);
            header.bits = qFromLittleEndian<quint16>(bytes + body + 14);
        } else if (id == "data") {
            header.samples = file.mid(body, size);
        }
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
    EXPECT_EQ(header.riffSize, quint32(bytes.size() - 8));
    EXPECT_EQ(header.format, 1) << "PCM";
    EXPECT_EQ(header.channels, 1);
    EXPECT_EQ(header.bits, 8);
    EXPECT_EQ(header.sampleRate, sound.sampleRate);
    EXPECT_EQ(header.byteRate, sound.sampleRate);
    EXPECT_EQ(header.blockAlign, 1);
    const double seconds = double(header.samples.size()) / sound.sampleRate;
    EXPECT_NEAR(seconds, sound.seconds, sound.seconds * 0.05);
}

TEST_P(EverySound, IsAudible) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(GetParam().number));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray samples = parse(file.readAll()).samples;
    int loudest = 0;
    for (char sample : samples)
        loudest = std::max(loudest, std::abs(int(uchar(sample)) - 128));
    // Unsigned 8-bit silence sits at 128; a real sound swings far from it.
    EXPECT_GT(loudest, 64);
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase> &info) {
                             return std::to_string(info.param.number);
                         });

TEST(SoundFiles, OnlyTheGameNumbersAreShipped) {
    QStringList expected;
    for (const SoundCase &sound : kSounds)
        expected << QStringLiteral("%1.wav").arg(sound.number);
    QStringList shipped = QDir(":/sounds").entryList(QDir::Files);
    shipped.sort();
    EXPECT_EQ(shipped, expected);
}

} // namespace
