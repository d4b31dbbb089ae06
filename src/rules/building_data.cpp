#include "rules/building_data.h"

#include "persist/logger.h"
#include "rules/core.h"
#include "sim/save_data.h"

namespace {
using R = Enums::Resource;

BuildingDataRef Row(const char* id, const char* sprite, int spriteIndex, int levelUnlocked, int workers,
                    float cpu, int time, float constructionCpu, float tools, float concrete, float credit,
                    std::vector<BuildingStat> consumptions, std::vector<BuildingStat> productions,
                    BuildingStat storage) {
    auto d = std::make_shared<BuildingData>();
    d->ID = id;
    d->SpriteName = sprite;
    d->SpriteIndex = spriteIndex;
    d->LevelUnlocked = levelUnlocked;
    d->ConsumptionWorker = workers;
    d->ConsumptionCPU = cpu;
    d->ConstructionTime = time;
    d->ConstructionCPU = constructionCpu;
    d->ConstructionTools = tools;
    d->ConstructionConcrete = concrete;
    d->ConstructionCredit = credit;
    d->Consumptions = std::move(consumptions);
    d->Productions = std::move(productions);
    d->Storage = storage;
    return d;
}

std::vector<BuildingDataRef> BuildCatalogue() {
    // clang-format off
    return {
        Row("SOLARARRAY", "building_solararray", 0, 0, 0, 5.5f, 20, 20.0f, -25.0f, -75.0f, -300.0f,
            {},
            {{R::Electricity, 15.0f}},
            {R::None, 0.0f}),
        Row("POWERPLANT", "building_powerplant", 1, 24, 8, 22.0f, 60, 80.0f, -400.0f, -500.0f, -15000.0f,
            {},
            {{R::Electricity, 120.0f}},
            {R::None, 0.0f}),
        Row("BATTERY", "building_battery", 2, 0, 0, 0.0f, 20, 20.0f, -20.0f, -75.0f, -300.0f,
            {},
            {},
            {R::Electricity, 400.0f}),
        Row("WORKERHAB", "building_workerhab", 3, 0, 0, 4.5f, 20, 20.0f, -20.0f, -100.0f, -500.0f,
            {{R::Electricity, -2.0f}},
            {},
            {R::Workers, 10.0f}),
        Row("SERVER", "building_server", 4, 0, 0, 0.0f, 20, 0.0f, -20.0f, -125.0f, -1000.0f,
            {{R::Electricity, -4.0f}},
            {},
            {R::CPU, 60.0f}),
        Row("QUANTUMSERVER", "building_quantumserver", 5, 22, 0, 0.0f, 60, 0.0f, -400.0f, -500.0f, -15000.0f,
            {{R::Electricity, -16.0f}},
            {},
            {R::CPU, 300.0f}),
        Row("CARBONDIOXIDEREMOVER", "building_carbondioxideremover", 6, 12, 6, 7.5f, 45, 45.0f, -150.0f, -400.0f, -5000.0f,
            {{R::Electricity, -16.0f}},
            {},
            {R::None, 0.0f}),
        Row("MEDICALCLINIC", "building_medicalclinic", 7, 14, 6, 7.5f, 45, 45.0f, -150.0f, -400.0f, -5000.0f,
            {{R::Electricity, -20.0f}},
            {},
            {R::None, 0.0f}),
        Row("TECHNOLOGYINSTITUTE", "building_technologyinstitute", 8, 16, 6, 7.5f, 45, 45.0f, -150.0f, -400.0f, -5000.0f,
            {{R::Electricity, -12.0f}},
            {},
            {R::None, 0.0f}),
        Row("MAINTENANCECENTER", "building_maintenancecenter", 9, 18, 0, 7.5f, 30, 5.0f, -400.0f, -500.0f, -4000.0f,
            {{R::Electricity, -9.0f}, {R::Tools, -1.0f}},
            {},
            {R::None, 0.0f}),
        Row("MINERALMINER", "miners/building_mineralminer", 10, 2, 0, 12.5f, 20, 20.0f, -30.0f, 0.0f, -800.0f,
            {{R::Electricity, -8.0f}, {R::Tools, -1.0f}},
            {{R::Mineral, 7.0f}},
            {R::None, 0.0f}),
        Row("IRONMINER", "miners/building_ironminer", 11, 4, 0, 12.5f, 20, 20.0f, 0.0f, -150.0f, -800.0f,
            {{R::Electricity, -8.0f}},
            {{R::Iron, 7.0f}},
            {R::None, 0.0f}),
        Row("WATERMINER", "miners/building_waterminer", 12, 6, 0, 12.5f, 20, 20.0f, -60.0f, -180.0f, -1200.0f,
            {{R::Electricity, -6.0f}, {R::Tools, -1.5f}},
            {{R::Water, 9.0f}},
            {R::None, 0.0f}),
        Row("PANTENITEOREMINER", "miners/building_panteniteoreminer", 13, 18, 0, 12.5f, 45, 20.0f, -150.0f, -400.0f, -3500.0f,
            {{R::Electricity, -12.0f}, {R::Tools, -8.0f}},
            {{R::PanteniteOre, 5.0f}},
            {R::None, 0.0f}),
        Row("CONCRETEFACTORY", "factories/building_concretefactory", 14, 2, 3, 7.5f, 20, 12.0f, -20.0f, 0.0f, -500.0f,
            {{R::Electricity, -2.5f}, {R::Mineral, -3.0f}},
            {{R::Concrete, 3.0f}},
            {R::None, 0.0f}),
        Row("TOOLFACTORY", "factories/building_toolfactory", 15, 4, 3, 7.5f, 25, 12.0f, 0.0f, -50.0f, -600.0f,
            {{R::Electricity, -2.5f}, {R::Iron, -3.0f}},
            {{R::Tools, 3.0f}},
            {R::None, 0.0f}),
        Row("OXYGENGENERATOR", "factories/building_oxygengenerator", 16, 6, 6, 7.5f, 30, 12.0f, -200.0f, -400.0f, -3000.0f,
            {{R::Electricity, -5.0f}, {R::Water, -5.0f}},
            {{R::Oxygen, 5.0f}, {R::Hydrogen, 5.0f}},
            {R::None, 0.0f}),
        Row("GREENHOUSE", "factories/building_greenhouse", 17, 8, 6, 7.5f, 30, 12.0f, -200.0f, -400.0f, -3000.0f,
            {{R::Electricity, -4.5f}, {R::Water, -2.0f}},
            {{R::Food, 6.0f}},
            {R::None, 0.0f}),
        Row("FUELREFINERY", "factories/building_fuelrefinery", 18, 10, 6, 7.5f, 30, 12.0f, -200.0f, -600.0f, -5000.0f,
            {{R::Electricity, -7.5f}, {R::Hydrogen, -2.0f}},
            {{R::Fuel, 2.0f}},
            {R::None, 0.0f}),
        Row("PANTENITEREFINERY", "factories/building_panteniterefinery", 19, 20, 8, 7.5f, 45, 12.0f, -300.0f, -600.0f, -10000.0f,
            {{R::Electricity, -3.5f}, {R::PanteniteOre, -3.0f}},
            {{R::Pantenite, 3.0f}},
            {R::None, 0.0f}),
        Row("MINERALSTORAGE", "storages/building_mineralstorage", 20, 2, 0, 4.5f, 20, 12.0f, -15.0f, 0.0f, -300.0f,
            {{R::Electricity, -1.2f}},
            {},
            {R::Mineral, 500.0f}),
        Row("CONCRETESTORAGE", "storages/building_concretestorage", 21, 2, 0, 4.5f, 20, 12.0f, -15.0f, 0.0f, -500.0f,
            {{R::Electricity, -1.6f}},
            {},
            {R::Concrete, 600.0f}),
        Row("IRONSTORAGE", "storages/building_ironstorage", 22, 4, 0, 4.5f, 20, 12.0f, 0.0f, -50.0f, -600.0f,
            {{R::Electricity, -1.2f}},
            {},
            {R::Iron, 500.0f}),
        Row("TOOLSTORAGE", "storages/building_toolstorage", 23, 4, 0, 4.5f, 20, 12.0f, 0.0f, -50.0f, -600.0f,
            {{R::Electricity, -2.0f}},
            {},
            {R::Tools, 600.0f}),
        Row("WATERSTORAGE", "storages/building_waterstorage", 24, 6, 0, 4.5f, 20, 12.0f, -15.0f, -50.0f, -2000.0f,
            {{R::Electricity, -1.2f}},
            {},
            {R::Water, 500.0f}),
        Row("FOODSTORAGE", "storages/building_foodstorage", 25, 8, 0, 4.5f, 25, 12.0f, -160.0f, -240.0f, -3000.0f,
            {{R::Electricity, -3.2f}},
            {},
            {R::Food, 400.0f}),
        Row("OXYGENSTORAGETANK", "storages/building_oxygenstoragetank", 26, 10, 0, 4.5f, 20, 12.0f, -15.0f, -50.0f, -2000.0f,
            {{R::Electricity, -3.2f}},
            {},
            {R::Oxygen, 400.0f}),
        Row("HYDROGENSTORAGETANK", "storages/building_hydrogenstoragetank", 27, 10, 0, 4.5f, 20, 12.0f, -15.0f, -50.0f, -2000.0f,
            {{R::Electricity, -3.2f}},
            {},
            {R::Hydrogen, 400.0f}),
        Row("FUELSTORAGE", "storages/building_fuelstorage", 28, 6, 0, 4.5f, 20, 12.0f, -80.0f, -120.0f, -3000.0f,
            {{R::Electricity, -4.0f}},
            {},
            {R::Fuel, 400.0f}),
        Row("PANTENITEORESTORAGE", "storages/building_panteniteorestorage", 29, 18, 0, 4.5f, 40, 12.0f, -15.0f, -50.0f, -3500.0f,
            {{R::Electricity, -4.8f}},
            {},
            {R::PanteniteOre, 500.0f}),
        Row("PANTENITESTORAGE", "storages/building_pantenitestorage", 30, 20, 0, 4.5f, 40, 12.0f, -15.0f, -50.0f, -6000.0f,
            {{R::Electricity, -6.4f}},
            {},
            {R::Pantenite, 400.0f}),
    };
    // clang-format on
}
}  // namespace

const std::vector<BuildingDataRef>& BuildingDatas::list() {
    static const std::vector<BuildingDataRef> rows = BuildCatalogue();
    return rows;
}

BuildingDataRef BuildingDatas::Get(const std::string& _ID) {
    if (_ID.empty()) return std::make_shared<BuildingData>();
    for (const auto& row : list())
        if (row->ID == _ID) return row;
    Logger::Error("BuildingData.Get Not found! [" + _ID + "]");
    return std::make_shared<BuildingData>();
}

bool BuildingDatas::CanConstruct(const std::string& id) {
    return SaveData::Instance().Xp.Level >= Get(id)->LevelUnlocked;
}
