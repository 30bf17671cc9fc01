#pragma once

// The hall of fame's interface belongs to the game, which offers it results.
#include "game/hall_of_fame.h"
