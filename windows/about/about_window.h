// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/build_version.h"
#include "platform/panel.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

class MainWindow;

// The About window: the program's name and version, its makers and a button
// to the web site's home page. Caption and background come from the main
// window when it opens.
class AboutWindow {
public:
    AboutWindow(const MainWindow &main, const Services &services, BuildVersion version = buildVersion());

    void open();
    void homeClicked();

    QSize clientSize() const;
    // The strip's frame delay is a multiple of this.
    static constexpr int kFrameQuantum = 40;

    // What the window shows.
    QString caption;
    Picture background;
    Panel strip;            // the animated strip at the top left
    QString nameAndVersion; // name and version
    const QString graphicsCredit = QCoreApplication::translate("AboutWindow", "Graphics: Brosk");
    QString homeButtonCaption; // the button's caption: the web site's host name

    // The name part of nameAndVersion by language; empty for an unknown language.
    static QString namePart(int16_t language);

private:
    const MainWindow &main_;
    const Services &services_;
    BuildVersion version_;
};
