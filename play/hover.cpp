#include "game/form1.h"

// SCAFFOLD: replaced by the real implementation
void Form1::Polje_MouseEnter(int) {}
void Form1::Polje_MouseLeave(int) {}
void Form1::TimerBlink_Timer() {}
void Form1::picTegla_MouseEnter(int) {}
void Form1::picTegla_MouseLeave(int) {}
void Form1::cmdRnd_MouseEnter() {}
void Form1::cmdRnd_MouseLeave() {}
