// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list pages as a real browser shows them: headless Chromium renders
// both languages at a desktop and a phone width; the document must hold the
// hundred best in order, a hostile name as plain text, and the screenshots
// stay in the build folder for a person to look at.
#include "headless_chromium.h"
#include "http_exchange.h"
#include "scores_program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Long enough for the whole list, so the screenshot shows every row.
const QSize Desktop(1280, 3700);
const QSize Phone(390, 3800);

const QString HostileName = QStringLiteral("<img src=x onerror=y()>");

struct Player {
    QString name;
    int score;
};

// More players than the list has places, every score different; the
// hostile name is the best, so it heads the list.
std::vector<Player> players() {
    std::vector<Player> all{{HostileName, 99'999}};
    for (int i = 1; i <= 120; ++i)
        all.push_back(
            {QStringLiteral("Player %1 & \"co\"").arg(i, 3, 10, QLatin1Char('0')), 1000 + (i * 37) % 120 * 10});
    return all;
}

// How Chromium writes text back out: only &, < and > are escaped.
QString asSerialisedText(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

QStringList nameCells(const QByteArray &dom) {
    static const QRegularExpression cell(QStringLiteral("<td class=\"name\">(.*?)</td>"));
    QStringList names;
    for (const QRegularExpressionMatch &match : cell.globalMatch(QString::fromUtf8(dom)))
        names << match.captured(1);
    return names;
}

class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        if (HeadlessChromium::program().isEmpty())
            GTEST_SKIP() << "Chromium is not installed (no chromium on the path); scripts/install-deps.sh installs it";
        ASSERT_TRUE(folder_.isValid());
        QByteArray said;
        port_ = startScoresProgram(
            server_, QStringLiteral(ZANDREL_SCORES_PROGRAM),
            {"--database", QStringLiteral("sqlite:") + folder_.filePath("scores.db"), "--limit", "0"}, &said);
        ASSERT_NE(port_, 0) << said.toStdString();
        int game = 0;
        for (const Player &player : players()) {
            const HttpConnection::Response reply =
                httpGet(port_, "/getscore.asp?v=20007&n=" + QUrl::toPercentEncoding(player.name) + "&s=" +
                                   QByteArray::number(player.score) + "&g=" + QByteArray::number(++game) + "&l=eng");
            ASSERT_TRUE(reply.body.startsWith("sve u redu###OK")) << reply.body.toStdString();
        }
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZANDREL_SCREENSHOT_FOLDER)));
    }

    void TearDown() override {
        if (server_.state() != QProcess::NotRunning) {
            EXPECT_EQ(stopScoresProgram(server_), 0);
        }
    }

    QTemporaryDir folder_;
    QProcess server_;
    quint16 port_ = 0;
};

TEST_F(Browser, ListPagesRenderTheHundredBestWithHostileNamesAsText) {
    std::vector<Player> best = players();
    std::stable_sort(best.begin(), best.end(), [](const Player &a, const Player &b) { return a.score > b.score; });
    best.resize(100);
    QStringList expectedNames;
    for (const Player &player : best)
        expectedNames << asSerialisedText(player.name);

    struct Page {
        const char *path;
        const char *file;
        const char *language;
        const char *heading;
    };
    const Page pages[] = {{"zandrel/highscores.asp", "zandrel", "en", "100 High Scores"},
                          {"mirbek/highscores.asp", "mirbek", "sr-Latn", "100 najboljih rezultata"}};
    const std::pair<const char *, QSize> widths[] = {{"desktop", Desktop}, {"phone", Phone}};

    HeadlessChromium chromium;
    for (const Page &page : pages) {
        for (const auto &[widthName, window] : widths) {
            const QString screenshot = QDir(QStringLiteral(ZANDREL_SCREENSHOT_FOLDER))
                                           .filePath(QStringLiteral("%1-%2.png").arg(page.file, widthName));
            QFile::remove(screenshot);
            const HeadlessChromium::Rendered rendered =
                chromium.render(QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(page.path), window, screenshot);
            if (!rendered.started)
                GTEST_SKIP() << "Chromium could not start: " << rendered.problem.toStdString();
            SCOPED_TRACE(std::string(page.path) + " at " + widthName);
            ASSERT_TRUE(rendered.problem.isEmpty()) << rendered.problem.toStdString();

            const QString dom = QString::fromUtf8(rendered.dom);
            EXPECT_TRUE(dom.contains(QStringLiteral("<html lang=\"%1\">").arg(page.language)));
            EXPECT_TRUE(dom.contains(QLatin1String(page.heading)));
            EXPECT_EQ(nameCells(rendered.dom).join(QLatin1Char('\n')).toStdString(),
                      expectedNames.join(QLatin1Char('\n')).toStdString());
            EXPECT_TRUE(dom.contains(QStringLiteral("<td class=\"num\">100.</td>")));
            EXPECT_FALSE(dom.contains(QStringLiteral("<td class=\"num\">101.</td>")));
            // The only picture is the title; the hostile name stayed text.
            EXPECT_EQ(dom.count(QStringLiteral("<img")), 1);
            EXPECT_TRUE(dom.contains(QStringLiteral("&lt;img src=x onerror=y()&gt;")));

            EXPECT_EQ(pngSize(screenshot), window) << screenshot.toStdString();
        }
    }
}

} // namespace
