// Storage accounting, the colony totals and the workers: the SaveData methods that move amounts
// into and out of the storage buildings and rebuild the registry from the buildings.

#include <string>

#include "persist/labels.h"
#include "progress/kpi.h"
#include "rules/resources.h"
#include "sim/ports.h"
#include "sim/save_data.h"

using R = Enums::Resource;

float SaveData::UpdateStorages(R type, float signed_value) {
    // Slot order decides which storage fills and empties first.
    for (auto& b : Buildings)
        if (b.StorageCapacity(type) > 0.0f) signed_value = b.StorageAdd(type, signed_value);
    float stored = 0.0f;
    for (const auto& b : Buildings)
        if (b.StorageType() == type) stored += b.Stored;
    Resources::Get(type).Stored = stored;
    return signed_value;
}

void SaveData::UpdateResources() {
    if (credit < 0.0f) credit += credit * 0.0005f;

    float cpuStorage = 0.0f;
    float cpuStored = 0.0f;
    for (const auto& b : Buildings) {
        cpuStorage += b.StorageCapacity(R::CPU);
        cpuStored += b.ConsumptionMemory();
    }
    Resource& cpu = Resources::Get(R::CPU);
    cpu.SetStorage(cpuStorage);
    cpu.Stored = cpuStored;

    UpdateWorkers();

    for (R type : {R::Workers, R::Electricity, R::Water, R::Mineral, R::Iron, R::PanteniteOre, R::Oxygen,
                   R::Hydrogen, R::Food, R::Concrete, R::Pantenite, R::Tools, R::Fuel})
        UpdateResource(type);

    KPI::Calculate(Xp.Level);
}

void SaveData::UpdateResource(R type) {
    float consumptionCapacity = 0.0f;
    float productionCapacity = 0.0f;
    float consumption = 0.0f;
    float production = 0.0f;
    float stored = 0.0f;
    float storage = 0.0f;
    for (const auto& b : Buildings) {
        consumptionCapacity += b.ConsumptionCapacity(type);
        productionCapacity += b.ProductionCapacity(type);
        consumption += b.Consumption(type);
        production += b.Production(type);
        if (b.StorageType() == type) {
            stored += b.Stored;
            storage += b.StorageCapacity(type);
        }
    }
    Resource& r = Resources::Get(type);
    r.ConsumptionCapacity = consumptionCapacity;
    r.ProductionCapacity = productionCapacity;
    r.Consumption = consumption;
    r.Production = production;
    r.Stored = stored;
    r.SetStorage(storage);

    float use = 0.0f;
    switch (type) {
        case R::Water: use = Resources::WorkerWaterConsumption(); break;
        case R::Food: use = Resources::WorkerFoodConsumption(); break;
        case R::Oxygen: use = Resources::WorkerOxygenConsumption(); break;
        default: return;
    }
    r.Consumption += use;
    UpdateStorages(type, use);  // what the storages cannot supply is dropped
}

void SaveData::UpdateWorkers() {
    float busy = 0.0f;
    float jobs = 0.0f;
    for (const auto& b : Buildings) {
        busy += b.WorkerBusy;
        jobs += static_cast<float>(b.ConsumptionWorker());
    }
    Resources::WorkersBusy = busy;
    Resources::JobsTotal = jobs;
    if (Resources::JobsTotal - Resources::WorkersBusy > 8.0f) Ports::Hud().ShowTip("TIP_WORKERS_REQUIRED");
}

bool SaveData::CanHireWorkers() {
    if (credit < 0.0f) {
        Ports::Hud().ShowAlert(Labels::Get("MSG_CANT_HIRE_WORKERS0"));
        Ports::Hud().ShowMessageBox(Labels::Get("MSG_CANT_HIRE_WORKERS2"));
        return false;
    }
    if (objectiveSet >= 8 && KPI::Happiness < 50.0f) {
        Ports::Hud().ShowAlert(Labels::Get("MSG_CANT_HIRE_WORKERS1"));
        Ports::Hud().ShowMessageBox(Labels::Get("MSG_CANT_HIRE_WORKERS3"));
        return false;
    }
    return true;
}

void SaveData::FireWorkers() {
    const float product = Resources::Workers() * 0.15f;
    const int n = static_cast<int>(product) + 1;
    if (n < 4) return;
    Ports::Hud().ShowMessageBox(Labels::Get("MSG_WORKERS_LEAVE", std::to_string(n)));
    const float leaving = static_cast<float>(n);
    if (Resources::WorkersIdle() >= leaving) {
        UpdateStorages(R::Workers, -leaving);
        return;
    }
    // Idle workers go first; the rest come off the jobs, lowest slots first.
    float d = leaving - Resources::WorkersIdle();
    for (auto& b : Buildings) {
        d = b.WorkersRemove(d);
        if (d == 0.0f) break;
    }
    float busy = 0.0f;
    for (const auto& b : Buildings) busy += b.WorkerBusy;
    Resources::WorkersBusy = busy;
    UpdateStorages(R::Workers, -Resources::WorkersIdle());
}
