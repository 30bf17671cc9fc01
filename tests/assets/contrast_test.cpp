// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/picture_theme.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

// The high-contrast look, measured on its rendered pictures: every chicken
// stands out from its cell, and every colour's symbol from its chicken, at a
// contrast ratio of at least 4.5:1 as the web's accessibility guidelines count
// it. So the promise holds for the art as drawn, not for a palette beside it.
namespace {

using picture_theme::Theme;

constexpr double kMinimum = 4.5;
constexpr int kScale = 4; // rendered larger, so that plain areas outweigh their edges

QImage render(const QString &name, Theme theme) {
    QSvgRenderer svg(picture_theme::sourcePath(name, theme));
    EXPECT_TRUE(svg.isValid()) << name.toStdString();
    QImage image(svg.defaultSize() * kScale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return image;
}

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour) {
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers most of the opaque pixels of an area, leaving one
// colour out: a chicken's paint, or what lies most on it besides.
QRgb commonest(const QImage &image, QRect area, std::optional<QRgb> except = std::nullopt) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && pixel != except)
                ++counts[pixel];
        }
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    EXPECT_GT(most, 0);
    return best;
}

std::string hex(QRgb colour) { return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QChar('0')).toStdString(); }

// The two shades of the board's cells, in the middle of the first two cells.
std::vector<QRgb> cellShades() {
    const QImage boards = render(QStringLiteral("boards"), Theme::HighContrast);
    return {boards.pixel((17 + 20) * kScale, (7 + 20) * kScale), boards.pixel((17 + 60) * kScale, (7 + 20) * kScale)};
}

// The chicken's own paint: the commonest colour of its throat, under the
// eyes and behind the beak, which nothing else covers.
QRgb paintOf(const QImage &hen) {
    return commonest(hen, QRect(QPoint(21 * kScale, 16 * kScale), QPoint(25 * kScale - 1, 19 * kScale - 1)));
}

class HighContrastChicken : public testing::TestWithParam<int> {};
// The nine colours wear a symbol; the Joker's crest and colours tell it.
using HighContrastSymbol = HighContrastChicken;

TEST_P(HighContrastChicken, StandsOutFromItsCell) {
    const QImage hen = render(QStringLiteral("OrgImage_%1").arg(GetParam()), Theme::HighContrast);
    const QRgb paint = paintOf(hen);
    for (QRgb cell : cellShades())
        EXPECT_GE(contrast(paint, cell), kMinimum) << hex(paint) << " on " << hex(cell);
}

// The symbol on the chest (around 22.2, 23.6 of the frame) against the paint.
TEST_P(HighContrastSymbol, StandsOutFromItsChicken) {
    const QImage hen = render(QStringLiteral("OrgImage_%1").arg(GetParam()), Theme::HighContrast);
    const QRgb paint = paintOf(hen);
    const QRect chest(QPoint(19 * kScale, 20 * kScale), QPoint(25 * kScale, 27 * kScale));
    const QRgb symbol = commonest(hen, chest, paint);
    EXPECT_GE(contrast(symbol, paint), kMinimum) << hex(symbol) << " on " << hex(paint);
}

std::string codeName(const testing::TestParamInfo<int> &info) { return "Code" + std::to_string(info.param); }
INSTANTIATE_TEST_SUITE_P(Colours, HighContrastChicken, testing::Range(0, 10), codeName);
INSTANTIATE_TEST_SUITE_P(Colours, HighContrastSymbol, testing::Range(0, 9), codeName);

// The measure itself: black on white is 21:1, a colour on itself 1:1, and the
// guidelines' own example pair just passes.
TEST(ContrastRatio, CountsAsTheGuidelinesDo) {
    EXPECT_NEAR(contrast(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrast(qRgb(0x77, 0x77, 0x77), qRgb(0x77, 0x77, 0x77)), 1.0, 1e-9);
    EXPECT_NEAR(contrast(qRgb(0x76, 0x76, 0x76), qRgb(255, 255, 255)), 4.54, 0.01);
    EXPECT_LT(contrast(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), kMinimum);
}

// The farmyard's chickens are shaded and outlined by their own colour; the
// measure tells them apart from the high-contrast look's.
TEST(ContrastRatio, TheFarmyardsYellowHenWouldNotPass) {
    const QImage hen = render(QStringLiteral("OrgImage_3"), Theme::Farmyard);
    const QImage boards = render(QStringLiteral("boards"), Theme::Farmyard);
    const QRgb cell = boards.pixel((17 + 20) * kScale, (7 + 20) * kScale);
    EXPECT_LT(contrast(paintOf(hen), cell), kMinimum);
}

} // namespace
