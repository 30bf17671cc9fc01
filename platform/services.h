#pragma once

class SettingsStore;
class Clock;
class RandomSource;
class SoundPlayer;
class Host;

// The platform as the game sees it, built once by the program and by test fixtures.
struct Services {
    SettingsStore &settings;
    Clock &clock;
    RandomSource &random;
    SoundPlayer &sound;
    Host &host;
};
