// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_settings_store.h"
#include "support/settings_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

struct Section {
    QString name;
    SettingsValues keys;
};

SettingsValues slot(int number) {
    SettingsValues keys{{"Saved", "1"}, {"Stamp2", QString::number(86400000 + number)}};
    for (int cell = 0; cell < 100; ++cell)
        keys.append({QStringLiteral("P%1").arg(cell), QString::number((cell * 7 + number) % 11 - 1)});
    keys.append({"Score", QString::number(1000 * number)});
    return keys;
}

SettingsValues hall() {
    SettingsValues keys;
    for (int rank = 0; rank < 8; ++rank) {
        keys.append({QStringLiteral("wN%1").arg(rank), rank == 0 ? "Tester" : QStringLiteral("Player %1").arg(rank)});
        keys.append({QStringLiteral("wS1%1").arg(rank), QString::number(33819 - rank * 1000)});
    }
    return keys;
}

// Everything the game keeps, in the order a long-played store holds it: the
// hall of fame with the first slot, four more slots, the player's settings.
const std::vector<Section> &wholeStore() {
    static const std::vector<Section> sections{
        {"Game", hall() + slot(1)},
        {"Game1", slot(2)},
        {"Game2", slot(3)},
        {"Game3", slot(4)},
        {"Game4", slot(5)},
        {"Settings", {{"Timer1", "100"}, {"Timer2", "1500"}, {"Steps", "True"}, {"Sound", "False"}}},
    };
    return sections;
}

const QString kSavedSection = QStringLiteral("Game4");

QByteArray randomBytes(unsigned seed, int size) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = static_cast<char>(byte(generator));
    return bytes;
}

struct Damage {
    const char *name;
    std::function<QByteArray(const QByteArray &)> apply;
};

void PrintTo(const Damage &damage, std::ostream *os) { *os << damage.name; }

QByteArray prefixed(const QByteArray &prefix, const QByteArray &file) { return prefix + file; }

// A hand edit that the INI reader does not take in whole: what follows an
// unclosed quote runs into one value, a garbled line is passed over.
const Damage kDamages[] = {
    {"UnclosedQuoteInAName",
     [](const QByteArray &file) { return QByteArray(file).replace("wN0=Tester", "wN0=\"Tester"); }},
    {"UnclosedQuoteAtTheTop", [](const QByteArray &file) { return prefixed("junk=\"abc\n", file); }},
    {"GarbledLineAtTheTop", [](const QByteArray &file) { return prefixed("\xff\xfe\x80junk\n", file); }},
    {"RandomPrefixSeed1", [](const QByteArray &file) { return prefixed(randomBytes(1, 4096), file); }},
    {"RandomPrefixSeed2", [](const QByteArray &file) { return prefixed(randomBytes(2, 4096), file); }},
    {"RandomPrefixSeed3", [](const QByteArray &file) { return prefixed(randomBytes(3, 4096), file); }},
    {"RandomPrefixSeed4", [](const QByteArray &file) { return prefixed(randomBytes(4, 4096), file); }},
};

class DamagedSettingsFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString file() const { return dir.filePath(QStringLiteral("Zandrel Redid.conf")); }
    // The file the game writes when it keeps everything.
    static void writeWholeStore(const QString &name) {
        QtSettingsStore store(name);
        for (const Section &section : wholeStore())
            ASSERT_TRUE(writeAll(store, section.name, section.keys));
    }
    static void expectSaved(const QString &name, const QString &section, const SettingsValues &saved) {
        EXPECT_EQ(settings_files::stored(*settings_files::onDisk(name), section, saved), settings_files::texts(saved));
    }
};

using settings_files::contents;
using settings_files::overwrite;

class SaveOverADamagedFile : public DamagedSettingsFileTest, public ::testing::WithParamInterface<Damage> {};

// The save goes through, and the file as it was stays beside it: the
// player's slots and settings that the reader ran into one value, or the line
// it passed over, are all in that copy.
TEST_P(SaveOverADamagedFile, KeepsTheFileAsItWasBesideItAndSaves) {
    const QString name = file();
    ASSERT_NO_FATAL_FAILURE(writeWholeStore(name));
    const QByteArray damaged = GetParam().apply(contents(name));
    ASSERT_NO_FATAL_FAILURE(overwrite(name, damaged));

    QtSettingsStore store(name); // as the game opens it at its start
    const SettingsValues saved = slot(6);
    EXPECT_TRUE(writeAll(store, kSavedSection, saved));

    expectSaved(name, kSavedSection, saved);
    EXPECT_EQ(contents(name + ".bak"), damaged);
}

INSTANTIATE_TEST_SUITE_P(HandEdits, SaveOverADamagedFile, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage> &info) { return std::string(info.param.name); });

// A file the reader takes in whole needs no copy, whatever names and texts
// the game wrote into it. One it does not gets a copy of its own, also when it
// is damaged while the game runs, and a copy once kept is never replaced.
TEST_F(DamagedSettingsFileTest, ACopyKeptOnceIsNeverReplaced) {
    const QString name = file();
    ASSERT_NO_FATAL_FAILURE(writeWholeStore(name));
    QtSettingsStore store(name);
    for (const char *section : {"Club Ćuprija", "general", "x.y-z_1", "100%", "a/b"})
        ASSERT_TRUE(writeAll(store, QString::fromUtf8(section), {{"Name", "say \"hi\"; [not=a header]\nagain"}}));
    EXPECT_TRUE(writeAll(store, "Game1", slot(7)));
    EXPECT_FALSE(QFile::exists(name + ".bak")) << contents(name).left(400).toStdString();

    const QByteArray first = "junk=\"abc\n" + contents(name);
    ASSERT_NO_FATAL_FAILURE(overwrite(name, first));
    EXPECT_TRUE(writeAll(store, "Game2", slot(8)));
    EXPECT_EQ(contents(name + ".bak"), first);
    EXPECT_TRUE(writeAll(store, "Game3", slot(9)));
    EXPECT_FALSE(QFile::exists(name + ".bak2")) << "the save before wrote the file whole again";

    const QByteArray second = "\xff\xfe\x80junk\n" + contents(name);
    ASSERT_NO_FATAL_FAILURE(overwrite(name, second));
    EXPECT_TRUE(writeAll(store, "Settings", {{"Sound", "True"}}));
    EXPECT_EQ(contents(name + ".bak"), first);
    EXPECT_EQ(contents(name + ".bak2"), second);
    expectSaved(name, "Settings", {{"Sound", "True"}});
}

} // namespace
