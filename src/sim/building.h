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
    float ConsumptionMemory() const;  // CPU held
    const std::vector<BuildingStat>& Consumptions() const { return Data->Consumptions; }
    const std::vector<BuildingStat>& Productions() const { return Data->Productions; }
    Enums::Resource StorageType() const { return Data->Storage.ResourceType; }
    float MaintenanceTools() const;  // tools to restore maintenance to 100 (negative)
    float TimePercent() const;       // construction progress, 0 to 1
    bool IsAvailable() const;        // built and STARTED or PAUSED
    float Efficiency() const;        // percent

    float WorkersAdd(float add);
    float WorkersRemove(float total);
    void WorkersRemoveAll();

    float ConsumptionCapacity(Enums::Resource resourceType) const;
    float Consumption(Enums::Resource resourceType) const;
    float ProductionCapacity(Enums::Resource resourceType) const;
    float Production(Enums::Resource resourceType) const;
    float StorageCapacity(Enums::Resource resourceType) const;
    float StorageAvailable(Enums::Resource resourceType) const;
    float StorageStored(Enums::Resource resourceType) const;
    float StorageAdd(Enums::Resource resourceType, float _addition);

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
