#include "rules/resources.h"

#include <array>
#include <cstddef>

#include "persist/labels.h"
#include "sim/ports.h"

using R = Enums::Resource;

float Resource::AvailablePercent() const {
    if (!IsStorageInfinite && _Storage == 0.0f) return 0.0f;
    return (Storage() - Stored) / Storage() * 100.0f;
}

float Resource::StoredPercent() const {
    if (!IsStorageInfinite && _Storage == 0.0f) return 0.0f;
    return Stored / Storage() * 100.0f;
}

float Resources::WorkersBusy = 0.0f;
float Resources::JobsTotal = 0.0f;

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

// Records handed out for types without a record. Callers often hold the reference for a few
// statements (read a field, write another), so each hand-out must be a distinct object that
// stays put; a ring gives that without allocating. A reference stays valid until this many
// further hand-outs, and every hand-out starts all zero, so nothing written to one is seen again.
std::array<Resource, 16> scratch;
size_t nextScratch = 0;

float WorkerUse(R type) {
    return Resources::Workers() * Resources::Get(type).StoredPercent() * -0.002f;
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

bool Refuse(R type, const char* id) {
    Ports::Hud().ShowAlert(Labels::Get(id));
    Ports::Hud().ShowResourceHelp(type);
    return false;
}
}  // namespace

std::vector<Resource>& Resources::List() {
    static std::vector<Resource> list = BuildList();
    return list;
}

Resource& Resources::Get(R type) {
    for (auto& r : List())
        if (r.Type == type) return r;
    Resource& fresh = scratch[nextScratch];
    nextScratch = (nextScratch + 1) % scratch.size();
    fresh = Resource{};
    return fresh;
}

float Resources::Workers() { return Get(R::Workers).Stored; }
float Resources::WorkersIdle() { return Workers() - WorkersBusy; }

float Resources::WorkerWaterConsumption() { return WorkerUse(R::Water); }
float Resources::WorkerFoodConsumption() { return WorkerUse(R::Food); }
float Resources::WorkerOxygenConsumption() { return WorkerUse(R::Oxygen); }

bool Resources::CheckCost(R resourceType, float negative_value) {
    if (resourceType == R::Credits) return true;  // the balance may go below zero
    if (resourceType == R::CPU) {
        if (negative_value == 0.0f) return true;
        const Resource& cpu = Get(R::CPU);
        if (cpu.Stored + negative_value <= cpu.Storage()) return true;
        return Refuse(resourceType, "NOT_ENOUGH_CPU");
    }
    if (Get(resourceType).Stored + negative_value >= 0.0f) return true;
    return Refuse(resourceType, RefusalText(resourceType));
}

bool Resources::CanStore(R type, float positive_value) {
    const Resource& r = Get(type);
    return positive_value <= r.Storage() - r.Stored;
}

bool Resources::CanConsume(R type, float negative_value) { return Get(type).Stored + negative_value >= 0.0f; }

void Resources::Reset() {
    List() = BuildList();
    WorkersBusy = 0.0f;
    JobsTotal = 0.0f;
    scratch.fill(Resource{});
    nextScratch = 0;
}
