// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "platform/strip_renderer.h"
#include "support/printers.h"

#include <QDir>
#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool hasVisiblePixel(const QImage &image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

std::vector<Picture> animatedPictures() {
    std::vector<Picture> animated;
    for (const Picture &picture : pictures::all())
        if (picture.frames > 1)
            animated.push_back(picture);
    return animated;
}

std::string pictureName(const testing::TestParamInfo<Picture> &info) { return info.param.name.toStdString(); }

class EveryPicture : public testing::TestWithParam<Picture> {};
class EveryAnimation : public testing::TestWithParam<Picture> {};

TEST_P(EveryPicture, SourceDeclaresTheStripSize) {
    const Picture &picture = GetParam();
    QSvgRenderer svg(":/pictures/" + picture.name + ".svg");
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), picture.strip);
    EXPECT_EQ(picture.strip.width() % picture.frames, 0) << "frames must be of equal width";
}

TEST_P(EveryPicture, EveryFrameRendersWithContent) {
    const Picture &picture = GetParam();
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

TEST_P(EveryAnimation, Moves) {
    const Picture &picture = GetParam();
    StripRenderer renderer;
    const QImage first = renderer.frame(picture, 0, 1.0).toImage();
    bool moves = false;
    for (int k = 1; k < picture.frames && !moves; ++k)
        moves = renderer.frame(picture, k, 1.0).toImage() != first;
    EXPECT_TRUE(moves) << "all frames look alike";
}

INSTANTIATE_TEST_SUITE_P(Catalog, EveryPicture, testing::ValuesIn(pictures::all()), pictureName);
INSTANTIATE_TEST_SUITE_P(Catalog, EveryAnimation, testing::ValuesIn(animatedPictures()), pictureName);

TEST(PictureCatalog, EverySourceFileIsCatalogued) {
    const QStringList files = QDir(":/pictures").entryList({"*.svg"}, QDir::Files);
    EXPECT_EQ(files.size(), qsizetype(pictures::all().size()));
    for (const QString &file : files)
        EXPECT_FALSE(pictures::byName(file.chopped(4)).isNull()) << file.toStdString();
}

TEST(StripRenderer, HighDensityStripsCarryTheirRatio) {
    StripRenderer renderer;
    const Picture walk = pictures::MoveImage(3);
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
    const Picture stone = pictures::imgKamen();
    const qint64 once = renderer.strip(stone, 2.0).cacheKey();
    EXPECT_EQ(renderer.strip(stone, 2.0).cacheKey(), once);
    EXPECT_NE(renderer.strip(stone, 1.0).cacheKey(), once);
}

TEST(StripRenderer, UnknownOrEmptyPicturesGiveNullPixmaps) {
    StripRenderer renderer;
    const Picture missing{"no_such_picture", 1, QSize(36, 36)};
    EXPECT_TRUE(renderer.strip(missing, 1.0).isNull());
    EXPECT_TRUE(renderer.frame(missing, 0, 1.0).isNull());
    EXPECT_TRUE(renderer.strip(Picture{}, 1.0).isNull());
    EXPECT_TRUE(renderer.strip(pictures::imgKamen(), 0.0).isNull());
}

} // namespace
