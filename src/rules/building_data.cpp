/*
 * Holds the fixed table of building types and looks rows up by ID. BuildCatalogue makes the rows
 * once, list() keeps them for the rest of the process, and Get hands out shared pointers to them,
 * with a blank row standing in when nothing matches. CanConstruct joins a row to the current save
 * by comparing levels. A row either produces (power sources, miners, factories), adds storage for
 * one resource, or does neither, as with MEDICALCLINIC and MAINTENANCECENTER; no row does both.
 * Apart from the two power sources and BATTERY, every row consumes Electricity.
 */
#include "rules/building_data.h"

#include "persist/logger.h"
#include "rules/core.h"
#include "sim/save_data.h"

namespace {
using R = Enums::Resource;

// One catalogue row; fields left out keep their defaults (zero, no amounts).
BuildingDataRef Row(BuildingData row) { return std::make_shared<const BuildingData>(std::move(row)); }

// Signs matter: Consumptions and the Tools, Concrete and Credit costs are negative; Productions,
// Storage, workers, CPU and time are positive. A new row must keep them, and list its fields in
// declaration order, as designated initializers require. One MINERALMINER's 7 Mineral feeds two
// CONCRETEFACTORY rows at 3 each, leaving 1; one SOLARARRAY's 15 Electricity covers one of each, 8
// + 2.5 = 10.5. The level 2 rows cost no Concrete and the level 4 rows no Tools, so each of these
// chains can be built without the material it ends in.
std::vector<BuildingDataRef> BuildCatalogue() {
    // clang-format off
    return {
        Row({.ID = "SOLARARRAY", .SpriteName = "building_solararray", .SpriteIndex = 0,
             .ConsumptionCPU = 5.5f,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionTools = -25.0f, .ConstructionConcrete = -75.0f, .ConstructionCredit = -300.0f,
             .Productions = {{R::Electricity, 15.0f}}}),
        Row({.ID = "POWERPLANT", .SpriteName = "building_powerplant", .SpriteIndex = 1,
             .LevelUnlocked = 24, .ConsumptionWorker = 8, .ConsumptionCPU = 22.0f,
             .ConstructionTime = 60, .ConstructionCPU = 80.0f, .ConstructionTools = -400.0f, .ConstructionConcrete = -500.0f, .ConstructionCredit = -15000.0f,
             .Productions = {{R::Electricity, 120.0f}}}),
        Row({.ID = "BATTERY", .SpriteName = "building_battery", .SpriteIndex = 2,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionTools = -20.0f, .ConstructionConcrete = -75.0f, .ConstructionCredit = -300.0f,
             .Storage = {R::Electricity, 400.0f}}),
        Row({.ID = "WORKERHAB", .SpriteName = "building_workerhab", .SpriteIndex = 3,
             .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionTools = -20.0f, .ConstructionConcrete = -100.0f, .ConstructionCredit = -500.0f,
             .Consumptions = {{R::Electricity, -2.0f}},
             .Storage = {R::Workers, 10.0f}}),
        Row({.ID = "SERVER", .SpriteName = "building_server", .SpriteIndex = 4,
             .ConstructionTime = 20, .ConstructionTools = -20.0f, .ConstructionConcrete = -125.0f, .ConstructionCredit = -1000.0f,
             .Consumptions = {{R::Electricity, -4.0f}},
             .Storage = {R::CPU, 60.0f}}),
        Row({.ID = "QUANTUMSERVER", .SpriteName = "building_quantumserver", .SpriteIndex = 5,
             .LevelUnlocked = 22,
             .ConstructionTime = 60, .ConstructionTools = -400.0f, .ConstructionConcrete = -500.0f, .ConstructionCredit = -15000.0f,
             .Consumptions = {{R::Electricity, -16.0f}},
             .Storage = {R::CPU, 300.0f}}),
        Row({.ID = "CARBONDIOXIDEREMOVER", .SpriteName = "building_carbondioxideremover", .SpriteIndex = 6,
             .LevelUnlocked = 12, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 45, .ConstructionCPU = 45.0f, .ConstructionTools = -150.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -5000.0f,
             .Consumptions = {{R::Electricity, -16.0f}}}),
        Row({.ID = "MEDICALCLINIC", .SpriteName = "building_medicalclinic", .SpriteIndex = 7,
             .LevelUnlocked = 14, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 45, .ConstructionCPU = 45.0f, .ConstructionTools = -150.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -5000.0f,
             .Consumptions = {{R::Electricity, -20.0f}}}),
        Row({.ID = "TECHNOLOGYINSTITUTE", .SpriteName = "building_technologyinstitute", .SpriteIndex = 8,
             .LevelUnlocked = 16, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 45, .ConstructionCPU = 45.0f, .ConstructionTools = -150.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -5000.0f,
             .Consumptions = {{R::Electricity, -12.0f}}}),
        Row({.ID = "MAINTENANCECENTER", .SpriteName = "building_maintenancecenter", .SpriteIndex = 9,
             .LevelUnlocked = 18, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 30, .ConstructionCPU = 5.0f, .ConstructionTools = -400.0f, .ConstructionConcrete = -500.0f, .ConstructionCredit = -4000.0f,
             .Consumptions = {{R::Electricity, -9.0f}, {R::Tools, -1.0f}}}),
        Row({.ID = "MINERALMINER", .SpriteName = "miners/building_mineralminer", .SpriteIndex = 10,
             .LevelUnlocked = 2, .ConsumptionCPU = 12.5f,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionTools = -30.0f, .ConstructionCredit = -800.0f,
             .Consumptions = {{R::Electricity, -8.0f}, {R::Tools, -1.0f}},
             .Productions = {{R::Mineral, 7.0f}}}),
        Row({.ID = "IRONMINER", .SpriteName = "miners/building_ironminer", .SpriteIndex = 11,
             .LevelUnlocked = 4, .ConsumptionCPU = 12.5f,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionConcrete = -150.0f, .ConstructionCredit = -800.0f,
             .Consumptions = {{R::Electricity, -8.0f}},
             .Productions = {{R::Iron, 7.0f}}}),
        Row({.ID = "WATERMINER", .SpriteName = "miners/building_waterminer", .SpriteIndex = 12,
             .LevelUnlocked = 6, .ConsumptionCPU = 12.5f,
             .ConstructionTime = 20, .ConstructionCPU = 20.0f, .ConstructionTools = -60.0f, .ConstructionConcrete = -180.0f, .ConstructionCredit = -1200.0f,
             .Consumptions = {{R::Electricity, -6.0f}, {R::Tools, -1.5f}},
             .Productions = {{R::Water, 9.0f}}}),
        Row({.ID = "PANTENITEOREMINER", .SpriteName = "miners/building_panteniteoreminer", .SpriteIndex = 13,
             .LevelUnlocked = 18, .ConsumptionCPU = 12.5f,
             .ConstructionTime = 45, .ConstructionCPU = 20.0f, .ConstructionTools = -150.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -3500.0f,
             .Consumptions = {{R::Electricity, -12.0f}, {R::Tools, -8.0f}},
             .Productions = {{R::PanteniteOre, 5.0f}}}),
        Row({.ID = "CONCRETEFACTORY", .SpriteName = "factories/building_concretefactory", .SpriteIndex = 14,
             .LevelUnlocked = 2, .ConsumptionWorker = 3, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -20.0f, .ConstructionCredit = -500.0f,
             .Consumptions = {{R::Electricity, -2.5f}, {R::Mineral, -3.0f}},
             .Productions = {{R::Concrete, 3.0f}}}),
        Row({.ID = "TOOLFACTORY", .SpriteName = "factories/building_toolfactory", .SpriteIndex = 15,
             .LevelUnlocked = 4, .ConsumptionWorker = 3, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 25, .ConstructionCPU = 12.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -600.0f,
             .Consumptions = {{R::Electricity, -2.5f}, {R::Iron, -3.0f}},
             .Productions = {{R::Tools, 3.0f}}}),
        Row({.ID = "OXYGENGENERATOR", .SpriteName = "factories/building_oxygengenerator", .SpriteIndex = 16,
             .LevelUnlocked = 6, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 30, .ConstructionCPU = 12.0f, .ConstructionTools = -200.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -3000.0f,
             .Consumptions = {{R::Electricity, -5.0f}, {R::Water, -5.0f}},
             .Productions = {{R::Oxygen, 5.0f}, {R::Hydrogen, 5.0f}}}),
        Row({.ID = "GREENHOUSE", .SpriteName = "factories/building_greenhouse", .SpriteIndex = 17,
             .LevelUnlocked = 8, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 30, .ConstructionCPU = 12.0f, .ConstructionTools = -200.0f, .ConstructionConcrete = -400.0f, .ConstructionCredit = -3000.0f,
             .Consumptions = {{R::Electricity, -4.5f}, {R::Water, -2.0f}},
             .Productions = {{R::Food, 6.0f}}}),
        Row({.ID = "FUELREFINERY", .SpriteName = "factories/building_fuelrefinery", .SpriteIndex = 18,
             .LevelUnlocked = 10, .ConsumptionWorker = 6, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 30, .ConstructionCPU = 12.0f, .ConstructionTools = -200.0f, .ConstructionConcrete = -600.0f, .ConstructionCredit = -5000.0f,
             .Consumptions = {{R::Electricity, -7.5f}, {R::Hydrogen, -2.0f}},
             .Productions = {{R::Fuel, 2.0f}}}),
        Row({.ID = "PANTENITEREFINERY", .SpriteName = "factories/building_panteniterefinery", .SpriteIndex = 19,
             .LevelUnlocked = 20, .ConsumptionWorker = 8, .ConsumptionCPU = 7.5f,
             .ConstructionTime = 45, .ConstructionCPU = 12.0f, .ConstructionTools = -300.0f, .ConstructionConcrete = -600.0f, .ConstructionCredit = -10000.0f,
             .Consumptions = {{R::Electricity, -3.5f}, {R::PanteniteOre, -3.0f}},
             .Productions = {{R::Pantenite, 3.0f}}}),
        Row({.ID = "MINERALSTORAGE", .SpriteName = "storages/building_mineralstorage", .SpriteIndex = 20,
             .LevelUnlocked = 2, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionCredit = -300.0f,
             .Consumptions = {{R::Electricity, -1.2f}},
             .Storage = {R::Mineral, 500.0f}}),
        Row({.ID = "CONCRETESTORAGE", .SpriteName = "storages/building_concretestorage", .SpriteIndex = 21,
             .LevelUnlocked = 2, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionCredit = -500.0f,
             .Consumptions = {{R::Electricity, -1.6f}},
             .Storage = {R::Concrete, 600.0f}}),
        Row({.ID = "IRONSTORAGE", .SpriteName = "storages/building_ironstorage", .SpriteIndex = 22,
             .LevelUnlocked = 4, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -600.0f,
             .Consumptions = {{R::Electricity, -1.2f}},
             .Storage = {R::Iron, 500.0f}}),
        Row({.ID = "TOOLSTORAGE", .SpriteName = "storages/building_toolstorage", .SpriteIndex = 23,
             .LevelUnlocked = 4, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -600.0f,
             .Consumptions = {{R::Electricity, -2.0f}},
             .Storage = {R::Tools, 600.0f}}),
        Row({.ID = "WATERSTORAGE", .SpriteName = "storages/building_waterstorage", .SpriteIndex = 24,
             .LevelUnlocked = 6, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -2000.0f,
             .Consumptions = {{R::Electricity, -1.2f}},
             .Storage = {R::Water, 500.0f}}),
        Row({.ID = "FOODSTORAGE", .SpriteName = "storages/building_foodstorage", .SpriteIndex = 25,
             .LevelUnlocked = 8, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 25, .ConstructionCPU = 12.0f, .ConstructionTools = -160.0f, .ConstructionConcrete = -240.0f, .ConstructionCredit = -3000.0f,
             .Consumptions = {{R::Electricity, -3.2f}},
             .Storage = {R::Food, 400.0f}}),
        Row({.ID = "OXYGENSTORAGETANK", .SpriteName = "storages/building_oxygenstoragetank", .SpriteIndex = 26,
             .LevelUnlocked = 10, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -2000.0f,
             .Consumptions = {{R::Electricity, -3.2f}},
             .Storage = {R::Oxygen, 400.0f}}),
        Row({.ID = "HYDROGENSTORAGETANK", .SpriteName = "storages/building_hydrogenstoragetank", .SpriteIndex = 27,
             .LevelUnlocked = 10, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -2000.0f,
             .Consumptions = {{R::Electricity, -3.2f}},
             .Storage = {R::Hydrogen, 400.0f}}),
        Row({.ID = "FUELSTORAGE", .SpriteName = "storages/building_fuelstorage", .SpriteIndex = 28,
             .LevelUnlocked = 6, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 20, .ConstructionCPU = 12.0f, .ConstructionTools = -80.0f, .ConstructionConcrete = -120.0f, .ConstructionCredit = -3000.0f,
             .Consumptions = {{R::Electricity, -4.0f}},
             .Storage = {R::Fuel, 400.0f}}),
        Row({.ID = "PANTENITEORESTORAGE", .SpriteName = "storages/building_panteniteorestorage", .SpriteIndex = 29,
             .LevelUnlocked = 18, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 40, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -3500.0f,
             .Consumptions = {{R::Electricity, -4.8f}},
             .Storage = {R::PanteniteOre, 500.0f}}),
        Row({.ID = "PANTENITESTORAGE", .SpriteName = "storages/building_pantenitestorage", .SpriteIndex = 30,
             .LevelUnlocked = 20, .ConsumptionCPU = 4.5f,
             .ConstructionTime = 40, .ConstructionCPU = 12.0f, .ConstructionTools = -15.0f, .ConstructionConcrete = -50.0f, .ConstructionCredit = -6000.0f,
             .Consumptions = {{R::Electricity, -6.4f}},
             .Storage = {R::Pantenite, 400.0f}}),
    };
    // clang-format on
}
}  // namespace

// Rows come in catalogue order, where each SpriteIndex equals the row's position: SOLARARRAY is 0
// and PANTENITESTORAGE is 30. Adding a building at the end with the next index keeps that match;
// inserting one in the middle would shift the positions of all later rows away from their
// SpriteIndex.
const std::vector<BuildingDataRef>& BuildingDatas::list() {
    // Built on the first call and not at program start, so code that runs during static
    // initialization elsewhere can already use the catalogue. The language guarantees a single
    // construction even if several threads arrive together. The returned reference stays valid
    // until the process ends its statics.
    static const std::vector<BuildingDataRef> rows = BuildCatalogue();
    return rows;
}

// Never returns null, so callers can read fields straight away, as CanConstruct does. A hit shares
// the catalogue's own row, which is const because every holder sees the same object; a miss
// creates a new blank row on each call, so two misses give different pointers. Whoever must know
// whether the building exists should compare the returned row's ID with the one asked for, since
// the pointer itself does not tell.
BuildingDataRef BuildingDatas::Get(const std::string& _ID) {
    // An empty ID is an accepted question and gets the blank row without a log entry. Left to the
    // loop, it would match nothing and write an error each time.
    if (_ID.empty()) return std::make_shared<BuildingData>();
    // The match is exact, including case: "SOLARARRAY" is found, "SolarArray" is not. The scan
    // goes from the front over 31 rows, and if two rows had the same ID, the later one could not
    // be reached.
    for (const auto& row : list())
        if (row->ID == _ID) return row;
    // Reached only for a non-empty ID that the catalogue lacks, such as a misspelt one. The error
    // is logged on every such call, and the caller carries on with zero costs and no amounts.
    Logger::Error("BuildingData.Get Not found! [" + _ID + "]");
    return std::make_shared<BuildingData>();
}

// Answers for the level alone: credits, materials, CPU and workers are not looked at, so a true
// result does not mean the colony can pay. The level comes from the SaveData::Instance() save, not
// from a colony passed in, so the answer follows whichever save that call gives. An id without a
// catalogue row is measured against the blank row from Get.
bool BuildingDatas::CanConstruct(const std::string& id) {
    // Reaching the level is enough: POWERPLANT, with LevelUnlocked 24, is refused at level 23 and
    // allowed at 24. SOLARARRAY, BATTERY, WORKERHAB and SERVER set no level, so they keep the
    // default 0 and are open from the start.
    return SaveData::Instance().Xp.Level >= Get(id)->LevelUnlocked;
}
