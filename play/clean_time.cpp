#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
bool Form1::StartCleanTime() { return false; }
void Form1::SuperTimer_Timer() {}
