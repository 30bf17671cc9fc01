// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "platform/picture_theme.h"
#include "platform/strip_renderer.h"
#include "support/printers.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stops at the first pixel with any opacity; an image that is transparent throughout counts as
// blank.
bool hasVisiblePixel(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

using picture_theme::Theme;

// A picture of the catalogue in one look. Every look has every picture, with
// the size and frames the catalogue gives.
struct LookedPicture {
    Theme theme;
    Picture picture;
};

// Pairs every look with every catalogue picture, or only with pictures of more than one frame when
// animatedOnly is set.
std::vector<LookedPicture> everyLook(bool animatedOnly) {
    std::vector<LookedPicture> list;
    for (Theme theme : picture_theme::kThemes)
        for (const Picture &picture : pictures::all())
            if (!animatedOnly || picture.frames > 1)
                list.push_back({theme, picture});
    return list;
}

// The farmyard has no folder of its own, so its name is given here.
std::string lookName(Theme theme) {
    const QString folder = picture_theme::folder(theme);
    return (folder.isEmpty() ? QStringLiteral("farmyard") : folder).toStdString();
}

// Test names join the look and the picture, as in farmyard_ followed by the picture's name.
std::string pictureName(const testing::TestParamInfo<LookedPicture> &info) {
    return lookName(info.param.theme) + "_" + info.param.picture.name.toStdString();
}

// Renders in the parameter's look, and leaves the farmyard behind.
class InLook : public testing::TestWithParam<LookedPicture> {
protected:
    // The selected look is shared by all renderers. It is set for each test and put back to the
    // farmyard afterwards, which the plain tests below rely on.
    void SetUp() override { picture_theme::select(GetParam().theme); }
    void TearDown() override { picture_theme::select(Theme::Farmyard); }
};
using EveryPicture = InLook;
using EveryAnimation = InLook;

// The SVG's own size must equal the catalogue's strip size, and the strip must split into frames
// of whole, equal width.
TEST_P(EveryPicture, SourceDeclaresTheStripSize) {
    const Picture &picture = GetParam().picture;
    QSvgRenderer svg(picture_theme::sourcePath(picture.name, GetParam().theme));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), picture.strip);
    EXPECT_EQ(picture.strip.width() % picture.frames, 0) << "frames must be of equal width";
}

// At ratio 1 the strip has exactly the catalogue size. Frames 0 to frames-1 must each have the
// frame size and at least one visible pixel. Index frames and index -1 lie outside and give null.
TEST_P(EveryPicture, EveryFrameRendersWithContent) {
    const Picture &picture = GetParam().picture;
    StripRenderer renderer;
    const QPixmap strip = renderer.strip(picture, 1.0);
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.size(), picture.strip);
    for (int k = 0; k < picture.frames; ++k) {
        const QPixmap frame = renderer.frame(picture, k, 1.0);
        ASSERT_EQ(frame.size(), picture.frameSize()) << "frame " << k;
        EXPECT_TRUE(hasVisiblePixel(frame.toImage())) << "frame " << k << " is blank";
    }
    EXPECT_TRUE(renderer.frame(picture, picture.frames, 1.0).isNull());
    EXPECT_TRUE(renderer.frame(picture, -1, 1.0).isNull());
}

// Compares each later frame with the first and stops at the first one that differs; one change is
// enough.
TEST_P(EveryAnimation, Moves) {
    const Picture &picture = GetParam().picture;
    StripRenderer renderer;
    const QImage first = renderer.frame(picture, 0, 1.0).toImage();
    bool moves = false;
    for (int k = 1; k < picture.frames && !moves; ++k)
        moves = renderer.frame(picture, k, 1.0).toImage() != first;
    EXPECT_TRUE(moves) << "all frames look alike";
}

// EveryAnimation takes only the pictures of several frames.
INSTANTIATE_TEST_SUITE_P(Catalog, EveryPicture, testing::ValuesIn(everyLook(false)), pictureName);
INSTANTIATE_TEST_SUITE_P(Catalog, EveryAnimation, testing::ValuesIn(everyLook(true)), pictureName);

// For each look, the SVG files in its resource folder must match the catalogue in count, and each
// must be found by its name less ".svg". The farmyard's empty folder name makes its folder the
// root.
TEST(PictureCatalog, EverySourceFileIsCatalogued) {
    for (Theme theme : picture_theme::kThemes) {
        SCOPED_TRACE(lookName(theme));
        const QStringList files = QDir(":/pictures/" + picture_theme::folder(theme)).entryList({"*.svg"}, QDir::Files);
        EXPECT_EQ(files.size(), qsizetype(pictures::all().size()));
        for (const QString &file : files)
            EXPECT_FALSE(pictures::byName(file.chopped(4)).isNull()) << file.toStdString();
    }
    // Only the looks above have folders of their own.
    QStringList folders;
    // The resource subfolders must be exactly the non-empty look folders; sorting makes the list
    // match the by-name order of entryList.
    for (Theme theme : picture_theme::kThemes)
        if (!picture_theme::folder(theme).isEmpty())
            folders << picture_theme::folder(theme);
    folders.sort();
    EXPECT_EQ(QDir(":/pictures").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
}

// Each look draws the board, the yard and the footprints in its own way.
TEST(PictureThemes, EveryLookDrawsTheBoardAndTheYardItsOwnWay) {
    // Each look's rendering of these four pictures must differ from the rendering of every look
    // drawn before it, so no two looks give the same image.
    for (const char *name : {"boards", "background", "Gang_0", "Trag_gore"}) {
        SCOPED_TRACE(name);
        std::vector<QImage> looks;
        for (Theme theme : picture_theme::kThemes) {
            QSvgRenderer svg(picture_theme::sourcePath(name, theme));
            QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            svg.render(&painter);
            painter.end();
            for (const QImage &other : looks)
                EXPECT_NE(image, other);
            looks.push_back(image);
        }
    }
}

// A switch of the look reaches a renderer that already holds strips: it
// drops them and draws the new look's, and the old look comes back as it was.
TEST(StripRenderer, AnotherLookDropsTheStripsItHolds) {
    // Relies on the farmyard being selected at the start, as InLook's teardown leaves it.
    StripRenderer renderer;
    const Picture hen = pictures::resting(1);
    const QImage farmyard = renderer.strip(hen, 1.0).toImage();
    // cacheKey identifies the pixmap the renderer holds; the same key on a later call means the
    // strip was not drawn again.
    const qint64 farmyardKey = renderer.strip(hen, 1.0).cacheKey();
    picture_theme::select(Theme::Night);
    const QImage night = renderer.strip(hen, 1.0).toImage();
    picture_theme::select(Theme::HighContrast);
    const QImage contrast = renderer.strip(hen, 1.0).toImage();
    // Two calls within one look return the same held strip.
    EXPECT_EQ(renderer.strip(hen, 1.0).cacheKey(), renderer.strip(hen, 1.0).cacheKey()) << "kept within a look";
    picture_theme::select(Theme::Farmyard);
    // Back in the farmyard the strip has a new key, since the held one was dropped, but its pixels
    // match the first farmyard rendering.
    EXPECT_NE(renderer.strip(hen, 1.0).cacheKey(), farmyardKey) << "drawn afresh";
    EXPECT_EQ(renderer.strip(hen, 1.0).toImage(), farmyard);
    EXPECT_NE(contrast, farmyard);
    QSvgRenderer nightSource(picture_theme::sourcePath(hen.name, Theme::Night));
    // The night strip must equal a direct rendering of the night SVG at the catalogue's strip
    // size. The format is converted so that only pixels are compared.
    QImage expected(hen.strip, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    nightSource.render(&painter);
    painter.end();
    EXPECT_EQ(night.convertToFormat(expected.format()), expected);
}

// At each ratio the strip is the catalogue size times the ratio, rounded, and carries that ratio.
// Its frames must share its height, and their widths must add up to its width. Rounding each frame
// down would fail this: three frames of 33 leave a gap in a strip 100 pixels wide.
TEST(StripRenderer, HighDensityStripsCarryTheirRatio) {
    StripRenderer renderer;
    const Picture walk = pictures::walking(3);
    for (qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QPixmap strip = renderer.strip(walk, ratio);
        EXPECT_EQ(strip.devicePixelRatio(), ratio);
        EXPECT_EQ(strip.size(), (QSizeF(walk.strip) * ratio).toSize());
        int widths = 0;
        for (int k = 0; k < walk.frames; ++k) {
            const QPixmap frame = renderer.frame(walk, k, ratio);
            EXPECT_EQ(frame.devicePixelRatio(), ratio);
            EXPECT_EQ(frame.height(), strip.height());
            widths += frame.width();
        }
        EXPECT_EQ(widths, strip.width()) << "frames must tile the strip without gap or overlap";
    }
}

TEST(StripRenderer, RendersEachStripOncePerRatio) {
    StripRenderer renderer;
    const Picture stone = pictures::stone();
    const qint64 once = renderer.strip(stone, 2.0).cacheKey();
    EXPECT_EQ(renderer.strip(stone, 2.0).cacheKey(), once);
    EXPECT_NE(renderer.strip(stone, 1.0).cacheKey(), once);
}

// An unknown name, a default Picture and a ratio of 0 each give a null pixmap rather than a
// drawing.
TEST(StripRenderer, UnknownOrEmptyPicturesGiveNullPixmaps) {
    StripRenderer renderer;
    const Picture missing{"no_such_picture", 1, QSize(36, 36)};
    EXPECT_TRUE(renderer.strip(missing, 1.0).isNull());
    EXPECT_TRUE(renderer.frame(missing, 0, 1.0).isNull());
    EXPECT_TRUE(renderer.strip(Picture{}, 1.0).isNull());
    EXPECT_TRUE(renderer.strip(pictures::stone(), 0.0).isNull());
}

} // namespace
