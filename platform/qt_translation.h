// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/translation.h"

#include <QTranslator>

#include <map>
#include <memory>

// The translations built into the game (translations/, compiled by lrelease
// and embedded under ":/i18n"), installed in the application one at a time.
// Without an application object nothing is installed and every text stays
// English.
class QtTranslation final : public Translation {
public:
    QtTranslation() = default;
    QtTranslation(const QtTranslation &) = delete;
    QtTranslation &operator=(const QtTranslation &) = delete;
    ~QtTranslation() override;

    void setLanguage(int16_t language) override;

private:
    // The language's translation, loaded the first time it is asked for;
    // none for English and for a number that names no translation.
    QTranslator *translatorFor(int16_t language);

    std::map<int16_t, std::unique_ptr<QTranslator>> loaded_;
    QTranslator *installed_ = nullptr;
};
