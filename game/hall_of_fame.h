#pragma once

// The hall of fame as the end of a game sees it. The main window has already
// decided that the result may enter; the hall of fame opens the high-score
// window modally to take the player's name (the window inserts the result
// into the shared table) and writes the table back once the window closes.
class HallOfFame {
public:
    virtual ~HallOfFame() = default;
    virtual void EnterResult() = 0;
};
