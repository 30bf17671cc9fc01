// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_settings_store.h"

#include "platform/settings_file_backup.h"

#include <QEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QStringList>

namespace {
const QString kName = QStringLiteral("Zandrel Redid");

// QSettings holds its lock only while it writes the file, a matter of
// milliseconds. An older lock, or an empty one (a program killed between
// creating it and writing its owner), was left behind and goes at once; a
// lock another running program holds is waited for this long, then the save
// is refused rather than the window held.
constexpr std::chrono::milliseconds kStaleLock{500};
constexpr std::chrono::milliseconds kLockWait{1000};

QString path(const QString &section, const QString &key) { return section + QLatin1Char('/') + key; }

// QSettings brings its changes to the medium from the event loop too, under
// a lock it would wait half a minute for. Here only commit() writes.
class HoldUpdates : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::UpdateRequest; }
};
} // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(
          [] { return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kName, kName); }) {}

QtSettingsStore::QtSettingsStore(const QString &iniFile)
    : QtSettingsStore([iniFile] { return std::make_unique<QSettings>(iniFile, QSettings::IniFormat); }) {}

QtSettingsStore::QtSettingsStore(std::function<std::unique_ptr<QSettings>()> open)
    : open_(std::move(open)), holdUpdates_(std::make_unique<HoldUpdates>()), lockWait_(kLockWait),
      staleLock_(kStaleLock) {
    renew();
}

QtSettingsStore::~QtSettingsStore() = default;

// A fresh QSettings over the same file shares the values the old one held, but
// not the first error it met, which QSettings keeps for an object's whole life.
void QtSettingsStore::renew() {
    std::unique_ptr<QSettings> fresh = open_();
    fresh->installEventFilter(holdUpdates_.get());
    settings_.swap(fresh);
}

QString QtSettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const {
    return find(section, key).value_or(defaultValue);
}

std::optional<QString> QtSettingsStore::find(const QString &section, const QString &key) const {
    const QVariant value = settings_->value(path(section, key));
    if (!value.isValid())
        return std::nullopt;
    // An INI value edited by hand with unquoted commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

void QtSettingsStore::remove(const QString &section, const QString &key) { settings_->remove(path(section, key)); }

void QtSettingsStore::write(const QString &section, const QString &key, const QString &value) {
    settings_->setValue(path(section, key), value);
}

bool QtSettingsStore::commit() {
    if (!lockIsFree())
        return false;
    if (isIniFile() && !settings_file_backup::keepUnlessReadWhole(settings_->fileName()))
        return false;
    settings_->sync();
    // The error kept may be a garbled line met while reading, at the start or
    // in this sync, though the writes reached the file. A fresh object writes
    // again whatever is still waiting and reports that alone, so what counts
    // is what reached the file, and an earlier failure decides nothing.
    if (settings_->status() != QSettings::NoError) {
        renew();
        settings_->sync();
    }
    return settings_->status() == QSettings::NoError;
}

// The registry on Windows and the property lists on Apple's systems are
// no text a reader could take in part of.
bool QtSettingsStore::isIniFile() const {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return settings_->format() == QSettings::IniFormat;
#else
    return true;
#endif
}

bool QtSettingsStore::lockIsFree() const {
#ifdef Q_OS_WIN
    // The registry behind the native store takes no lock file.
    if (settings_->format() == QSettings::NativeFormat)
        return true;
#endif
    QLockFile lock(QFileInfo(settings_->fileName()).absoluteFilePath() + QLatin1String(".lock"));
    lock.setStaleLockTime(staleLock_);
    if (lock.tryLock(lockWait_)) {
        lock.unlock();
        return true;
    }
    // A folder that takes no lock file is for the write itself to meet.
    return lock.error() != QLockFile::LockFailedError;
}
