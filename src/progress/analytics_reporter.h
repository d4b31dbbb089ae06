#pragma once
// The analytics event sent when the colony reaches every fifth level.

#include <functional>

struct AnalyticsReporter {
    // Sends "level_<level>_reached" with the colony's credits, its four experience counters and
    // the session and total play times.
    static void ReportLevelUp(int level);

    // Seconds of play since the colony scene started (the scene's play-time clock); 0 when unset.
    static std::function<float()> SessionSeconds;
};
