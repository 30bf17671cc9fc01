// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace {

// Each test gets its own temporary folder, so no test sees another's settings file.
class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("settings.ini")); }
    void writeRaw(const QByteArray &content) const { writeFile(file(), content); }
    static void writeFile(const QString &name, const QByteArray &content) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray contents(const QString &name) {
        QFile f(name);
        // A missing file reads as a marker text instead of an empty array, so comparing it with a
        // saved file fails visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
};

// With no file on disk yet, every read falls back to the default it was given, whatever its type.
TEST_F(SettingsStoreTest, FirstRunReadsDefaults) {
    QtSettingsStore store(file());
    EXPECT_EQ(store.read("Settings", "Timer1", "100"), "100");
    EXPECT_EQ(readInt32(store, "Settings", "Timer2", 1500), 1500);
    EXPECT_TRUE(readBool(store, "Settings", "Steps", true));
    EXPECT_FALSE(readBool(store, "Settings", "Sound", false));
    EXPECT_EQ(readDouble(store, "Game", "Score0", 0), 0);
    EXPECT_EQ(readInt16(store, "NoSuchSection", "NoSuchKey", -7), -7);
}

TEST_F(SettingsStoreTest, ValuesSurviveARestart) {
    struct Case {
        const char *key;
        QString text;
    };
    // These texts hold characters an INI file treats specially: equals signs, quotes, semicolons,
    // hash signs, commas, surrounding blanks, an @Variant( prefix as QSettings uses for stored
    // variants, an empty value and non-ASCII letters. Each must come back exactly as written.
    const std::vector<Case> cases{
        {"Positive", numberText(1500)},
        {"Negative", numberText(-1)},
        {"Large", numberText(86399023987647.0)},
        {"Yes", boolText(true)},
        {"No", boolText(false)},
        {"Blanks", "  two  blanks  "},
        {"Equals", "a=b==c"},
        {"Quotes", "say \"hi\" 'there'"},
        {"Semicolon", "x;y # z"},
        {"Comma", "one, two"},
        {"At", "@Variant(nonsense)"},
        {"Empty", ""},
        {"Unicode", QString::fromUtf8("Đorđe Čolić")},
    };
    {
        QtSettingsStore store(file());
        for (const Case &c : cases)
            store.write("Game1", c.key, c.text);
        // The texts are checked twice: in the same store after the commit, and below through a
        // fresh store opened on the same file.
        ASSERT_TRUE(store.commit());
        for (const Case &c : cases)
            EXPECT_EQ(store.read("Game1", c.key, "?"), c.text) << c.key << " in the same run";
    }
    QtSettingsStore later(file());
    for (const Case &c : cases)
        EXPECT_EQ(later.read("Game1", c.key, "?"), c.text) << c.key << " in a later run";
    // The typed reads parse the stored texts, including a double too large for 32 bits.
    EXPECT_EQ(readInt32(later, "Game1", "Negative", 0), -1);
    EXPECT_EQ(readDouble(later, "Game1", "Large", 0), 86399023987647.0);
    EXPECT_TRUE(readBool(later, "Game1", "Yes", false));
    EXPECT_FALSE(readBool(later, "Game1", "No", true));
}

TEST_F(SettingsStoreTest, TextsAreWrittenInTheirPlainForm) {
    EXPECT_EQ(numberText(1500), "1500");
    EXPECT_EQ(numberText(-1), "-1");
    EXPECT_EQ(numberText(0), "0");
    EXPECT_EQ(boolText(true), "True");
    EXPECT_EQ(boolText(false), "False");
}

TEST_F(SettingsStoreTest, ValuesThatAreNotTheNumberAskedForReadAsTheDefault) {
    // Each value is present but is not valid for the type it is read as, or fits that type only in
    // part.
    writeRaw("[Settings]\n"
             "Timer1=fast\n"
             "Timer2=12abc\n"
             "Big=70000\n"
             "Spaced= 250 \n"
             "Huge=1e400\n"
             "Steps=maybe\n"
             "Sound=0\n"
             "Other=7\n");
    QtSettingsStore store(file());
    EXPECT_EQ(readInt32(store, "Settings", "Timer1", 100), 100);
    EXPECT_EQ(readInt32(store, "Settings", "Timer2", 1500), 1500);
    // 70000 is above 32767, so it does not fit a 16-bit read and gives the default, while the
    // 32-bit read of the same key succeeds.
    EXPECT_EQ(readInt16(store, "Settings", "Big", 5), 5) << "does not fit 16 bits";
    EXPECT_EQ(readInt32(store, "Settings", "Big", 5), 70000);
    // Blanks around a number do not make it invalid.
    EXPECT_EQ(readInt32(store, "Settings", "Spaced", 0), 250);
    // 1e400 is beyond the range of a double, so the default comes back.
    EXPECT_EQ(readDouble(store, "Settings", "Huge", 3), 3);
    // A word that is neither true nor false returns whichever default is passed, as the next line
    // shows with the opposite one.
    EXPECT_TRUE(readBool(store, "Settings", "Steps", true));
    EXPECT_FALSE(readBool(store, "Settings", "Steps", false));
    EXPECT_FALSE(readBool(store, "Settings", "Sound", true)) << "a number: zero is false";
    EXPECT_TRUE(readBool(store, "Settings", "Other", false)) << "a number: non-zero is true";
}

TEST_F(SettingsStoreTest, ACorruptFileKeepsWhatCanBeRead) {
    // A line of control and high bytes, an unmatched bracket line and 64 trailing NUL bytes sit
    // among valid keys.
    writeRaw(QByteArray("[Settings]\nTimer1=250\n\x01\x02\xff\xfe garbage ]]]\n[[[\nSound=False\n") +
             QByteArray(64, '\0'));
    QtSettingsStore store(file());
    EXPECT_EQ(readInt32(store, "Settings", "Timer1", 100), 250);
    EXPECT_EQ(readInt32(store, "Settings", "Timer2", 1500), 1500);
    store.write("Settings", "Steps", "False");
    store.commit();
    EXPECT_EQ(store.read("Settings", "Steps", "True"), "False");
    QtSettingsStore later(file());
    // Rewriting the file after reading a damaged one keeps Timer1, which was readable.
    EXPECT_EQ(readInt32(later, "Settings", "Timer1", 100), 250) << "nothing readable is lost";
}

TEST_F(SettingsStoreTest, ARefusedWriteIsDetectedAndTheRunGoesOn) {
    // A folder that cannot be created: its parent is a file.
    writeRaw("not a folder");
    // The path goes through a regular file, so the folder for it can never be created and the
    // commit fails.
    QtSettingsStore store(file() + QStringLiteral("/sub/settings.ini"));
    store.write("Settings", "Timer1", "300");
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.read("Settings", "Timer1", "100"), "300") << "the value stays for this run";
}

TEST_F(SettingsStoreTest, AllKeysOfAnOperationReachTheFileTogether) {
    {
        QtSettingsStore store(file());
        store.write("Game1", "Score", "10");
        ASSERT_TRUE(store.commit());
        // The two keys are written in one operation, and a true result means both reached the
        // file.
        ASSERT_TRUE(writeAll(store, "Game1", {{"Score", "20"}, {"Moves", "3"}}));
    }
    QtSettingsStore later(file());
    EXPECT_EQ(later.read("Game1", "Score", ""), "20");
    EXPECT_EQ(later.read("Game1", "Moves", ""), "3");
}

TEST_F(SettingsStoreTest, ARefusedOperationLeavesEveryKeyAsItWas) {
    writeRaw("not a folder");
    QtSettingsStore store(file() + QStringLiteral("/sub/settings.ini"));
    store.write("Game1", "Score", "10"); // held for this run, though the medium refused it
    store.commit();
    // A refused operation rolls back in memory too. Score keeps the 10 it had before, although
    // this operation named Score twice.
    EXPECT_FALSE(writeAll(store, "Game1", {{"Score", "20"}, {"Moves", "3"}, {"Score", "30"}}));
    EXPECT_EQ(store.read("Game1", "Score", ""), "10");
    EXPECT_EQ(store.find("Game1", "Moves"), std::nullopt) << "a key that was absent stays absent";
}

// A folder that cannot be written, stood for by a file in its place (no
// permission bits stop root), and then given back.
TEST_F(SettingsStoreTest, AWriteRefusedOnceDoesNotRefuseTheWritesAfterTheFolderIsBack) {
    const QString folder = dir.filePath(QStringLiteral("config"));
    const QString away = dir.filePath(QStringLiteral("config-away"));
    const QString ini = folder + QStringLiteral("/settings.ini");
    QtSettingsStore store(ini);
    ASSERT_TRUE(writeAll(store, "Settings", {{"Timer1", "300"}}));
    const QByteArray saved = contents(ini);

    // The config folder is moved aside and a plain file takes its name, so the next saves cannot
    // reach the settings file.
    ASSERT_TRUE(QDir().rename(folder, away));
    writeFile(folder, "in the way");
    EXPECT_FALSE(writeAll(store, "Settings", {{"Timer1", "450"}, {"Timer2", "700"}}));
    EXPECT_FALSE(writeAll(store, "Game1", {{"Score", "10"}})) << "still blocked";
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(away, folder));
    EXPECT_EQ(contents(ini), saved) << "the refused writes left the file as it was";

    EXPECT_TRUE(writeAll(store, "Settings", {{"Steps", "False"}}));
    EXPECT_TRUE(writeAll(store, "Game1", {{"Score", "20"}}));
    QtSettingsStore later(ini);
    // After the folder is back, the refused values do not return: Timer1 is still 300 and Timer2
    // was never added, while later saves land.
    EXPECT_EQ(later.read("Settings", "Timer1", ""), "300");
    EXPECT_EQ(later.find("Settings", "Timer2"), std::nullopt);
    EXPECT_EQ(later.read("Settings", "Steps", ""), "False");
    EXPECT_EQ(later.read("Game1", "Score", ""), "20");
}

TEST_F(SettingsStoreTest, AGarbledFileReadAtTheStartDoesNotRefuseTheWrites) {
    // An unmatched bracket at the end of the file read at start does not make the store refuse
    // later saves.
    writeRaw("[Settings]\nTimer1=250\n[[[\n");
    QtSettingsStore store(file());
    EXPECT_TRUE(writeAll(store, "Settings", {{"Steps", "False"}}));
    EXPECT_EQ(QtSettingsStore(file()).read("Settings", "Steps", ""), "False");
}

// A program killed in the middle of a save leaves its lock file behind:
// empty when the kill came between creating it and writing its owner.
TEST_F(SettingsStoreTest, ALockLeftByAKilledSaveDoesNotHoldTheNextOne) {
    // Each case leaves a lock file beside its settings file before the store tries to save.
    struct Case {
        const char *lock;
        std::function<void(const QString &)> leave;
    };
    const Case cases[] = {
        {"empty, from a kill a few seconds ago",
         [](const QString &name) {
             writeFile(name, {});
             QFile f(name);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // The empty lock's modification time is set three seconds back, to stand for a lock
             // left a few seconds earlier.
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3), QFileDevice::FileModificationTime));
         }},
        {"naming a program that has ended",
         [](const QString &name) {
             // The child exits at once and is reaped, so its pid names a process that has ended.
             const pid_t child = fork();
             if (child == 0)
                 _exit(0);
             ASSERT_GT(child, 0);
             ASSERT_EQ(waitpid(child, nullptr, 0), child);
             QByteArray owner;
             {
                 // A real lock is taken and released to get the lock file's layout. Its first
                 // line, the pid, is then swapped for the ended child's, and the rest is kept.
                 QLockFile own(name);
                 ASSERT_TRUE(own.tryLock());
                 owner = contents(name);
             }
             writeFile(name, QByteArray::number(child) + owner.mid(owner.indexOf('\n')));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lock);
        // Each case gets its own file, named from the first five characters of its description.
        const QString ini = dir.filePath(QString::fromLatin1(c.lock).left(5) + QStringLiteral(".ini"));
        const QString lock = ini + QStringLiteral(".lock");
        ASSERT_NO_FATAL_FAILURE(c.leave(lock));
        QtSettingsStore store(ini);
        QElapsedTimer save;
        save.start();
        EXPECT_TRUE(writeAll(store, "Settings", {{"Timer1", "300"}}));
        // The save must pass the left lock in under 5 seconds, and remove the lock file once done.
        EXPECT_LT(save.elapsed(), 5000) << "the save went past the lock instead of waiting out its age";
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_EQ(QtSettingsStore(ini).read("Settings", "Timer1", ""), "300");
    }
}

TEST_F(SettingsStoreTest, ALockARunningProgramHoldsRefusesTheSaveAndLeavesTheFileAsItWas) {
    using namespace std::chrono_literals;
    QtSettingsStore store(file());
    // With these lock times, a lock that another holder keeps live makes the save give up instead
    // of taking the lock over.
    store.setLockTimes(0ms, 1h);
    ASSERT_TRUE(writeAll(store, "Settings", {{"Timer1", "300"}}));
    const QByteArray saved = contents(file());

    QLockFile other(file() + QStringLiteral(".lock"));
    // The lock is held from within this process through QLockFile, on the same lock file name the
    // store uses.
    ASSERT_TRUE(other.tryLock());
    EXPECT_FALSE(writeAll(store, "Settings", {{"Timer1", "450"}, {"Sound", "False"}}));
    EXPECT_EQ(contents(file()), saved);
    EXPECT_EQ(store.read("Settings", "Timer1", ""), "300");
    other.unlock();

    // Once the lock is released, saves work again. The refused Timer1 of 450 and the refused Sound
    // key never reach the file.
    EXPECT_TRUE(writeAll(store, "Settings", {{"Steps", "False"}}));
    QtSettingsStore later(file());
    EXPECT_EQ(later.read("Settings", "Timer1", ""), "300");
    EXPECT_EQ(later.find("Settings", "Sound"), std::nullopt);
    EXPECT_EQ(later.read("Settings", "Steps", ""), "False");
}

} // namespace
