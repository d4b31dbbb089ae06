#pragma once
// A colony scene's own play-time clock, from 0:00:00 at each entry into the scene. Its minute
// handler records a history sample and autosaves (through the function its owner sets); every
// fifth minute the shareholders take their cut.

#include <functional>

#include "sim/save_data.h"

class TimeManager {
public:
    GameClock time;
    std::function<void()> autosave;  // unset: nothing is saved

    explicit TimeManager(Colony& colony);
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    float totalSeconds() const { return time.TotalSeconds(); }
    void Tick() { time.Tick(); }
    void everyMinute();    // history sample, autosave
    void every5minutes();  // shareholder cut

private:
    Colony& colony_;
};
