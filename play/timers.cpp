#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::Timer2_Timer() {}
void Form1::TimerBoja_Timer() { TimerBoja->setEnabled(false); }
void Form1::TimerShow_Timer() {}
void Form1::Timer4_Timer() {}
void Form1::Timer3_Timer() {}
void Form1::cmdRnd_Click() {}
void Form1::labPlus_EffectEnd() {}
void Form1::RestoreGame() {}
