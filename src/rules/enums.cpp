/*
 * Supplies the tables that pair each enumeration value with its text name. The templates Name,
 * Parse and IsDefined in enums.h reach them through Values and walk them from the front, so one
 * table serves all three directions of lookup. The tables are compile-time constants with static
 * storage, which is why a span over them can be returned and kept. A row's position is not its
 * number: several enumerations are declared out of numeric order or leave gaps, so look rows up by
 * value and never index by it.
 */
#include "rules/enums.h"

#include <array>

namespace Enums {

// Declaration order, as the enumerations are written in enums.h.

template <>
std::span<const Named<Resource>> Values<Resource>() {
    // The array size has to match the rows. One row too many does not compile, but a size that is
    // too large compiles and fills the rest with value 0 and an empty name, which Parse would then
    // find for an empty string.
    static constexpr std::array<Named<Resource>, 18> values{{
        {Resource::None, "None"},
        {Resource::All, "All"},
        {Resource::Maintenance, "Maintenance"},
        {Resource::Workers, "Workers"},
        {Resource::CPU, "CPU"},
        {Resource::Electricity, "Electricity"},
        {Resource::Water, "Water"},
        {Resource::Mineral, "Mineral"},
        {Resource::Iron, "Iron"},
        {Resource::PanteniteOre, "PanteniteOre"},
        {Resource::Oxygen, "Oxygen"},
        {Resource::Hydrogen, "Hydrogen"},
        {Resource::Food, "Food"},
        {Resource::Concrete, "Concrete"},
        {Resource::Pantenite, "Pantenite"},
        {Resource::Tools, "Tools"},
        {Resource::Fuel, "Fuel"},
        {Resource::Credits, "Credits"},
    }};
    // The span only points at the table; without static above, it would refer to an array that is
    // gone once the function returns.
    return values;
}

// These names are also the building ids that Core::CanConstruct parses, so respelling one here
// makes the old id unknown there.
template <>
std::span<const Named<Building>> Values<Building>() {
    // Position and number part ways early: row 6 is QUANTUMSERVER with number 32, and row 11 is
    // WATERMINER with number 6.
    static constexpr std::array<Named<Building>, 36> values{{
        {Building::SPACESHIP, "SPACESHIP"},
        {Building::SOLARARRAY, "SOLARARRAY"},
        {Building::POWERPLANT, "POWERPLANT"},
        {Building::BATTERY, "BATTERY"},
        {Building::WORKERHAB, "WORKERHAB"},
        {Building::SERVER, "SERVER"},
        {Building::QUANTUMSERVER, "QUANTUMSERVER"},
        {Building::CARBONDIOXIDEREMOVER, "CARBONDIOXIDEREMOVER"},
        {Building::MEDICALCLINIC, "MEDICALCLINIC"},
        {Building::TECHNOLOGYINSTITUTE, "TECHNOLOGYINSTITUTE"},
        {Building::MAINTENANCECENTER, "MAINTENANCECENTER"},
        {Building::WATERMINER, "WATERMINER"},
        {Building::MINERALMINER, "MINERALMINER"},
        {Building::IRONMINER, "IRONMINER"},
        {Building::PANTENITEOREMINER, "PANTENITEOREMINER"},
        {Building::OXYGENGENERATOR, "OXYGENGENERATOR"},
        {Building::GREENHOUSE, "GREENHOUSE"},
        {Building::CONCRETEFACTORY, "CONCRETEFACTORY"},
        {Building::PANTENITEREFINERY, "PANTENITEREFINERY"},
        {Building::TOOLFACTORY, "TOOLFACTORY"},
        {Building::FUELREFINERY, "FUELREFINERY"},
        {Building::WATERSTORAGE, "WATERSTORAGE"},
        {Building::MINERALSTORAGE, "MINERALSTORAGE"},
        {Building::IRONSTORAGE, "IRONSTORAGE"},
        {Building::PANTENITEORESTORAGE, "PANTENITEORESTORAGE"},
        {Building::OXYGENSTORAGETANK, "OXYGENSTORAGETANK"},
        {Building::HYDROGENSTORAGETANK, "HYDROGENSTORAGETANK"},
        {Building::FOODSTORAGE, "FOODSTORAGE"},
        {Building::CONCRETESTORAGE, "CONCRETESTORAGE"},
        {Building::PANTENITESTORAGE, "PANTENITESTORAGE"},
        {Building::TOOLSTORAGE, "TOOLSTORAGE"},
        {Building::FUELSTORAGE, "FUELSTORAGE"},
        {Building::QUANTUMWATERMINER, "QUANTUMWATERMINER"},
        {Building::QUANTUMMINERALMINER, "QUANTUMMINERALMINER"},
        {Building::QUANTUMIRONMINER, "QUANTUMIRONMINER"},
        {Building::QUANTUMPANTENITEOREMINER, "QUANTUMPANTENITEOREMINER"},
    }};
    return values;
}

template <>
std::span<const Named<GridMode>> Values<GridMode>() {
    // The zero value is spelled in capitals here but as None in Resource, Stat and Menu. Parse
    // respects case, so "None" finds nothing in this table.
    static constexpr std::array<Named<GridMode>, 3> values{{
        {GridMode::NONE, "NONE"},
        {GridMode::CONSTRUCTION, "CONSTRUCTION"},
        {GridMode::MOVE, "MOVE"},
    }};
    return values;
}

template <>
std::span<const Named<Stat>> Values<Stat>() {
    // Numbers run from 0 to 3 in row order, but callers still go through the value, as for the
    // other tables.
    static constexpr std::array<Named<Stat>, 4> values{{
        {Stat::None, "None"},
        {Stat::Storage, "Storage"},
        {Stat::Consumption, "Consumption"},
        {Stat::Production, "Production"},
    }};
    return values;
}

template <>
std::span<const Named<Menu>> Values<Menu>() {
    // The three cargo menus follow each other here although their numbers are 13, 14 and 8.
    // Anything that walks this table sees them in that order, not sorted by number.
    static constexpr std::array<Named<Menu>, 15> values{{
        {Menu::None, "None"},
        {Menu::Detail, "Detail"},
        {Menu::Objectives, "Objectives"},
        {Menu::Alerts, "Alerts"},
        {Menu::LifeSupport, "LifeSupport"},
        {Menu::Resources, "Resources"},
        {Menu::ResourceDetail, "ResourceDetail"},
        {Menu::Construction, "Construction"},
        {Menu::SpaceshipCargo0, "SpaceshipCargo0"},
        {Menu::SpaceshipCargo1, "SpaceshipCargo1"},
        {Menu::SpaceshipCargo2, "SpaceshipCargo2"},
        {Menu::SpaceshipUpgrade, "SpaceshipUpgrade"},
        {Menu::Tech, "Tech"},
        {Menu::Settings, "Settings"},
        {Menu::Experience, "Experience"},
    }};
    return values;
}

template <>
std::span<const Named<Objective>> Values<Objective>() {
    // Rows 4, 5 and 6 carry the numbers 7, 4 and 5; number 6 names no objective, so IsDefined
    // refuses it.
    static constexpr std::array<Named<Objective>, 7> values{{
        {Objective::NONE, "NONE"},
        {Objective::BUILDING_COUNT, "BUILDING_COUNT"},
        {Objective::RES_STORED, "RES_STORED"},
        {Objective::SPACESHIP_TOTAL_BOUGHT, "SPACESHIP_TOTAL_BOUGHT"},
        {Objective::SPACESHIP_TOTAL_SOLD, "SPACESHIP_TOTAL_SOLD"},
        {Objective::SPACESHIP_STATE, "SPACESHIP_STATE"},
        {Objective::RES_STORAGE, "RES_STORAGE"},
    }};
    return values;
}

template <>
std::span<const Named<BuildingState>> Values<BuildingState>() {
    // STOPPED is also a name in AlertType, with number 9 there and 4 here. A name is unique only
    // within its own table, so Parse must be given the right enumeration.
    static constexpr std::array<Named<BuildingState>, 5> values{{
        {BuildingState::EMPTY, "EMPTY"},
        {BuildingState::CONSTRUCTING, "CONSTRUCTING"},
        {BuildingState::STARTED, "STARTED"},
        {BuildingState::PAUSED, "PAUSED"},
        {BuildingState::STOPPED, "STOPPED"},
    }};
    return values;
}

template <>
std::span<const Named<AlertType>> Values<AlertType>() {
    // NOT_ENOUGH_WORKERS is spelled like the label that Resources::CheckCost returns for a lack of
    // workers, but that label is a separate string literal and does not follow a change made here.
    static constexpr std::array<Named<AlertType>, 10> values{{
        {AlertType::NONE, "NONE"},
        {AlertType::START_PRODUCTION, "START_PRODUCTION"},
        {AlertType::LOW_MAINTENANCE, "LOW_MAINTENANCE"},
        {AlertType::NOT_ENOUGH_WORKERS, "NOT_ENOUGH_WORKERS"},
        {AlertType::STORAGES_FULL, "STORAGES_FULL"},
        {AlertType::STORAGES_EMPTY, "STORAGES_EMPTY"},
        {AlertType::CANT_STORE, "CANT_STORE"},
        {AlertType::CANT_CONSUME, "CANT_CONSUME"},
        {AlertType::ZERO_WORKERS, "ZERO_WORKERS"},
        {AlertType::STOPPED, "STOPPED"},
    }};
    return values;
}

template <>
std::span<const Named<SpaceshipState>> Values<SpaceshipState>() {
    // Numbers 1 and 3 are unused: LANDED is row 1 with number 2, and REFUELING is row 2 with
    // number 4.
    static constexpr std::array<Named<SpaceshipState>, 6> values{{
        {SpaceshipState::EMPTY, "EMPTY"},
        {SpaceshipState::LANDED, "LANDED"},
        {SpaceshipState::REFUELING, "REFUELING"},
        {SpaceshipState::READY, "READY"},
        {SpaceshipState::LAUNCHING, "LAUNCHING"},
        {SpaceshipState::LAUNCHED, "LAUNCHED"},
    }};
    return values;
}

template <>
std::span<const Named<ExperienceType>> Values<ExperienceType>() {
    // This enumeration has no value 0, so a zero-initialised ExperienceType names nothing:
    // IsDefined refuses 0 and Name gives "0".
    static constexpr std::array<Named<ExperienceType>, 4> values{{
        {ExperienceType::OBJECTIVES, "OBJECTIVES"},
        {ExperienceType::CONSTRUCTION, "CONSTRUCTION"},
        {ExperienceType::TRADE, "TRADE"},
        {ExperienceType::WORKERS, "WORKERS"},
    }};
    return values;
}

}  // namespace Enums
