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
class frmAbout {
public:
    frmAbout(const MainWindow &main, const Services &services, BuildVersion version = buildVersion());

    void Form_Load();
    void SSCommand1_Click();

    QSize clientSize() const;
    // The strip's frame delay is a multiple of this.
    static constexpr int kFrameQuantum = 40;

    // What the window shows.
    QString caption;
    Picture background;
    Panel im;       // the animated strip at the top left
    QString Label1; // name and version
    const QString Label3 = QCoreApplication::translate("AboutWindow", "Graphics: Brosk");
    QString SSCommand1; // the button's caption: the web site's host name

    // The name part of Label1 by language; empty for an unknown language.
    static QString namePart(int16_t language);

private:
    const MainWindow &main_;
    const Services &services_;
    BuildVersion version_;
};
