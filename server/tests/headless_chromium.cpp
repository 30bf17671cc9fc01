// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "headless_chromium.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Render waits this long for Chromium to finish before killing it; the problem message reports it
// in whole seconds, so 90'000 ms reads as 90 s.
constexpr int RenderLimitMs = 90'000;

} // namespace

// Only an executable named exactly chromium on the PATH is found.
QString HeadlessChromium::program() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

// Blocks until Chromium exits or the limit passes. Every render of one object uses the same
// temporary profile folder.
HeadlessChromium::Rendered HeadlessChromium::render(const QString &url, QSize window, const QString &screenshotPath) {
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--hide-scrollbars"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-extensions"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--user-data-dir=") + profile_.path(),
                          QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height()),
                          QStringLiteral("--screenshot=") + screenshotPath,
                          QStringLiteral("--dump-dom"),
                          url};
    // Chromium refuses to run as root inside its sandbox.
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox"));
    QProcess chromium;
    // When program() is empty the process never starts, no document comes back, and the result is
    // reported as not started.
    chromium.start(program(), arguments);
    Rendered rendered;
    const bool finished = chromium.waitForFinished(RenderLimitMs);
    if (!finished)
        chromium.kill();
    // Output already written is still read after a kill, so a late timeout can still return a
    // partial document.
    rendered.dom = chromium.readAllStandardOutput();
    // Only the last 1500 bytes of what Chromium printed are kept for the message.
    const QByteArray said = chromium.readAllStandardError().right(1500);
    // Starting is judged by whether a document came back. A run that printed the DOM but exited
    // with a nonzero code counts as started and carries a problem.
    rendered.started = !rendered.dom.isEmpty();
    if (!finished)
        rendered.problem = QStringLiteral("Chromium did not finish within %1 s").arg(RenderLimitMs / 1000);
    else if (chromium.exitStatus() != QProcess::NormalExit || chromium.exitCode() != 0)
        rendered.problem = QStringLiteral("Chromium exited with %1").arg(chromium.exitCode());
    // With a clean exit but no document, the problem begins with the "; it said: " part alone.
    if (!rendered.problem.isEmpty() || !rendered.started)
        rendered.problem += QStringLiteral("; it said: ") + QString::fromLocal8Bit(said);
    return rendered;
}

// Reads the first 24 bytes: 8 of signature, a 4-byte chunk length, the chunk type at 12, the width
// at 16 and the height at 20.
QSize pngSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The signature, then the IHDR chunk: length, type, width, height.
    const QByteArray head = file.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    // Reads four bytes, most significant first. The uchar cast keeps bytes above 0x7f from
    // sign-extending; bytes 00 00 03 20 give 800.
    auto bigEndian = [&](int at) {
        return (int(uchar(head[at])) << 24) | (int(uchar(head[at + 1])) << 16) | (int(uchar(head[at + 2])) << 8) |
               int(uchar(head[at + 3]));
    };
    return {bigEndian(16), bigEndian(20)};
}
