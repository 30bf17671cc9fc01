#include "app/game_program.h"

GameProgram::GameProgram(Host &host)
    : services_{settings_, clock_, random_, sound_, host, web_, browser_, development_}, form_(services_),
      view_(form_, clock_) {
    form_.setHallOfFame(&hall_);
    clock_.setAfterTick([this] { view_.refresh(); });
}

void GameProgram::start() {
    form_.Form_Load();
    view_.refresh();
    view_.show();
}
