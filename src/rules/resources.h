#pragma once
// The resource registry: colony-wide totals and trade prices of the 14 tracked resources.
// Totals are derived from the buildings and rebuilt every production cycle; nothing here is saved.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/enums.h"

struct Resource {
    Enums::Resource Type = Enums::Resource::None;
    float PriceBuy = 0.0f;   // credits per unit bought (negative)
    float PriceSell = 0.0f;  // credits per unit sold (positive)
    float Stored = 0.0f;     // for Workers: living in habitats; for CPU: capacity in use
    float _Storage = 0.0f;   // read through Storage()
    bool IsStorageInfinite = false;
    float ConsumptionCapacity = 0.0f;
    float ProductionCapacity = 0.0f;
    float Consumption = 0.0f;
    float Production = 0.0f;

    float Storage() const { return IsStorageInfinite ? 9999.0f : _Storage; }
    void SetStorage(float value) { _Storage = value; }
    float Available() const { return Storage() - Stored; }
    float AvailablePercent() const;
    float StoredPercent() const;
    float Net() const { return Production + Consumption; }
    float NetCapacity() const { return ProductionCapacity + ConsumptionCapacity; }
};

// Why a spending action may not go ahead: the label id of the text the player sees and the
// resource whose help the HUD offers.
struct Shortfall {
    std::string label;
    Enums::Resource resource = Enums::Resource::None;
};

// One colony's registry (a Colony owns one).
class Resources {
public:
    Resources();

    // The 14 records in registry order.
    std::vector<Resource>& List() { return list_; }
    const std::vector<Resource>& List() const { return list_; }

    // The record of a type (first match in list order). A type without a record (None, All,
    // Maintenance, Credits) gets a fresh all-zero record that is not in the list: whatever is
    // written to it is lost. See resources.cpp for how long such a reference stays valid.
    // The kept position is tried here, inline: a production cycle asks some 2,000 times.
    Resource& Get(Enums::Resource type) {
        const auto n = static_cast<size_t>(type);
        if (n < found_.size()) {
            const size_t k = found_[n];
            if (k < list_.size() && list_[k].Type == type) return list_[k];
        }
        return Find(type);
    }
    const Resource& Get(Enums::Resource type) const { return const_cast<Resources*>(this)->Get(type); }

    float WorkersBusy = 0.0f;  // workers assigned to buildings
    float JobsTotal = 0.0f;    // jobs offered by all buildings

    float Workers() const;
    float WorkersIdle() const;
    // The workers' own use per production cycle (negative or 0).
    float WorkerWaterConsumption() const;
    float WorkerFoodConsumption() const;
    float WorkerOxygenConsumption() const;

    // Whether a spending action may go ahead; a refusal says what the player is told. Spends
    // nothing. For CPU the amount is the positive capacity the action will occupy.
    std::optional<Shortfall> CheckCost(Enums::Resource resourceType, float negative_value) const;
    bool CanStore(Enums::Resource type, float positive_value) const {
        const Resource& r = Get(type);
        return positive_value <= r.Storage() - r.Stored;
    }
    bool CanConsume(Enums::Resource type, float negative_value) const {
        return Get(type).Stored + negative_value >= 0.0f;
    }

private:
    std::vector<Resource> list_;
    // Records handed out for types without a record. Callers often hold the reference for a few
    // statements (read a field, write another), so each hand-out must be a distinct object that
    // stays put; a ring gives that without allocating. A reference stays valid until this many
    // further hand-outs, and every hand-out starts all zero, so nothing written to one is seen again.
    mutable std::array<Resource, 16> scratch_{};
    mutable size_t nextScratch_ = 0;
    // Where Get last found each type's record (the list's types are set once and differ), checked
    // before use: the lookups of a production cycle skip the walk down the list.
    mutable std::array<uint8_t, 32> found_{};
    float WorkerUse(Enums::Resource type) const;
    Resource& Find(Enums::Resource type);  // Get past its kept position
};
