#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::Prebaci3(std::function<void()> then) { if (then) then(); }
bool Form1::flashRunning() const { return false; }
void Form1::advanceFlashes() {}
void Form1::cancelFlashes() {}
