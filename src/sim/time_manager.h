#pragma once
// The colony scene's own play-time clock, from 0:00:00 at each entry into the scene. Its minute
// handler autosaves; every fifth minute the shareholders take their cut.

#include "sim/save_data.h"

class TimeManager {
public:
    GameClock time;

    // The first manager alive becomes the instance. The clock's handlers refer to this object.
    TimeManager();
    ~TimeManager();
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;
    static TimeManager* Instance();

    float totalSeconds() const { return time.TotalSeconds(); }
    void Tick() { time.Tick(); }

    void everyMinute();    // autosave
    void every5minutes();  // shareholder cut
};
