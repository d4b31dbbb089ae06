#pragma once
// The building catalogue: one fixed row per building type, written into the program.

#include <memory>
#include <string>
#include <vector>

#include "rules/enums.h"

// One resource amount: inputs negative, outputs and storage capacities positive.
struct BuildingStat {
    Enums::Resource ResourceType = Enums::Resource::None;
    float Value = 0.0f;
};

struct BuildingData {
    std::string ID;  // empty in an empty row
    std::string SpriteName = "building_empty";
    int SpriteIndex = 0;
    int LevelUnlocked = 0;
    int ConsumptionWorker = 0;
    float ConsumptionCPU = 0.0f;
    int ConstructionTime = 0;
    float ConstructionCPU = 0.0f;
    float ConstructionTools = 0.0f;
    float ConstructionConcrete = 0.0f;
    float ConstructionCredit = 0.0f;
    std::vector<BuildingStat> Consumptions{};
    std::vector<BuildingStat> Productions{};
    BuildingStat Storage{};
};

// Catalogue rows live for the whole process; an empty row is a fresh object shared with nobody.
// Buildings hold a shared pointer so that both kinds of row can be referred to alike.
using BuildingDataRef = std::shared_ptr<const BuildingData>;

struct BuildingDatas {
    // The 31 rows in catalogue order; SpriteIndex equals the position.
    static const std::vector<BuildingDataRef>& list();

    // The row whose ID equals _ID exactly, or a new empty row (logged unless _ID is empty).
    static BuildingDataRef Get(const std::string& _ID);

    // Whether the colony level has reached the type's unlock level.
    static bool CanConstruct(const std::string& id, int level);
};
