// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's SVG icon to the PNG sizes desktops look for:
//   zandrel-icon <icon.svg> <output folder> <size>...
// writes <output folder>/<size>x<size>.png for each size.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // `args[0]` is the program, so at least four arguments are needed: the SVG, the folder and one
    // size.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: zandrel-icon <icon.svg> <output folder> <size>...\n");
        // Bad usage and bad sizes exit with 2, and failures to read or write exit with 1.
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "zandrel-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QDir out(args[2]);
    // `mkpath(".")` creates the folder and its parents, and it also succeeds when the folder
    // already exists.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zandrel-icon: cannot create %s\n", qPrintable(args[2]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        // Accepts sizes from 1 to 1024 only, so "0", "abc" and "2048" all stop the run.
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "zandrel-icon: not a size: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A fresh QImage's pixels are not set, so it is cleared to transparent. `render` then
        // scales the whole SVG onto the square.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        // A size of 48 gives 48x48.png. The first failure stops the run, and files already written
        // stay.
        const QString file = out.filePath(QStringLiteral("%1x%1.png").arg(size));
        if (!image.save(file)) {
            std::fprintf(stderr, "zandrel-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
