#pragma once
// The analytics event sent when the colony reaches every fifth level.

class Colony;

struct AnalyticsReporter {
    // Sends "level_<level>_reached" with the colony's credits, its four experience counters and
    // the session (the colony scene's play-time clock) and total play times.
    static void ReportLevelUp(Colony& colony, int level);
};
