// The level-milestone analytics event from the colony scene as the game builds it: it carries the
// scene's play-time clock.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "persist/helper.h"
#include "sim/services_port.h"
#include "sim/save_data.h"
#include "sim/time_manager.h"
#include "ui/colony_fixture.h"

namespace {

// The run's analytics service: what it was sent, and the running colony scene's clock at that moment.
class AnalyticsRecorder : public AnalyticsPort {
public:
    void CustomEvent(const std::string& name, const std::vector<AnalyticsValue>& values) override {
        names.push_back(name);
        for (const auto& [key, value] : values)
            if (key == "time_session") sessions.push_back(std::get<std::string>(value));
        ColonyScene* scene = ColonyScene::Active();
        clock.push_back(scene ? Helper::ToTimeString(static_cast<int>(scene->colony().sceneTime.totalSeconds())) : "");
    }
    std::vector<std::string> names, sessions, clock;
};

using ColonyAnalytics = ColonySceneTest;

TEST_F(ColonyAnalytics, TheFifthLevelReportsTheScenesPlayTime) {
    AnalyticsRecorder analytics;
    session.analytics = &analytics;
    Start();
    ASSERT_EQ(Script("wait 6\ncontinue\nwait 9\n"), 0) << err.str();
    // A colony a sale away from level 5.
    XP& xp = Data().Xp;
    xp.Level = 4;
    xp.Value = xp.UpperLimit() - 10.0f;
    ASSERT_EQ(Script("sell 2 2\nwait 1\n"), 0) << err.str();

    ASSERT_EQ(analytics.names, std::vector<std::string>{"level_5_reached"});
    ASSERT_EQ(analytics.sessions.size(), 1u);
    EXPECT_EQ(analytics.sessions[0], analytics.clock[0]);
    EXPECT_NE(analytics.sessions[0], "00:00");
}

}  // namespace
