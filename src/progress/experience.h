#pragma once
// Experience grants. A grant updates its counter in SaveData::Instance().Xp at once and queues the
// experience; the HUD pours the queue into XP.Value a little per frame and raises the level.

#include "rules/enums.h"

struct Experience {
    // One grant: objectives and construction count 1 per grant, trade and workers the amount.
    // A type outside the four adds nothing.
    static void AddXp(Enums::ExperienceType type, float _amount);

    // Experience granted but not yet poured (HudManager.xpQueue).
    static float Queued();
    // Takes up to max from the queue and returns it: all of it when less than max is queued,
    // nothing when the queue is not above 0.
    static float Take(float max);

    // Empties the queue (a new colony scene; tests).
    static void Reset();
};
