/*
 * Builds the resource registry and answers questions about fill levels, worker needs and
 * affordability. The constructor fills the list from a fixed price table; amounts start at zero
 * and are written by callers through Get. Find serves Get when the remembered position fails, and
 * the remaining methods read their records through Get.
 */
#include "rules/resources.h"

#include <array>
#include <cstddef>


using R = Enums::Resource;

float Resource::AvailablePercent() const {
    // Avoids dividing by zero. Without storage both percentages are 0, so they do not add up to
    // 100.
    if (!IsStorageInfinite && _Storage == 0.0f) return 0.0f;
    return (Storage() - Stored) / Storage() * 100.0f;
}

float Resource::StoredPercent() const {
    if (!IsStorageInfinite && _Storage == 0.0f) return 0.0f;
    return Stored / Storage() * 100.0f;
}

namespace {
std::vector<Resource> BuildList() {
    struct Price {
        R type;
        float buy;
        float sell;
    };
    static constexpr Price prices[] = {
        {R::Workers, -11.0f, 0.0f},       {R::CPU, 0.0f, 0.0f},           {R::Electricity, 0.0f, 0.0f},
        {R::Mineral, -2.0f, 1.5f},        {R::Iron, -2.5f, 1.9f},         {R::Concrete, -2.8f, 2.1f},
        {R::Tools, -4.2f, 3.1f},          {R::Food, -7.0f, 5.1f},         {R::Water, -5.6f, 4.1f},
        {R::Oxygen, -7.2f, 6.1f},         {R::Hydrogen, -7.4f, 6.6f},     {R::Fuel, -8.2f, 7.1f},
        {R::PanteniteOre, -12.2f, 10.1f}, {R::Pantenite, -14.4f, 12.1f},
    };
    std::vector<Resource> list;
    list.reserve(std::size(prices));
    for (const auto& p : prices) {
        Resource r;
        r.Type = p.type;
        r.PriceBuy = p.buy;
        r.PriceSell = p.sell;
        list.push_back(r);
    }
    return list;
}

const char* RefusalText(R type) {
    switch (type) {
        case R::Workers: return "NOT_ENOUGH_WORKERS";
        case R::Oxygen: return "NOT_ENOUGH_OXYGEN";
        case R::Concrete: return "NOT_ENOUGH_CONCRETE";
        case R::Tools: return "NOT_ENOUGH_TOOLS";
        case R::Fuel: return "NOT_ENOUGH_FUEL";
        default: return "NOT_ENOUGH_RESOURCE";
    }
}

}  // namespace

Resources::Resources() : list_(BuildList()) {}

Resource& Resources::Find(R type) {
    const auto n = static_cast<size_t>(type);
    for (size_t k = 0; k < list_.size(); ++k) {
        if (list_[k].Type != type) continue;
        // Remembers the position so that the next Get for this type skips the walk.
        if (n < found_.size()) found_[n] = static_cast<uint8_t>(k);
        return list_[k];
    }
    Resource& fresh = scratch_[nextScratch_];
    // The ring has 16 slots, so the 17th hand-out reuses and clears the first.
    nextScratch_ = (nextScratch_ + 1) % scratch_.size();
    fresh = Resource{};
    return fresh;
}

float Resources::Workers() const { return Get(R::Workers).Stored; }
float Resources::WorkersIdle() const { return Workers() - WorkersBusy; }

// With 50 workers and water 80% full this is 50 * 80 * -0.002 = -8; use shrinks as the store
// empties.
float Resources::WorkerUse(R type) const { return Workers() * Get(type).StoredPercent() * -0.002f; }
float Resources::WorkerWaterConsumption() const { return WorkerUse(R::Water); }
float Resources::WorkerFoodConsumption() const { return WorkerUse(R::Food); }
float Resources::WorkerOxygenConsumption() const { return WorkerUse(R::Oxygen); }

std::optional<Shortfall> Resources::CheckCost(R resourceType, float negative_value) const {
    // Credits have no record here, so without this exit any cost would be measured against zero
    // and refused.
    if (resourceType == R::Credits) return {};  // the balance may go below zero
    if (resourceType == R::CPU) {
        // An action needing no CPU passes even when usage already exceeds capacity.
        if (negative_value == 0.0f) return {};
        const Resource& cpu = Get(R::CPU);
        if (cpu.Stored + negative_value <= cpu.Storage()) return {};
        return Shortfall{"NOT_ENOUGH_CPU", resourceType};
    }
    // Spending exactly what is stored is allowed: 30 stored and -30 leaves 0.
    if (Get(resourceType).Stored + negative_value >= 0.0f) return {};
    return Shortfall{RefusalText(resourceType), resourceType};
}

