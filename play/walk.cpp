#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
bool Form1::walkRunning() const { return false; }
void Form1::advanceWalk() {}
void Form1::stopWalk() {}
