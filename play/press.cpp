#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::Press(int, int) {}
