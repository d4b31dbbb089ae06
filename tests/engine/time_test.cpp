#include "engine/time.h"

#include <gtest/gtest.h>

using engine::FrameLimiter;
using engine::Time;

namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Time::UseFixedStep(30);
        Time::LevelLoaded();
    }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, FixedStepFrameNIsAtNOverThirtyExactly) {
    for (int n = 0; n <= 3000; ++n) {
        Time::BeginFrame(123.0);  // the real time is ignored
        ASSERT_EQ(Time::timeSinceLevelLoad(), static_cast<float>(n / 30.0)) << "frame " << n;
    }
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.f / 30);
    EXPECT_EQ(Time::framesSinceLevelLoad(), 3000);
}

TEST_F(TimeTest, PartsOfAFasterFrameFallOnTheTimesOfSlowerFrames) {
    // Frames at x1, then at x4 (from the frame after the change): each quarter of an x4 frame is
    // at the time of one x1 frame, exactly, whole seconds included.
    for (int n = 0; n < 7; ++n) Time::BeginFrame(0);
    EXPECT_EQ(Time::frameTimeScale(), 1.f);
    Time::SetTimeScale(4);
    EXPECT_EQ(Time::frameTimeScale(), 1.f) << "this frame ran at the old scale";
    int x1Frame = 6;
    for (int n = 0; n < 3000; ++n) {
        Time::BeginFrame(0);
        ASSERT_EQ(Time::frameTimeScale(), 4.f);
        for (int part = 1; part <= 4; ++part) {
            ++x1Frame;
            ASSERT_EQ(Time::timeSinceLevelLoadAt(part / 4.0), static_cast<float>(x1Frame / 30.0)) << "x1 frame " << x1Frame;
        }
        ASSERT_EQ(Time::timeSinceLevelLoadAt(1.0), Time::timeSinceLevelLoad());
    }
}

TEST_F(TimeTest, TimeScaleStopsAndSpeedsSceneTime) {
    for (int n = 0; n <= 30; ++n) Time::BeginFrame(0);
    Time::SetTimeScale(0);  // a pause from the next frame on
    for (int n = 0; n < 10; ++n) Time::BeginFrame(0);
    EXPECT_EQ(Time::timeSinceLevelLoad(), 1.f);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.f / 30);
    Time::SetTimeScale(2);
    Time::BeginFrame(0);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 1.f + 2.f / 30);
    Time::SetTimeScale(-1);  // counts as a pause
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(TimeTest, LoadingASceneRestartsSceneTime) {
    for (int n = 0; n < 45; ++n) Time::BeginFrame(0);
    Time::SetTimeScale(0.5f);
    Time::LevelLoaded();
    Time::SetTimeScale(1);  // set during the new scene's start-up
    Time::BeginFrame(0);
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0);
    Time::BeginFrame(0);
    EXPECT_EQ(Time::timeSinceLevelLoad(), static_cast<float>(1 / 30.0));
    EXPECT_EQ(Time::frameCount(), 46);
}

TEST_F(TimeTest, FixedStepsFollowSceneTime) {
    int steps = 0;
    for (int n = 0; n <= 30; ++n) {  // one second: frames 0 to 30
        Time::BeginFrame(0);
        steps += Time::TakeFixedSteps();
    }
    EXPECT_EQ(steps, 50);  // 50 steps of 0.02 s
    Time::SetTimeScale(0);
    Time::BeginFrame(0);
    EXPECT_EQ(Time::TakeFixedSteps(), 0);
}

TEST_F(TimeTest, RealTimeCountsAStallWholeButHoldsTheFrameTime) {
    Time::UseRealTime();
    Time::BeginFrame(0.5);  // frame 0 is at 0 whatever it took
    EXPECT_EQ(Time::timeSinceLevelLoad(), 0);
    Time::BeginFrame(0.02);
    Time::BeginFrame(5.0);  // a stall: scene time owes all of it, the frame time a third of a second
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 5.02, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 5.52, 1e-6);
    Time::SetTimeScale(0);  // paused: a stall adds nothing
    Time::BeginFrame(3.0);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 5.02, 1e-6);
}

// The clock every frame would show, so that frames passed over at once can be compared.
struct Shown {
    float level, half, delta, unscaledDelta, scale;
    double unscaled;
    int frames, levelFrames, fixedSteps;
    bool operator==(const Shown&) const = default;
};
Shown Now(int fixedSteps) {
    return {Time::timeSinceLevelLoad(), Time::timeSinceLevelLoadAt(0.5), Time::deltaTime(), Time::unscaledDeltaTime(),
            Time::frameTimeScale(), Time::unscaledTime(), Time::frameCount(), Time::framesSinceLevelLoad(), fixedSteps};
}

TEST_F(TimeTest, FramesPassedOverAtOnceLeaveTheClockOfFrameByFrame) {
    // From a fresh scene and from deep into one, at x1 and x4 (changed just before), over one
    // frame to several thousands: the clock's every figure and the next frame's fixed steps.
    struct Case {
        int before;
        float scale;
        int frames;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{0, 1, 29}, Case{1000, 1, 31}, Case{1000, 4, 7}, Case{90000, 1, 5000},
                          Case{90000, 4, 2}}) {
        Shown last[2], next[2];
        for (int atOnce = 0; atOnce < 2; ++atOnce) {
            Time::Reset();
            Time::LevelLoaded();
            for (int n = 0; n < c.before; ++n) {
                Time::BeginFrame(0);
                Time::TakeFixedSteps();
            }
            Time::SetTimeScale(c.scale);
            if (atOnce) {
                Time::SkipFixedFrames(c.frames);
            } else {
                for (int n = 0; n < c.frames; ++n) {
                    Time::BeginFrame(0);
                    Time::TakeFixedSteps();
                }
            }
            last[atOnce] = Now(0);
            const float coming = Time::timeSinceLevelLoadIn(1);
            Time::BeginFrame(0);
            EXPECT_EQ(Time::timeSinceLevelLoad(), coming);
            next[atOnce] = Now(Time::TakeFixedSteps());
        }
        const auto where = testing::Message() << "after " << c.before << " frames, " << c.frames << " at x" << c.scale;
        EXPECT_TRUE(last[1] == last[0]) << where;
        EXPECT_TRUE(next[1] == next[0]) << where;
    }
}

TEST(FrameLimiter, HoldsTheRateAndStartsAfreshWhenFarBehind) {
    FrameLimiter l;
    const double f = 1.0 / 30;
    EXPECT_NEAR(l.SleepAfterFrame(10.0, 30), f, 1e-9);       // the first frame waits a whole frame
    EXPECT_NEAR(l.SleepAfterFrame(10.0 + f + 0.01, 30), f - 0.01, 1e-9);  // a 10 ms frame
    // A slow frame eats into the next frame's wait, no more.
    EXPECT_NEAR(l.SleepAfterFrame(10.0 + 3 * f - 0.005, 30), 0.005, 1e-9);
    // Far behind (a second's stall): no sleep and no rush afterwards.
    EXPECT_EQ(l.SleepAfterFrame(12.0, 30), 0);
    EXPECT_NEAR(l.SleepAfterFrame(12.001, 30), f - 0.001, 1e-9);
    // No target: never sleep.
    EXPECT_EQ(l.SleepAfterFrame(13.0, 0), 0);
    EXPECT_EQ(l.SleepAfterFrame(13.0, -1), 0);
}

}  // namespace
