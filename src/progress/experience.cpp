#include "progress/experience.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "persist/labels.h"
#include "progress/analytics_reporter.h"
#include "sim/colony.h"

namespace {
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

float Experience::Take(Colony& colony, float max) {
    float& xpQueue = colony.xpQueue;
    if (!(xpQueue > 0.0f)) return 0.0f;
    if (xpQueue < max) {
        const float all = xpQueue;
        xpQueue = 0.0f;
        return all;
    }
    xpQueue -= max;
    return max;
}

Experience::Poured Experience::PourFrame(Colony& colony) {
    Poured result;
    if (!(colony.xpQueue > 0.0f)) return result;
    XP& xp = colony.data.Xp;
    xp.Value += Take(colony, PourPerFrame);
    result.any = true;

    // Loaded now, the advertisements are ready when the level-up banner closes.
    if (xp.ValueOverThreshold()) {
        colony.services.Ads().RequestInterstitial();
        colony.services.Ads().RequestRewarded();
    }
    if (!xp.CanLevelUp()) {
        colony.events().ExperienceGained(false);
        return result;
    }

    // Wraps like a 32-bit int, so that a level read from a damaged save cannot overflow.
    xp.Level = static_cast<int>(static_cast<std::uint32_t>(xp.Level) + 1u);
    result.levelUp = true;
    colony.services.Games().UpdateLeaderboardScore(0, Score(xp.Value));
    if (xp.Level % 5 == 0) AnalyticsReporter::ReportLevelUp(colony, xp.Level);
    colony.events().ExperienceGained(true);
    colony.events().Revealed(Labels::Get("Level") + " " + std::to_string(xp.Level));
    return result;
}
