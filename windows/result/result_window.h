// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

struct WebState;

// The result window's core (ResultWindow): what the score list answered to a
// publication, in the current language, with the list's notice for that
// language.
class ResultWindow {
public:
    ResultWindow(int16_t language, const WebState &webState);

    void open();

    const QString caption = QCoreApplication::translate("ResultWindow", "   Info");
    QString message;
    QString closeCaption = QStringLiteral("Close");

private:
    int16_t language_;
    const WebState &state_;
};
