#include "engine/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Clock {
    int rate = 0;  // frames per second of the fixed step; 0 for real time
    int frame = -1;
    int levelFrame = -1;
    float scale = 1;
    // With a fixed step, scene time is segmentBase + (levelFrame - segmentFrame) * scale / rate,
    // a new segment starting whenever the scale changes.
    int segmentFrame = 0;
    double segmentBase = 0;
    double levelTime = 0;
    double lastLevelTime = 0;  // the level time of the frame before
    float frameScale = 1;      // the scale this frame ran at
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    long fixedDone = 0;
};

Clock& C() {
    static Clock clock;
    return clock;
}

// With a fixed step: the scene time of a level frame, from its count (never summed).
double FixedLevelTime(const Clock& c, int levelFrame) {
    return c.segmentBase + (levelFrame - c.segmentFrame) * static_cast<double>(c.scale) / c.rate;
}

}  // namespace

float Time::deltaTime() { return C().delta; }
float Time::timeSinceLevelLoad() { return static_cast<float>(C().levelTime); }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
double Time::unscaledTime() { return C().unscaled; }
float Time::timeScale() { return C().scale; }
float Time::frameTimeScale() { return C().frameScale; }

float Time::timeSinceLevelLoadAt(double fraction) {
    const Clock& c = C();
    if (fraction >= 1) return static_cast<float>(c.levelTime);
    // Worked out in double, so a part that falls on a whole second lands on it after the cast.
    return static_cast<float>(c.lastLevelTime + (c.levelTime - c.lastLevelTime) * std::max(fraction, 0.0));
}
int Time::frameCount() { return std::max(C().frame, 0); }
int Time::framesSinceLevelLoad() { return std::max(C().levelFrame, 0); }
bool Time::FixedStep() { return C().rate > 0; }

void Time::SetTimeScale(float scale) {
    Clock& c = C();
    scale = std::max(scale, 0.f);
    if (c.levelFrame < 0) {
        c.segmentFrame = 0;
        c.segmentBase = 0;
    } else {
        c.segmentFrame = c.levelFrame;
        c.segmentBase = c.levelTime;
    }
    c.scale = scale;
}

void Time::Reset() {
    const int rate = C().rate;
    C() = Clock{};
    C().rate = rate;
}

void Time::UseFixedStep(int rate) { C().rate = std::max(rate, 1); }
void Time::UseRealTime() { C().rate = 0; }

void Time::BeginFrame(double realSeconds) {
    Clock& c = C();
    ++c.frame;
    ++c.levelFrame;
    c.lastLevelTime = c.levelFrame == 0 ? 0.0 : c.levelTime;
    c.frameScale = c.scale;
    if (c.rate > 0) {
        c.unscaledDelta = 1.f / static_cast<float>(c.rate);
        c.delta = c.scale / static_cast<float>(c.rate);
        c.levelTime = FixedLevelTime(c, c.levelFrame);
        c.unscaled = static_cast<double>(c.frame) / c.rate;
    } else {
        // Scene time follows the clock through a stall (a slow save, a dragged window), so the
        // colony's loop owes the stalled seconds and catches them up one step a frame. Only the
        // frame time is held to a third of a second, so eased movements do not leap.
        const double real = std::max(realSeconds, 0.0);
        c.unscaledDelta = static_cast<float>(std::min(real, 1.0 / 3.0));
        c.delta = c.unscaledDelta * c.scale;
        c.levelTime = c.levelFrame == 0 ? 0.0 : c.levelTime + real * c.scale;
        c.unscaled += real;
    }
}

void Time::LevelLoaded() {
    Clock& c = C();
    c.levelFrame = -1;
    c.levelTime = 0;
    c.lastLevelTime = 0;
    c.segmentFrame = 0;
    c.segmentBase = 0;
    c.fixedDone = 0;
}

float Time::timeSinceLevelLoadIn(int frames) {
    const Clock& c = C();
    return static_cast<float>(FixedLevelTime(c, c.levelFrame + frames));
}

void Time::SkipFixedFrames(int frames) {
    Clock& c = C();
    if (c.rate <= 0 || frames <= 0) return;
    // Every frame but the last only moves the counts; the last is a frame of its own, so it sees
    // the time of the one before as frame by frame would.
    c.frame += frames - 1;
    c.levelFrame += frames - 1;
    if (frames > 1) c.levelTime = FixedLevelTime(c, c.levelFrame);
    BeginFrame(0);
    TakeFixedSteps();  // the steps taken only ever catch up with the latest frame
}

int Time::TakeFixedSteps() {
    Clock& c = C();
    const long due = static_cast<long>(std::floor(c.levelTime / fixedDeltaTime + 1e-4));
    const long steps = std::max(due - c.fixedDone, 0L);
    c.fixedDone = std::max(due, c.fixedDone);
    return static_cast<int>(std::min(steps, 10L));  // after a stall, drop steps rather than spiral
}

double FrameLimiter::SleepAfterFrame(double now, int targetFrameRate) {
    if (targetFrameRate <= 0) {
        deadline_ = -1;
        return 0;
    }
    const double budget = 1.0 / targetFrameRate;
    deadline_ = deadline_ < 0 ? now + budget : deadline_ + budget;
    if (deadline_ < now - budget) deadline_ = now;
    return std::max(0.0, deadline_ - now);
}

}  // namespace engine
