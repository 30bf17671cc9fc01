// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"

#include <QHash>

#include <array>

namespace pictures {
namespace {

std::vector<Picture> buildCatalog() {
    std::vector<Picture> list;
    auto add = [&list](const QString &name, int width, int height, int frames) {
        list.push_back(Picture{name, static_cast<int16_t>(frames), QSize(width, height)});
    };
    for (int code = 0; code <= 9; ++code) {
        const QString n = QString::number(code);
        add("OrgImage_" + n, 36, 36, 1);
        if (code == 9)
            add("MoveImage_" + n, 216, 36, 6);
        else
            add("MoveImage_" + n, 144, 36, 4);
        add("BlinkImage_" + n, 72, 36, 2);
        add("RollImage_" + n, 72, 36, 2);
        add("FlashImage_" + n, 72, 36, 2);
        add("picNext_" + n, 31, 20, 1);
        add("picNextR_" + n, 31, 20, 1);
    }
    add("OrgImage_10", 216, 36, 6);
    add("OrgImage_20", 108, 36, 3);
    add("OrgImage_30", 216, 36, 6);
    add("MoveImage_20", 80, 40, 2);
    for (const char *name : {"Trag_gore", "Trag_dole", "Trag_levo", "Trag_desno"})
        add(name, 36, 36, 1);
    add("imgKamen", 40, 40, 1);
    add("cmdRndOrg", 36, 49, 1);
    add("cmdRndEnter", 144, 49, 4);
    add("cmdRndAnim", 324, 49, 9);
    add("picTegla_0", 210, 37, 6);
    add("picTegla_1", 140, 37, 4);
    add("picTegla_2", 210, 37, 6);
    add("lblSuperIn", 5950, 82, 25);
    add("lblSuperMove", 476, 82, 2);
    add("lblSuperOut", 4522, 82, 19);
    // The banner's opening and closing run once; its middle swings on.
    list[list.size() - 3].once = true;
    list[list.size() - 1].once = true;

    // The main window's scenery: the farmyard background (which the small
    // windows share), the wooden boards over it, statistics tags (one per
    // colour), clean-time countdown, cheat mark and the two title boards.
    add("background", 640, 500, 1);
    add("boards", 640, 500, 1);
    for (int code = 0; code <= 8; ++code)
        add("picStat_" + QString::number(code), 40, 45, 1);
    add("labCTime", 77, 51, 1);
    add("imgLaze", 16, 16, 1);
    add("picNaslov0", 183, 127, 1);
    add("picNaslov1", 183, 127, 1);

    // The hall of fame's rank pictures: 6, 6 and 3 frames for the medals, 4 for the rest.
    add("ImageX_0", 216, 36, 6);
    add("ImageX_1", 216, 36, 6);
    add("ImageX_2", 108, 36, 3);
    for (int rank = 3; rank <= 7; ++rank)
        add("ImageX_" + QString::number(rank), 144, 36, 4);

    // The invaders mini-game.
    add("Inv_Img", 144, 36, 4);
    add("Inv_imgDole", 64, 32, 2);
    add("Inv_imgStoj", 128, 32, 4);
    add("Inv_imgPuc", 32, 32, 1);
    add("Inv_imgBzz", 128, 32, 4);
    add("Inv_imgLife", 18, 18, 1);
    add("Inv_background", 504, 324, 1);

    // The greeting sequence and the About window's strip.
    for (int step = 0; step <= 4; ++step)
        add("Gang_" + QString::number(step), 300, 215, 1);
    add("About_im", 144, 36, 4);
    return list;
}

const QHash<QString, Picture> &index() {
    static const QHash<QString, Picture> table = [] {
        QHash<QString, Picture> h;
        for (const Picture &p : all())
            h.insert(p.name, p);
        return h;
    }();
    return table;
}

// One set's pictures by cell code, looked up once: the walk and the line
// check ask for them at every step.
class CodeSet {
public:
    explicit CodeSet(const char *set) {
        for (int code = 0; code < kCodes; ++code)
            pictures_[code] = byName(QString::fromLatin1(set) + '_' + QString::number(code));
    }
    Picture operator[](int code) const { return code >= 0 && code < kCodes ? pictures_[code] : Picture{}; }

private:
    static constexpr int kCodes = 31; // 0..9 and the powers 10, 20, 30
    std::array<Picture, kCodes> pictures_;
};

} // namespace

const std::vector<Picture> &all() {
    static const std::vector<Picture> catalog = buildCatalog();
    return catalog;
}

Picture byName(const QString &name) { return index().value(name); }

Picture resting(int code) {
    static const CodeSet set("OrgImage");
    return set[code];
}
Picture walking(int code) {
    static const CodeSet set("MoveImage");
    return set[code];
}
Picture blinking(int code) {
    static const CodeSet set("BlinkImage");
    return set[code];
}
Picture rollingEyes(int code) {
    static const CodeSet set("RollImage");
    return set[code];
}
Picture flashing(int code) {
    static const CodeSet set("FlashImage");
    return set[code];
}
Picture queueArriving(int code) {
    static const CodeSet set("picNext");
    return set[code];
}
Picture queueSettled(int code) {
    static const CodeSet set("picNextR");
    return set[code];
}
Picture footprintUp() { return byName("Trag_gore"); }
Picture footprintDown() { return byName("Trag_dole"); }
Picture footprintLeft() { return byName("Trag_levo"); }
Picture footprintRight() { return byName("Trag_desno"); }
Picture stone() { return byName("imgKamen"); }
Picture redrawResting() { return byName("cmdRndOrg"); }
Picture redrawHovered() { return byName("cmdRndEnter"); }
Picture redrawPressed() { return byName("cmdRndAnim"); }
Picture stock(int index) {
    static const CodeSet set("picTegla");
    return set[index];
}
Picture bannerOpening() { return byName("lblSuperIn"); }
Picture bannerSwinging() { return byName("lblSuperMove"); }
Picture bannerClosing() { return byName("lblSuperOut"); }

} // namespace pictures
