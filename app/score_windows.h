#pragma once

class GameProgram;
class QtHost;

// The high-score window and the result window open through the host.
void registerScoreWindows(QtHost &host, GameProgram &program);
