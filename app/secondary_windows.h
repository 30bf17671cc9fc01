#pragma once

class GameProgram;
class QtHost;

// Tells the host how each secondary window opens over the main window.
void registerSecondaryWindows(QtHost &host, GameProgram &program);
