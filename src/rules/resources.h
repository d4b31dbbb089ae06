#pragma once
// The resource registry: colony-wide totals and trade prices of the 14 tracked resources.
// Totals are derived from the buildings and rebuilt every production cycle; nothing here is saved.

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

struct Resources {
    // The 14 records in registry order.
    static std::vector<Resource>& List();

    // The record of a type (first match in list order). A type without a record (None, All,
    // Maintenance, Credits) gets a fresh all-zero record that is not in the list: whatever is
    // written to it is lost. See resources.cpp for how long such a reference stays valid.
    static Resource& Get(Enums::Resource type);

    static float WorkersBusy;  // workers assigned to buildings
    static float JobsTotal;    // jobs offered by all buildings

    static float Workers();
    static float WorkersIdle();
    // The workers' own use per production cycle (negative or 0).
    static float WorkerWaterConsumption();
    static float WorkerFoodConsumption();
    static float WorkerOxygenConsumption();

    // Whether a spending action may go ahead; on refusal it tells the player why. Spends nothing.
    // For CPU the amount is the positive capacity the action will occupy.
    static bool CheckCost(Enums::Resource resourceType, float negative_value);
    static bool CanStore(Enums::Resource type, float positive_value);
    static bool CanConsume(Enums::Resource type, float negative_value);

    // Back to the state of a fresh process: prices as built, every total and counter 0.
    static void Reset();
};
