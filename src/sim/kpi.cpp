/*
 * Rates the colony's supplies and services in percent and blends them into Happiness. The
 * Calculate that takes the colony only counts the service buildings and passes the counts to the
 * other one, which sets every indicator. Supplies are judged by net production and storage fill,
 * services by the share of workers they can serve. Both read the Resources passed in, so the
 * totals must be recounted before the indicators.
 */
#include "sim/kpi.h"

#include <algorithm>

#include "persist/format.h"
#include "persist/labels.h"
#include "sim/save_data.h"

using B = Enums::Building;
using R = Enums::Resource;

// Workers one service building serves.
namespace {
constexpr float kCarbonDioxideWorkers = 50.0f;
constexpr float kHealthWorkers = 40.0f;
constexpr float kEducationWorkers = 60.0f;

float ServiceKPI(int count, const Resources& resources, float provideToXWorkers) {
    const float workers = resources.Workers();
    // Without workers nobody lacks the service, and the division below would be by zero.
    if (workers == 0.0f) return 100.0f;
    // Two clinics at 40 workers each serve 80 of 100 workers, which gives 80. Three would give 120
    // and are capped at 100.
    return std::min(100.0f, static_cast<float>(count) * provideToXWorkers / workers * 100.0f);
}
}  // namespace

const std::array<std::string, 3>& KPI::ServiceIds() {
    // The order is fixed: a building's place here is its index in the counts and in the services
    // array that Calculate reads.
    static const std::array<std::string, 3> ids = {Enums::Name(B::CARBONDIOXIDEREMOVER), Enums::Name(B::MEDICALCLINIC),
                                                   Enums::Name(B::TECHNOLOGYINSTITUTE)};
    return ids;
}

void KPI::Calculate(int _Level, const SaveData& data, const Resources& resources) {
    // The three services' available buildings, counted in one walk of the slots.
    std::array<int, 3> counts{};
    // 14 is the lowest level at which a service indicator counts, so below it the walk is skipped
    // and the zero counts go unread. Lowering a service's level under 14 means lowering this one
    // too.
    if (_Level >= 14) {
        const auto& ids = ServiceIds();
        const size_t lengths[3] = {ids[0].size(), ids[1].size(), ids[2].size()};
        const auto counted = [&](const Building& b, int k) {
            // The length first: most slots hold none of the three.
            return b.ID.size() == lengths[k] && b.ID == ids[k] && b.IsAvailable();
        };
        for (const auto& b : data.Buildings) {
            counts[0] += counted(b, 0);
            counts[1] += counted(b, 1);
            counts[2] += counted(b, 2);
        }
    }
    Calculate(_Level, counts, resources);
}

void KPI::Calculate(int _Level, const std::array<int, 3>& services, const Resources& resources) {
    // The levels lag the unlock levels of the buildings that fix each indicator.
    Water = _Level >= 10 ? CalculateKPI(resources, R::Water) : 100.0f;
    Food = _Level >= 11 ? CalculateKPI(resources, R::Food) : 100.0f;
    Oxygen = _Level >= 12 ? CalculateKPI(resources, R::Oxygen) : 100.0f;
    CarbonDioxide = _Level >= 14 ? ServiceKPI(services[0], resources, kCarbonDioxideWorkers) : 100.0f;
    Health = _Level >= 16 ? ServiceKPI(services[1], resources, kHealthWorkers) : 100.0f;
    Education = _Level >= 18 ? ServiceKPI(services[2], resources, kEducationWorkers) : 100.0f;

    // Comes after the six are set. The initializer list form of minmax answers copies, so the pair
    // stays valid after the list is gone.
    const auto [lowest, highest] = std::minmax({Water, Food, Oxygen, CarbonDioxide, Health, Education});
    // The weakest indicator weighs four times the strongest: 40 and 100 give (3200 + 2000) / 100 =
    // 52. The ones between have no effect.
    Happiness = (lowest * 80.0f + highest * 20.0f) / 100.0f;
}

float KPI::CalculateKPI(const Resources& resources, R _resType) {
    const Resource& r = resources.Get(_resType);
    // An empty store still reads 100 while production covers consumption. In deficit, a store 35
    // percent full reads 35.
    return r.Net() >= 0.0f ? 100.0f : r.StoredPercent();
}

float KPI::CalculateKPI(const SaveData& data, const Resources& resources, B type, float provideToXWorkers) {
    // Applies no level limit, so it can answer less than 100 where Calculate still sets 100.
    return ServiceKPI(data.BuildingAvailableCount(Enums::Name(type)), resources, provideToXWorkers);
}

std::string KPI::Note(const Resources& resources, R _resType) {
    const Resource& r = resources.Get(_resType);
    // The same test as in CalculateKPI, so the text matches the way the percentage was reached.
    if (r.Net() >= 0.0f)
        return Labels::Get("HIGH_PRODUCTION", Format::Number(r.Production, "0.0"),
                           Format::Number(r.Consumption, "0.0"));
    return Labels::Get("STORED_PERCENTAGE", Format::Number(r.StoredPercent(), "0.0"));
}

std::string KPI::Note(const SaveData& data, const std::string& buildingID, int provideToXWorkers) {
    const int count = data.BuildingAvailableCount(buildingID);
    return std::to_string(count) + " x " + Labels::Get(buildingID + "_NAME") + " (" +
           Labels::Get("SupportUpTo", std::to_string(provideToXWorkers * count)) + ")";
}
