#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::RacunajPut(int16_t, int16_t) {}
