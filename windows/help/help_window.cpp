// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/help/help_window.h"

#include "assets/picture_catalog.h"
#include "game/cell_codes.h"
#include "platform/dialog_frame.h"
#include "platform/picture_theme.h"
#include "windows/help/help_texts.h"

namespace {

// The walking pictures are kPictureSize squares; the super chickens are stacked below the first of
// them in rows kSuperHeight high, one pixel taller than a picture.
constexpr int kMargin = 10;
constexpr int kPictureSize = 40;
constexpr int kSuperHeight = 41;
constexpr int kRightMargin = 24;  // outer width beyond the row of pictures
constexpr int kBottomMargin = 40; // outer height below the text
constexpr int kTextLines = 6;     // the text box is as high as six pictures
constexpr QSize kButton(81, 25);

// The super chickens of the column, top down.
constexpr int16_t kSuperCodes[] = {code::Joker, power::Pilot, power::Ghost, power::Boxer};

} // namespace

// Once enabled, the timer ticks every kStartStep ms. Each tick starts one more picture and then
// calls changed_, if one is set, so the view repaints.
HelpWindow::HelpWindow(const Services &services)
    : startTimer(services.clock.createTimer(QStringLiteral("FrmHelp.Timer1"), kStartStep)) {
    startTimer->setHandler([this] {
        startNextPicture();
        if (changed_)
            changed_();
    });
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::open() {
    // layOut clears every animated flag, so together with this reset a reopened window starts its
    // pictures one by one again.
    nextToStart = 0;
    layOut();
    setTexts();
    // The caret goes after the last character. The count includes the CR of every CR LF; the view
    // strips those when it places its own caret.
    textBox.caret = static_cast<int>(textBox.text.size());
    startTimer->setEnabled(true);
}

void HelpWindow::layOut() {
    for (int i = 0; i < kColours; ++i) {
        chickenPictures[i].geometry = QRect(kMargin + kPictureSize * i, kMargin, kPictureSize, kPictureSize);
        chickenPictures[i].show(pictures::walking(i));
    }
    const QRect first = chickenPictures[0].geometry;
    // With 40-pixel pictures the column is 2 * 40 + 5 = 85 pixels wide.
    const int columnWidth = 2 * first.width() + 5;
    for (int i = kColours; i < kPictures; ++i) {
        chickenPictures[i].geometry =
            QRect(kMargin, first.bottom() + 1 + (i - kColours) * kSuperHeight, columnWidth, kSuperHeight);
        chickenPictures[i].show(pictures::resting(kSuperCodes[i - kColours]));
        chickenPictures[i].align = Panel::Align::Right;
        const auto look = picture_theme::plainWindow(picture_theme::current());
        chickenPictures[i].foreColor = look ? look->ink : 0xff000000;
    }
    for (Panel &picture : chickenPictures) {
        picture.animated = false;
        picture.visible = true;
    }

    const int rowRight = chickenPictures[kColours - 1].geometry.right() + 1;
    const int textLeft = chickenPictures[3].geometry.left();
    const int textTop = chickenPictures[10].geometry.top() - 20;
    // Worked numbers: textLeft is picture 3's left, 10 + 3 * 40 = 130; textTop is Pilot's top
    // minus 20, so 71; rowRight is 370; the box is 240 by 240.
    textBox.geometry = QRect(textLeft, textTop, rowRight - textLeft, kTextLines * first.height());
    textBox.readOnly = true;
    const QRect text = textBox.geometry;
    // With the numbers above, the frame is (120, 68, 249, 246). It has a 5-pixel grey border,
    // reaching 10 pixels left of the text and 3 above and below it.
    textFrame = FrameShape{QRect(text.left() - 10, text.top() - 3, text.width() + 9, text.height() + 6), 0xffc0c0c0, 5};

    // The outer size is 370 + 24 by 310 + 1 + 40, that is 394 by 351, before clientOf. The close
    // button's bottom edge is 5 pixels above clientSize's bottom.
    clientSize = dialog_frame::clientOf(QSize(rowRight + kRightMargin, text.bottom() + 1 + kBottomMargin));
    closeButton.geometry = QRect(QPoint(kMargin, clientSize.height() - 5 - kButton.height()), kButton);
    closeButton.visible = true;
}

void HelpWindow::setTexts() {
    caption = help_texts::caption();
    closeButton.caption = help_texts::closeButton();
    for (size_t i = 0; i < help_texts::kSuperNames.size(); ++i)
        chickenPictures[kColours + i].caption = help_texts::superName(i);
    // Both parts end in CR LF, so the keyboard section follows the cheat words with no separator
    // needed.
    textBox.text = help_texts::text() + help_texts::keys();
}

void HelpWindow::startNextPicture() {
    chickenPictures[nextToStart].animated = true;
    ++nextToStart;
    // The tick that starts picture 12, the thirteenth, also stops the timer, so 13 ticks start
    // every picture.
    if (nextToStart >= kPictures)
        startTimer->setEnabled(false);
}
