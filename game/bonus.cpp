// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

#include "game/saturating.h"

// A fresh caption gets the whole of its effect.
void Playfield::showBonus(const QString &caption) {
    labPlus.caption = caption;
    labPlus.captionEffect = caption_effect::SpringOut;
    labPlusEffect->setEnabled(false);
    labPlusEffect->setEnabled(true);
}

// When the bonus label's effect has run its course its points are banked.
void Playfield::labPlus_EffectEnd() {
    labPlusEffect->setEnabled(false);
    Score = saturatingAdd(Score, pendingPoints);
    pendingPoints = 0;
    showScore();
    labPlus.caption.clear();
    labPlus.captionEffect = caption_effect::None;
}
