#include "progress/experience.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "persist/labels.h"
#include "progress/analytics_reporter.h"
#include "progress/services_port.h"
#include "rules/core.h"
#include "sim/ports.h"
#include "sim/save_data.h"

namespace {
float xpQueue = 0.0f;

// 550 L^2 + 1000 in 32-bit integers. Unsigned arithmetic wraps where a signed product would
// overflow; the conversion back gives the two's-complement value a 32-bit int would hold.
float Threshold(std::uint32_t level) { return static_cast<float>(static_cast<std::int32_t>(550u * level * level + 1000u)); }

// The leaderboard takes the total truncated to a whole number.
std::int64_t Score(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18f) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18f) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}
}  // namespace

float XP::UpperLimit() const { return Threshold(static_cast<std::uint32_t>(Level)); }

float XP::LowerLimit() const { return Level == 1 ? 0.0f : Threshold(static_cast<std::uint32_t>(Level) - 1u); }

float XP::Ratio() const { return (Value - LowerLimit()) / (UpperLimit() - LowerLimit()); }

bool XP::CanLevelUp() const { return Value > UpperLimit(); }

bool XP::ValueOverThreshold() const { return Value > 0.9f * UpperLimit(); }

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

Experience::Poured Experience::PourFrame() {
    Poured result;
    if (!(xpQueue > 0.0f)) return result;
    XP& xp = SaveData::Instance().Xp;
    xp.Value += Take(PourPerFrame);
    result.any = true;

    // Loaded now, the advertisements are ready when the level-up banner closes.
    if (xp.ValueOverThreshold()) {
        ServicePorts::Ads().RequestInterstitial();
        ServicePorts::Ads().RequestRewarded();
    }
    if (!xp.CanLevelUp()) return result;

    // Wraps like a 32-bit int, so that a level read from a damaged save cannot overflow.
    xp.Level = static_cast<int>(static_cast<std::uint32_t>(xp.Level) + 1u);
    result.levelUp = true;
    ServicePorts::Games().UpdateLeaderboardScore(0, Score(xp.Value));
    if (xp.Level % 5 == 0) AnalyticsReporter::ReportLevelUp(xp.Level);
    Ports::Hud().ShowRevealAnim(Labels::Get("Level") + " " + std::to_string(xp.Level));
    return result;
}

void Experience::Reset() { xpQueue = 0.0f; }
