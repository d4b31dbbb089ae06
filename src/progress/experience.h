#pragma once
// Levels: the experience a colony has been granted (Colony::AddXp) waits in its queue; every
// rendered frame the HUD pours a little of it into XP.Value and raises the level.

class Colony;

struct Experience {
    static constexpr float PourPerFrame = 20.0f;

    // Takes up to max from the colony's queue and returns it: all of it when less than max is
    // queued, nothing when the queue is not above 0.
    static float Take(Colony& colony, float max);

    // What one frame's pour did, so that the HUD redraws its level bar and level text.
    struct Poured {
        bool any = false;      // experience moved: the bar shows XP.Ratio again
        bool levelUp = false;  // the level rose by one
    };
    // The HUD's work of one rendered frame, also while the game is paused: pours up to
    // PourPerFrame points, asks the advertising service to load its advertisements while the
    // total is above 90 % of the threshold, and levels up at most once, reporting the new total
    // to the leaderboard, every fifth level to analytics, and revealing the new level. Tells the
    // colony's listener when experience moved.
    static Poured PourFrame(Colony& colony);
};
