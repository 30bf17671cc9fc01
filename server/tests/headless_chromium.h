// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Chromium without a screen, as a player's browser would show a page: the
// document after parsing and layout, and a picture of the window.
class HeadlessChromium {
public:
    struct Rendered {
        bool started = false; // false: Chromium could not run at all
        QString problem;      // what went wrong, with Chromium's last words
        QByteArray dom;       // the serialised document
    };

    // The program on the path, or empty when Chromium is not installed.
    static QString program();

    // Loads url in a window of the given size, writes the screenshot to
    // screenshotPath (a PNG) and returns the document.
    Rendered render(const QString &url, QSize window, const QString &screenshotPath);

private:
    QTemporaryDir profile_; // a fresh profile: nothing of the user's is read or written
};

// The pixel size a PNG file declares; empty when it is no PNG.
QSize pngSize(const QString &path);
