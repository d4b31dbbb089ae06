#pragma once
// One map slot: empty, under construction, or holding a building of one catalogue type.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/building_data.h"
#include "rules/enums.h"

class Random;

// A building alert (a value record, copied on assignment). Type NONE marks an empty entry.
struct Alert {
    Enums::AlertType Type = Enums::AlertType::NONE;
    Enums::Resource ResourceType = Enums::Resource::None;
    int BuildingIndex = 0;  // stays 0 in a building's own copy
    std::string BuildingID;
    int BuildingCount = 0;

    // "Solar Array 2": the type's name as written, then the count.
    std::string BuildingTitle() const;
    // An empty entry again, field by field, so the id keeps its storage for the next alert.
    void Clear() {
        Type = Enums::AlertType::NONE;
        ResourceType = Enums::Resource::None;
        BuildingIndex = 0;
        BuildingID.clear();
        BuildingCount = 0;
    }
};

struct Building {
    // Persisted fields, in save-file order.
    std::string ID;  // empty for an empty slot
    int Index = 0;
    int Count = 0;  // serial number among buildings of the same type
    ::Alert Alert;
    float WorkerBusy = 0.0f;
    int Level = 0;
    Enums::BuildingState State = Enums::BuildingState::EMPTY;
    float Maintenance = 0.0f;
    int IsBusy = 0;
    int TimeTotal = 0;
    int TimeRemain = 0;
    float Stored = 0.0f;

    // Not persisted: the catalogue row of ID (an empty row for an empty slot). Never null.
    // Set it only through LoadData or StartConstruction (or replace the whole record), so that
    // the colony's storage index sees the change.
    BuildingDataRef Data;

    // An empty slot.
    explicit Building(int _Index = 0);

    void LoadData();

    std::string Title() const;
    std::string Desc() const;
    const std::string& SpriteName() const { return Data->SpriteName; }
    int SpriteIndex() const { return Data->SpriteIndex; }
    int ConsumptionWorker() const { return Data->ConsumptionWorker; }
    float ConsumptionMemory() const {  // CPU held
        return State == Enums::BuildingState::CONSTRUCTING ? Data->ConstructionCPU : Data->ConsumptionCPU;
    }
    const std::vector<BuildingStat>& Consumptions() const { return Data->Consumptions; }
    const std::vector<BuildingStat>& Productions() const { return Data->Productions; }
    Enums::Resource StorageType() const { return Data->Storage.ResourceType; }
    float MaintenanceTools() const;  // tools to restore maintenance to 100 (negative)
    float TimePercent() const;       // construction progress, 0 to 1
    bool IsAvailable() const {  // built and STARTED or PAUSED
        using S = Enums::BuildingState;
        return !ID.empty() && (State == S::STARTED || State == S::PAUSED);
    }
    float Efficiency() const {  // percent
        const int jobs = Data->ConsumptionWorker;
        const float m = Maintenance;
        if (jobs == 0) return m > 50.0f ? 100.0f : 2.0f * m;
        const float r = WorkerBusy / static_cast<float>(jobs);
        return m > 50.0f ? r * 100.0f : m * r * 2.0f;
    }

    float WorkersAdd(float add);
    float WorkersRemove(float total);
    void WorkersRemoveAll();

    // The figures below are inline: the production cycle and the recount ask them of every
    // building, several times each.
    float ConsumptionCapacity(Enums::Resource resourceType) const {
        return FirstValue(Data->Consumptions, resourceType);
    }
    float Consumption(Enums::Resource resourceType) const {
        if (ID.empty() || State != Enums::BuildingState::STARTED) return 0.0f;
        const float efficiency = Efficiency();
        if (efficiency == 0.0f) return 0.0f;
        // Input rises as efficiency falls.
        return ConsumptionCapacity(resourceType) * 100.0f / efficiency;
    }
    float ProductionCapacity(Enums::Resource resourceType) const {
        return FirstValue(Data->Productions, resourceType);
    }
    float Production(Enums::Resource resourceType) const {
        if (ID.empty() || State != Enums::BuildingState::STARTED) return 0.0f;
        return ProductionCapacity(resourceType) * Efficiency() / 100.0f;
    }
    float StorageCapacity(Enums::Resource resourceType) const {
        using S = Enums::BuildingState;
        if (ID.empty() || State == S::EMPTY || State == S::CONSTRUCTING || State == S::STOPPED) return 0.0f;
        return Data->Storage.ResourceType == resourceType ? Data->Storage.Value : 0.0f;
    }
    float StorageAvailable(Enums::Resource resourceType) const;
    float StorageStored(Enums::Resource resourceType) const;
    float StorageAdd(Enums::Resource resourceType, float _addition) {
        using S = Enums::BuildingState;
        if (ID.empty() || State == S::EMPTY || State == S::CONSTRUCTING || State == S::STOPPED ||
            Data->Storage.ResourceType != resourceType)
            return _addition;
        if (_addition > 0.0f) {
            const float cap = Data->Storage.Value;
            const float free = cap - Stored;
            // A store holding more than its capacity (an edited save) takes nothing and creates nothing.
            if (free <= 0.0f) return _addition;
            if (free >= _addition) {
                Stored += _addition;
                return 0.0f;
            }
            Stored = cap;
            return _addition - free;
        }
        if (Stored == 0.0f) return _addition;
        if (Stored < -_addition) {
            const float rest = Stored + _addition;
            Stored = 0.0f;
            return rest;
        }
        Stored += _addition;
        return 0.0f;
    }

    // Repair points in, or (incr 0) wear drawn from the colony's generator.
    float DecreaseMaintenance(float incr, Random& random);
    // One second of the building's clock; true when it runs. completed (if given) tells whether
    // this second finished its construction.
    bool UpdateClock(bool* completed = nullptr);
    // count: the building's serial number among its type (the colony's last count plus one).
    void StartConstruction(const std::string& _ModuleID, int count);
    // Built: the caller grants its experience and tells the screen.
    void CompleteConstruction();

    // Goes up whenever a record is created, copied or re-linked to the catalogue; indexes over
    // the buildings rebuild when it has moved.
    static uint64_t LinkVersion() { return LinkStamp::version; }

private:
    static float FirstValue(const std::vector<BuildingStat>& stats, Enums::Resource type) {
        for (const auto& s : stats)
            if (s.ResourceType == type) return s.Value;
        return 0.0f;
    }
    struct LinkStamp {
        LinkStamp() noexcept { ++version; }
        LinkStamp(const LinkStamp&) noexcept { ++version; }
        LinkStamp& operator=(const LinkStamp&) noexcept {
            ++version;
            return *this;
        }
        static inline uint64_t version = 0;
    };
    LinkStamp linkStamp_;
};
