#pragma once

#include <QString>

#include <cstdint>

// Text values kept between runs, addressed by section and key under the game's
// name. Reading never fails: a missing value gives the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString &section, const QString &key, const QString &defaultValue) const = 0;
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
    // Ends an operation that wrote: brings the writes to the medium. False when
    // the medium refused them; the values stay readable for the rest of the run.
    virtual bool commit() = 0;
};

// Typed reads. A stored value that is not the number (or boolean) asked for,
// or that does not fit the width asked for, reads as the default.
int16_t readInt16(const SettingsStore &store, const QString &section, const QString &key, int16_t defaultValue);
int32_t readInt32(const SettingsStore &store, const QString &section, const QString &key, int32_t defaultValue);
double readDouble(const SettingsStore &store, const QString &section, const QString &key, double defaultValue);
// "True"/"False" (any case) or a number, non-zero meaning true.
bool readBool(const SettingsStore &store, const QString &section, const QString &key, bool defaultValue);

// Typed writes in the stored text form: plain decimal, "True" or "False".
void writeNumber(SettingsStore &store, const QString &section, const QString &key, double value);
void writeBool(SettingsStore &store, const QString &section, const QString &key, bool value);

QString numberText(double value);
QString boolText(bool value);
