/*
 * Turns resource balances and staffed service capacity into percentages, then blends them into one
 * happiness figure. The results sit in static fields that hold 0 until the first calculation, and
 * the note functions word the same figures for display from live data.
 */
#include "progress/kpi.h"

#include <algorithm>

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/resources.h"
#include "sim/ports.h"
#include "sim/save_data.h"

using B = Enums::Building;
using R = Enums::Resource;

float KPI::Happiness = 0.0f;
float KPI::Water = 0.0f;
float KPI::Oxygen = 0.0f;
float KPI::Food = 0.0f;
float KPI::CarbonDioxide = 0.0f;
float KPI::Education = 0.0f;
float KPI::Health = 0.0f;

// Workers one service building serves.
namespace {
constexpr float kCarbonDioxideWorkers = 50.0f;
constexpr float kHealthWorkers = 40.0f;
constexpr float kEducationWorkers = 60.0f;
}  // namespace

void KPI::Calculate(int _Level) {
    // The levels lag the unlock levels of the buildings that fix each indicator.
    Water = _Level >= 10 ? CalculateKPI(R::Water) : 100.0f;
    Food = _Level >= 11 ? CalculateKPI(R::Food) : 100.0f;
    Oxygen = _Level >= 12 ? CalculateKPI(R::Oxygen) : 100.0f;
    CarbonDioxide = _Level >= 14 ? CalculateKPI(B::CARBONDIOXIDEREMOVER, kCarbonDioxideWorkers) : 100.0f;
    Health = _Level >= 16 ? CalculateKPI(B::MEDICALCLINIC, kHealthWorkers) : 100.0f;
    Education = _Level >= 18 ? CalculateKPI(B::TECHNOLOGYINSTITUTE, kEducationWorkers) : 100.0f;

    const auto [lowest, highest] = std::minmax({Water, Food, Oxygen, CarbonDioxide, Health, Education});
    // The worst indicator dominates: a lowest of 30 with a highest of 100 gives (2400 + 2000) /
    // 100 = 44, which triggers the tip, while 40 and 100 give 52.
    Happiness = (lowest * 80.0f + highest * 20.0f) / 100.0f;
    if (Happiness < 50.0f && Happiness > 0.0f) Ports::Hud().ShowTip("TIP_WORKERS_UNHAPPY");
}

float KPI::CalculateKPI(R _resType) {
    const Resource& r = Resources::Get(_resType);
    // A balanced resource reads 100 even with empty storages; the fill counts only once
    // consumption exceeds production.
    return r.Net() >= 0.0f ? 100.0f : r.StoredPercent();
}

float KPI::CalculateKPI(B type, float provideToXWorkers) {
    const int count = SaveData::Instance().BuildingAvailableCount(Enums::Name(type));
    const float workers = Resources::Workers();
    // Without workers nobody lacks service, and the division below would be by zero.
    if (workers == 0.0f) return 100.0f;
    // Two clinics at 40 workers each for 120 workers give 66.7; spare capacity is capped at 100.
    return std::min(100.0f, static_cast<float>(count) * provideToXWorkers / workers * 100.0f);
}

std::string KPI::Note(R _resType) {
    const Resource& r = Resources::Get(_resType);
    // Same test as in CalculateKPI, so the text matches the indicator.
    if (r.Net() >= 0.0f)
        return Labels::Get("HIGH_PRODUCTION", Format::Number(r.Production, "0.0"),
                           Format::Number(r.Consumption, "0.0"));
    return Labels::Get("STORED_PERCENTAGE", Format::Number(r.StoredPercent(), "0.0"));
}

std::string KPI::Note(const std::string& buildingID, int provideToXWorkers) {
    const int count = SaveData::Instance().BuildingAvailableCount(buildingID);
    return std::to_string(count) + " x " + Labels::Get(buildingID + "_NAME") + " (" +
           Labels::Get("SupportUpTo", std::to_string(provideToXWorkers * count)) + ")";
}

void KPI::Reset() {
    Happiness = Water = Oxygen = Food = CarbonDioxide = Education = Health = 0.0f;
}
