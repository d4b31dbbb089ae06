/*
 * Keeps the running figures of a single map slot: crew, stored goods, upkeep and construction
 * clock. The methods that take an offer of workers or repair points return what they could not
 * use, so a caller can hand the rest to the next building. StartConstruction links the catalogue
 * row and sets the clock, which UpdateClock runs down before calling CompleteConstruction. Data
 * must match ID, so a record whose ID came from a save needs LoadData first.
 */
#include "sim/building.h"

#include "persist/format.h"
#include "persist/labels.h"
#include "sim/random.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

Building::Building(int _Index) : Index(_Index) { LoadData(); }

void Building::LoadData() {
    Data = BuildingDatas::Get(ID);
    ++LinkStamp::version;
}

std::string Building::Title() const {
    return Format::ToUpper(Labels::Get(ID + "_NAME")) + " " + std::to_string(Count);
}

std::string Building::Desc() const { return Labels::Get(ID + "_DESC"); }

float Building::MaintenanceTools() const { return (Maintenance - 100.0f) * 1.1f - 5.0f; }

float Building::TimePercent() const {
    if (TimeTotal == 0) return 0.0f;
    return static_cast<float>(TimeTotal - TimeRemain) / static_cast<float>(TimeTotal);
}

float Building::WorkersAdd(float add) {
    if (add == 0.0f) return 0.0f;
    const float jobs = static_cast<float>(Data->ConsumptionWorker);
    // A full building hands a negative offer back untouched as well. Short of that, with 10 jobs
    // and 8 filled, an offer of 5 fills two and returns 3.
    if (jobs == 0.0f || WorkerBusy == jobs) return add;
    const float free = jobs - WorkerBusy;
    if (free >= add) {
        // Idle workers fall below zero when a habitat goes under employed workers: the negative
        // offer takes them off this partly staffed building, but never below nobody.
        if (WorkerBusy + add < 0.0f) {
            // Two workers and an offer of -5 leave nobody here and pass -3 on.
            const float rest = WorkerBusy + add;
            WorkerBusy = 0.0f;
            return rest;
        }
        WorkerBusy += add;
        return 0.0f;
    }
    WorkerBusy = jobs;
    return add - free;
}

float Building::WorkersRemove(float total) {
    if (total == 0.0f) return 0.0f;
    if (Data->ConsumptionWorker == 0 || WorkerBusy == 0.0f) return total;
    if (WorkerBusy > total) {
        WorkerBusy -= total;
        return 0.0f;
    }
    const float rest = total - WorkerBusy;
    WorkerBusy = 0.0f;
    return rest;
}

void Building::WorkersRemoveAll() {
    if (Data->ConsumptionWorker != 0) WorkerBusy = 0.0f;
}

float Building::StorageAvailable(R resourceType) const {
    const float capacity = StorageCapacity(resourceType);
    // Without the zero test, a stopped store or a question about another resource would answer
    // minus Stored.
    return capacity == 0.0f ? 0.0f : capacity - Stored;
}

float Building::StorageStored(R resourceType) const {
    return StorageCapacity(resourceType) == 0.0f ? 0.0f : Stored;
}

float Building::DecreaseMaintenance(float incr, Random& random) {
    if (State != S::STARTED) return incr;
    if (incr > 0.0f) {
        if (Maintenance == 100.0f) return incr;
        if (100.0f - Maintenance > incr) {
            Maintenance += incr;
            return 0.0f;
        }
        // With maintenance at 95 and 12 points offered, 5 are used and 7 go on to the next
        // building.
        const float rest = incr - (100.0f - Maintenance);
        Maintenance = 100.0f;
        return rest;
    }
    // Wear strikes half of the time, a quarter point at a time, and stops below 5.
    if (random.Range(0, 10) >= 5) return 0.0f;
    // Wear from exactly 5 still goes through, leaving 4.75.
    if (Maintenance < 5.0f) return 0.0f;
    Maintenance -= 0.25f;
    return 0.0f;
}

bool Building::UpdateClock(bool* completed) {
    if (completed) *completed = false;
    if (ID.empty() || IsBusy == 0) return false;
    TimeRemain -= 1;
    if (TimeRemain > 0) return true;
    if (State != S::STARTED) {
        TimeRemain = 0;
        if (State == S::CONSTRUCTING) {
            CompleteConstruction();
            if (completed) *completed = true;
        }
    }
    // True even in the second that finishes the site, when IsBusy is already 0, so TickBuildings
    // still sends its events.
    return true;
}

void Building::StartConstruction(const std::string& _ModuleID, int count) {
    ID = _ModuleID;
    Count = count;
    Data = BuildingDatas::Get(ID);
    ++LinkStamp::version;
    State = S::CONSTRUCTING;
    IsBusy = 1;
    TimeTotal = TimeRemain = Data->ConstructionTime;
}

void Building::CompleteConstruction() {
    Maintenance = 100.0f;
    IsBusy = 0;
    Level = 1;
    State = S::STARTED;
}
