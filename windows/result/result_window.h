// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

struct WebState;

// The result window's core (frmInfo): what the score list answered to a
// publication, in the current language, with the list's notice for that
// language.
class frmInfo {
public:
    frmInfo(int16_t language, const WebState &webState);

    void Form_Load();

    const QString caption = QCoreApplication::translate("ResultWindow", "   Info");
    QString Label1;
    QString cmdCloseCaption = QStringLiteral("Close");

private:
    int16_t language_;
    const WebState &state_;
};
