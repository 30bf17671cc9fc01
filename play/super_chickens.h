// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Playfield;

// A right press steps the chicken through the powers in stock, Pilot, Ghost,
// Boxer, and then back to a plain chicken. It never spends stock.
void rotatePower(Playfield &f, int cell);
// In clean time every press takes away what stands in the cell.
void removeInCleanTime(Playfield &f, int cell);
