// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/about_window.h"

#include "assets/picture_catalog.h"
#include "game/main_window.h"
#include "platform/browser.h"
#include "platform/language.h"
#include "platform/web_site.h"

#include <QCoreApplication>

namespace {

// 4200 x 1995 twips at 15 to the pixel.
constexpr QSize kClientArea{280, 133};
// A 675-twip square panel holding 36-pixel frames.
constexpr QRect kStripArea{0, 0, 45, 45};
constexpr int kStripFrameDelay = 160; // a multiple of the window's frame quantum

} // namespace

AboutWindow::AboutWindow(const MainWindow &main, const Services &services, BuildVersion version)
    : main_(main), services_(services), version_(version) {
    strip.show(pictures::byName(QStringLiteral("About_im")));
    strip.geometry = kStripArea;
    strip.animated = true;
    strip.frameDelay = kStripFrameDelay;
    strip.visible = true;
}

QSize AboutWindow::clientSize() const { return kClientArea; }

QString AboutWindow::namePart(int16_t language) {
    if (!lang::known(language))
        return {};
    // The window's one text: the name before the version.
    return QCoreApplication::translate("AboutWindow", "Zandrel Redid   ");
}

void AboutWindow::open() {
    background = pictures::byName(QStringLiteral("background"));
    caption = main_.windowCaption();
    homeButtonCaption = web_site::host(services_.settings);
    const QString name = namePart(main_.shownLanguage());
    if (name.isEmpty())
        return;
    nameAndVersion = name + version_.text();
}

// The home page opens as the Internet menu opens it: the base address alone.
void AboutWindow::homeClicked() { services_.browser.open(web_site::base(services_.settings)); }
