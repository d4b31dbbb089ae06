#pragma once
// Experience grants and levels. A grant updates its counter in SaveData::Instance().Xp at once and
// queues the experience; every rendered frame the HUD pours a little of the queue into XP.Value
// and raises the level.

#include "rules/enums.h"

struct Experience {
    static constexpr float PourPerFrame = 20.0f;

    // One grant: objectives and construction count 1 per grant, trade and workers the amount.
    // A type outside the four adds nothing.
    static void AddXp(Enums::ExperienceType type, float _amount);

    // Experience granted but not yet poured (HudManager.xpQueue).
    static float Queued();
    // Takes up to max from the queue and returns it: all of it when less than max is queued,
    // nothing when the queue is not above 0.
    static float Take(float max);

    // What one frame's pour did, so that the HUD redraws its level bar and level text.
    struct Poured {
        bool any = false;      // experience moved: the bar shows XP.Ratio again
        bool levelUp = false;  // the level rose by one
    };
    // The HUD's work of one rendered frame, also while the game is paused: pours up to
    // PourPerFrame points, asks the advertising service to load its advertisements while the
    // total is above 90 % of the threshold, and levels up at most once, reporting the new total
    // to the leaderboard, every fifth level to analytics, and showing the reveal banner.
    static Poured PourFrame();

    // Empties the queue (a new colony scene; tests).
    static void Reset();
};
