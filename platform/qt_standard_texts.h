// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

#include <functional>

// Qt writes some words itself: the Yes, No and OK of message boxes and the
// entries of the standard context menus of text boxes and scroll bars. Qt
// speaks English; while the game speaks Serbian, this gives those words in
// Serbian, so that a player meets one language in every window.
class QtStandardTexts final : public QTranslator {
public:
    void setSerbian(std::function<bool()> serbian) { serbian_ = std::move(serbian); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override;
    bool isEmpty() const override { return false; }

private:
    std::function<bool()> serbian_;
};
