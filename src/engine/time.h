#pragma once
// Scene time, frame time and the global time scale, plus the frame cap of the frame loop.
//
// Two clocks: in a window the frame loop measures real time (scene time counts a stall whole,
// the frame time at most a third of a second); headless and offscreen runs use a
// fixed step, where frame n after a scene load is at exactly n / rate seconds (worked out from the
// frame count, never summed), so the same input gives the same run.

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame; scaled seconds since the scene was loaded.
    static float deltaTime();
    static float timeSinceLevelLoad();
    // The same without the time scale; unscaledTime counts from the start of the process.
    static float unscaledDeltaTime();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // takes effect from the next frame; negative counts as 0
    // The time scale this frame's times were worked out with.
    static float frameTimeScale();
    // Scaled seconds since the scene was loaded at `fraction` of the way through this frame: 0 is
    // the last frame's time, 1 exactly timeSinceLevelLoad(). For work split into even parts of a
    // frame, each part seeing the time it would have seen in a frame of its own.
    static float timeSinceLevelLoadAt(double fraction);
    static int frameCount();                // frames since the process started
    static int framesSinceLevelLoad();
    static constexpr float fixedDeltaTime = 0.02f;  // the fixed physics step

    static void Reset();
    // Every frame lasts exactly 1 / rate seconds of unscaled time.
    static void UseFixedStep(int rate);
    static void UseRealTime();
    static bool FixedStep();

    // Driven by the frame loop: a new frame that took `realSeconds` (ignored with a fixed step);
    // a scene was loaded (scene time restarts at 0 with the next frame); fixed steps to run now.
    static void BeginFrame(double realSeconds);
    static void LevelLoaded();
    static int TakeFixedSteps();

    // With a fixed step only. The scene time `frames` frames after this one will have; and
    // `frames` frames at once, each begun and its fixed steps dropped, the clock left exactly as
    // that many BeginFrame and TakeFixedSteps calls leave it.
    static float timeSinceLevelLoadIn(int frames);
    static void SkipFixedFrames(int frames);
};

// Holds a target frame rate by telling the loop how long to sleep after each frame. Deadlines
// follow each other at 1 / rate; a loop that falls more than one frame behind starts afresh
// instead of racing to catch up.
class FrameLimiter {
public:
    // Seconds to sleep after a frame that ended at `now` (seconds on any steady clock).
    double SleepAfterFrame(double now, int targetFrameRate);

private:
    double deadline_ = -1;
};

}  // namespace engine
