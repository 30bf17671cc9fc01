// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_translation.h"

#include <QCoreApplication>

namespace {

// Every language the game speaks besides English, by its number, and the
// translation compiled from translations/zandrel_<code>.ts.
struct TranslationFile {
    int16_t language;
    const char *file;
};

constexpr TranslationFile kTranslationFiles[] = {
    {lang::Serbian, ":/i18n/zandrel_sr.qm"},
};

} // namespace

QtTranslation::~QtTranslation() {
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::removeTranslator(installed_);
}

void QtTranslation::setLanguage(int16_t language) {
    QTranslator *wanted = QCoreApplication::instance() ? translatorFor(language) : nullptr;
    // Each change makes every window read its texts again: none for no change.
    if (wanted == installed_)
        return;
    if (installed_)
        QCoreApplication::removeTranslator(installed_);
    installed_ = wanted;
    if (installed_)
        QCoreApplication::installTranslator(installed_);
}

QTranslator *QtTranslation::translatorFor(int16_t language) {
    const auto known = loaded_.find(language);
    if (known != loaded_.end())
        return known->second.get();
    for (const TranslationFile &file : kTranslationFiles) {
        if (file.language != language)
            continue;
        auto translator = std::make_unique<QTranslator>();
        // Built in with the program: a translation that does not load leaves
        // the texts English rather than showing nothing.
        if (!translator->load(QString::fromLatin1(file.file)))
            translator.reset();
        return (loaded_[language] = std::move(translator)).get();
    }
    return nullptr;
}
