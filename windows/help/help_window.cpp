// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/help/help_window.h"

#include "assets/picture_catalog.h"
#include "game/cell_codes.h"
#include "platform/dialog_frame.h"
#include "platform/picture_theme.h"
#include "windows/help/help_texts.h"

namespace {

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

FrmHelp::FrmHelp(const Services &services)
    : Timer1(services.clock.createTimer(QStringLiteral("FrmHelp.Timer1"), kStartStep)) {
    Timer1->setHandler([this] {
        Timer1_Timer();
        if (changed_)
            changed_();
    });
}

FrmHelp::~FrmHelp() = default;

void FrmHelp::Form_Load() {
    n = 0;
    layOut();
    setTexts();
    Text1.caret = static_cast<int>(Text1.text.size());
    Timer1->setEnabled(true);
}

void FrmHelp::layOut() {
    for (int i = 0; i < kColours; ++i) {
        im[i].geometry = QRect(kMargin + kPictureSize * i, kMargin, kPictureSize, kPictureSize);
        im[i].show(pictures::MoveImage(i));
    }
    const QRect first = im[0].geometry;
    const int columnWidth = 2 * first.width() + 5;
    for (int i = kColours; i < kPictures; ++i) {
        im[i].geometry = QRect(kMargin, first.bottom() + 1 + (i - kColours) * kSuperHeight, columnWidth, kSuperHeight);
        im[i].show(pictures::OrgImage(kSuperCodes[i - kColours]));
        im[i].align = Panel::Align::Right;
        const auto look = picture_theme::plainWindow(picture_theme::current());
        im[i].foreColor = look ? look->ink : 0xff000000;
    }
    for (Panel &picture : im) {
        picture.animated = false;
        picture.visible = true;
    }

    const int rowRight = im[kColours - 1].geometry.right() + 1;
    const int textLeft = im[3].geometry.left();
    const int textTop = im[10].geometry.top() - 20;
    Text1.geometry = QRect(textLeft, textTop, rowRight - textLeft, kTextLines * first.height());
    Text1.readOnly = true;
    const QRect text = Text1.geometry;
    Shape1 = FrameShape{QRect(text.left() - 10, text.top() - 3, text.width() + 9, text.height() + 6), 0xffc0c0c0, 5};

    clientSize = dialog_frame::clientOf(QSize(rowRight + kRightMargin, text.bottom() + 1 + kBottomMargin));
    cmdClose.geometry = QRect(QPoint(kMargin, clientSize.height() - 5 - kButton.height()), kButton);
    cmdClose.visible = true;
}

void FrmHelp::setTexts() {
    caption = help_texts::caption();
    cmdClose.caption = help_texts::closeButton();
    for (size_t i = 0; i < help_texts::kSuperNames.size(); ++i)
        im[kColours + i].caption = help_texts::superName(i);
    Text1.text = help_texts::text() + help_texts::keys();
}

void FrmHelp::Timer1_Timer() {
    im[n].animated = true;
    ++n;
    if (n >= kPictures)
        Timer1->setEnabled(false);
}
