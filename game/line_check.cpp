#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::Proveri() { moveState = 0; }
void Form1::CalcOnBoard() {}
