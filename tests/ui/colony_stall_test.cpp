// The colony scene on a clock that runs in real time, as in a window: a stall of five seconds is
// owed to play and caught up at one step a frame, never two in one frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "ui/colony_fixture.h"

namespace {

// Real time as a window has it, on a clock the test moves: each sleep passes, and a stall is
// time that passes between two frames.
class ClockedBackend : public engine::HeadlessBackend {
public:
    ClockedBackend() : HeadlessBackend(1080, 1920) {}
    bool RealTime() const override { return true; }
    double Now() const override { return now_; }
    void Sleep(double seconds) override { now_ += seconds; }
    void Stall(double seconds) { now_ += seconds; }

private:
    double now_ = 1000.0;
};

class ColonyStall : public ColonySceneTest {
protected:
    void StartClocked() {
        auto backend = std::make_unique<ClockedBackend>();
        clock = backend.get();
        StartOn(std::move(backend));
    }
    engine::App& App() { return *app_; }
    // The steps due by now: step k runs once the scene time reaches k - 1 seconds.
    static float Due() { return std::floor(engine::Time::timeSinceLevelLoad()) + 1.0f; }

    ClockedBackend* clock = nullptr;
};

TEST_F(ColonyStall, FiveStalledSecondsAreCaughtUpOneStepAFrame) {
    StartClocked();
    Frames(60);
    ASSERT_TRUE(colony->StartedUp());
    ASSERT_EQ(Game().timeKeeper, Due());
    const float played = Data().Time.TotalSeconds();

    clock->Stall(5.0);
    std::vector<int> steps;
    for (int f = 0; f < 12; ++f) {
        const float before = Game().timeKeeper;
        Frames(1);
        steps.push_back(static_cast<int>(Game().timeKeeper - before));
    }
    EXPECT_GE(engine::Time::timeSinceLevelLoad(), 7.0f) << "the stall counts in scene time";
    EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), 1) << "no frame runs two steps";
    EXPECT_EQ(std::count(steps.begin(), steps.begin() + 5, 1), 5) << "each frame after the stall catches up one";
    EXPECT_EQ(Game().timeKeeper, Due()) << "caught up";
    EXPECT_EQ(Data().Time.TotalSeconds() - played, static_cast<float>(std::accumulate(steps.begin(), steps.end(), 0)))
        << "every owed step is played";
}

// A host that paused the frames (a hidden browser page) resumes without owing that time.
TEST_F(ColonyStall, TimeBeforeAResumeIsNotOwed) {
    StartClocked();
    Frames(60);
    ASSERT_TRUE(colony->StartedUp());
    const double scene = engine::Time::timeSinceLevelLoad();
    const float played = Data().Time.TotalSeconds();
    clock->Stall(3600.0);
    App().Resume();
    Frames(3);
    EXPECT_LT(engine::Time::timeSinceLevelLoad() - scene, 0.5);
    EXPECT_LE(Data().Time.TotalSeconds() - played, 1.0f) << "no hour of steps owed";
}

}  // namespace
