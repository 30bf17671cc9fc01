#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

// A picture strip: frames of equal width side by side. The core only needs the
// name and the frame count; the windows render the strip from the SVG of the
// same name under ":/pictures/".
struct Picture {
    QString name;
    int16_t frames = 0;
    QSize strip;
    bool once = false; // an animation that plays through once and holds its last frame

    bool isNull() const { return name.isEmpty(); }
    QSize frameSize() const { return frames > 0 ? QSize(strip.width() / frames, strip.height()) : QSize(); }
    bool operator==(const Picture &other) const { return name == other.name; }
};

// The hidden picture sets of the main window, by the names the game uses.
namespace pictures {
Picture OrgImage(int code);   // 0..9, 10, 20, 30
Picture MoveImage(int code);  // 0..9, 20
Picture BlinkImage(int code); // 0..9
Picture RollImage(int code);  // 0..9
Picture FlashImage(int code); // 0..9
Picture picNext(int code);    // 0..9
Picture picNextR(int code);   // 0..9
Picture Trag_gore();
Picture Trag_dole();
Picture Trag_levo();
Picture Trag_desno();
Picture imgKamen();
Picture cmdRndOrg();
Picture cmdRndEnter();
Picture cmdRndAnim();
Picture picTegla(int index); // 0 Pilot, 1 Ghost, 2 Boxer
Picture lblSuperIn();
Picture lblSuperMove();
Picture lblSuperOut();

// Every picture the game ships, for loading checks and pre-rendering.
const std::vector<Picture> &all();
// Looks a picture up by name; a null picture when there is none.
Picture byName(const QString &name);
} // namespace pictures
