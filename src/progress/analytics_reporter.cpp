#include "progress/analytics_reporter.h"

#include <string>
#include <vector>

#include "persist/helper.h"
#include "progress/services_port.h"
#include "sim/save_data.h"

std::function<float()> AnalyticsReporter::SessionSeconds;

void AnalyticsReporter::ReportLevelUp(int level) {
    const SaveData& data = SaveData::Instance();
    const XP& xp = data.Xp;
    const float session = SessionSeconds ? SessionSeconds() : 0.0f;
    const std::vector<AnalyticsValue> values = {
        {"credits", data.credit},
        {"objectives", xp.ObjectivesCompleted},
        {"buildings", xp.ConstructedBuildings},
        {"trade", xp.TradeIncome},
        {"workers", xp.WorkersHired},
        {"time_session", Helper::ToTimeString(static_cast<int>(session))},
        {"time_total", data.Time.TimeString()},
    };
    ServicePorts::Analytics().CustomEvent("level_" + std::to_string(level) + "_reached", values);
}
