/*
 * Packs a snapshot of the colony's credits, experience counters and play times into one analytics
 * event whose name carries the level, so level 10 sends "level_10_reached".
 */
#include "progress/analytics_reporter.h"

#include <string>
#include <vector>

#include "persist/helper.h"
#include "sim/colony.h"

void AnalyticsReporter::ReportLevelUp(Colony& colony, int level) {
    const SaveData& data = colony.data;
    const XP& xp = data.Xp;
    // Fractional seconds are dropped by the int cast below, so 59.9 is formatted as 59.
    const float session = colony.sceneTime.totalSeconds();
    const std::vector<AnalyticsValue> values = {
        {"credits", data.credit},
        {"objectives", xp.ObjectivesCompleted},
        {"buildings", xp.ConstructedBuildings},
        {"trade", xp.TradeIncome},
        {"workers", xp.WorkersHired},
        {"time_session", Helper::ToTimeString(static_cast<int>(session))},
        {"time_total", data.Time.TimeString()},
    };
    colony.services.Analytics().CustomEvent("level_" + std::to_string(level) + "_reached", values);
}
