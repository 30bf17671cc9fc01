// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

#include "game/saturating.h"

// A fresh caption gets the whole of its effect.
void Playfield::showBonus(const QString &caption) {
    bonusLabel.caption = caption;
    bonusLabel.captionEffect = caption_effect::SpringOut;
    bonusEffectTimer->setEnabled(false);
    bonusEffectTimer->setEnabled(true);
}

// When the bonus label's effect has run its course its points are banked.
void Playfield::endBonusEffect() {
    bonusEffectTimer->setEnabled(false);
    score = saturatingAdd(score, pendingPoints);
    pendingPoints = 0;
    showScore();
    bonusLabel.caption.clear();
    bonusLabel.captionEffect = caption_effect::None;
}
