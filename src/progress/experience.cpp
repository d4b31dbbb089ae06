#include "progress/experience.h"

#include "rules/core.h"
#include "sim/save_data.h"

namespace {
float xpQueue = 0.0f;
}

void Experience::AddXp(Enums::ExperienceType type, float _amount) {
    XP& xp = SaveData::Instance().Xp;
    switch (type) {
        case Enums::ExperienceType::OBJECTIVES:
            xp.ObjectivesCompleted += 1.0f;
            xpQueue += _amount * Core::XP_MULTIPLIER_OBJECTIVES;
            break;
        case Enums::ExperienceType::CONSTRUCTION:
            xp.ConstructedBuildings += 1.0f;
            xpQueue += _amount * Core::XP_MULTIPLIER_BUILDINGS;
            break;
        case Enums::ExperienceType::TRADE:
            xp.TradeIncome += _amount;
            xpQueue += _amount * Core::XP_MULTIPLIER_TRADE;
            break;
        case Enums::ExperienceType::WORKERS:
            xp.WorkersHired += _amount;
            xpQueue += _amount * Core::XP_MULTIPLIER_WORKERS;
            break;
    }
}

float Experience::Queued() { return xpQueue; }

float Experience::Take(float max) {
    if (!(xpQueue > 0.0f)) return 0.0f;
    if (xpQueue < max) {
        const float all = xpQueue;
        xpQueue = 0.0f;
        return all;
    }
    xpQueue -= max;
    return max;
}

void Experience::Reset() { xpQueue = 0.0f; }
