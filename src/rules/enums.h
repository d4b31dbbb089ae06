/*
 * Defines the enumerations and three generic lookups over them: value to name, name to value, and
 * a check of a raw number. All three are written once as templates and walk the table that Values
 * returns for the enumeration, so they agree with each other as long as the table is complete. A
 * new value therefore needs its enumerator here and its row in enums.cpp.
 */
#pragma once
// The game's enumerations. Their numbers are stored in save files, so they never change;
// their names double as text identifiers (building ids, label keys, icon names).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Enums {

// Number 10 and the numbers 18 to 20 are unused. Resources uses these numbers as indexes into a
// 32-entry position cache; a number of 32 or more would still be found, but by a walk on each
// lookup.
enum class Resource : int32_t {
    None = 0,
    All = 1,
    Maintenance = 2,
    Workers = 3,
    CPU = 4,
    Electricity = 5,
    Water = 6,
    Mineral = 7,
    Iron = 8,
    PanteniteOre = 9,
    Oxygen = 11,
    Hydrogen = 12,
    Food = 13,
    Concrete = 14,
    Pantenite = 15,
    Tools = 16,
    Fuel = 17,
    Credits = 21,
};

// Grouped by kind, not by number; 14 and 33 to 39 are unused. Give a new type an explicit number,
// since an implicit one continues from the line above and may collide.
enum class Building : int32_t {
    SPACESHIP = 0,
    SOLARARRAY = 1,
    POWERPLANT = 2,
    BATTERY = 3,
    WORKERHAB = 4,
    SERVER = 5,
    QUANTUMSERVER = 32,
    CARBONDIOXIDEREMOVER = 10,
    MEDICALCLINIC = 11,
    TECHNOLOGYINSTITUTE = 12,
    MAINTENANCECENTER = 13,
    WATERMINER = 6,
    MINERALMINER = 7,
    IRONMINER = 8,
    PANTENITEOREMINER = 9,
    OXYGENGENERATOR = 15,
    GREENHOUSE = 16,
    CONCRETEFACTORY = 17,
    PANTENITEREFINERY = 18,
    TOOLFACTORY = 19,
    FUELREFINERY = 20,
    WATERSTORAGE = 21,
    MINERALSTORAGE = 22,
    IRONSTORAGE = 23,
    PANTENITEORESTORAGE = 24,
    OXYGENSTORAGETANK = 25,
    HYDROGENSTORAGETANK = 26,
    FOODSTORAGE = 27,
    CONCRETESTORAGE = 28,
    PANTENITESTORAGE = 29,
    TOOLSTORAGE = 30,
    FUELSTORAGE = 31,
    QUANTUMWATERMINER = 40,
    QUANTUMMINERALMINER = 41,
    QUANTUMIRONMINER = 42,
    QUANTUMPANTENITEOREMINER = 43,
};

enum class GridMode : int32_t { NONE = 0, CONSTRUCTION = 1, MOVE = 2 };

enum class Stat : int32_t { None = 0, Storage = 1, Consumption = 2, Production = 3 };

enum class Menu : int32_t {
    None = 0,
    Detail = 1,
    Objectives = 2,
    Alerts = 3,
    LifeSupport = 4,
    Resources = 5,
    ResourceDetail = 6,
    Construction = 7,
    SpaceshipCargo0 = 13,
    SpaceshipCargo1 = 14,
    SpaceshipCargo2 = 8,
    SpaceshipUpgrade = 9,
    Tech = 10,
    Settings = 11,
    Experience = 12,
};

enum class Objective : int32_t {
    NONE = 0,
    BUILDING_COUNT = 1,
    RES_STORED = 2,
    SPACESHIP_TOTAL_BOUGHT = 3,
    SPACESHIP_TOTAL_SOLD = 7,
    SPACESHIP_STATE = 4,
    RES_STORAGE = 5,
};

enum class BuildingState : int32_t { EMPTY = 0, CONSTRUCTING = 1, STARTED = 2, PAUSED = 3, STOPPED = 4 };

enum class AlertType : int32_t {
    NONE = 0,
    START_PRODUCTION = 1,
    LOW_MAINTENANCE = 2,
    NOT_ENOUGH_WORKERS = 3,
    STORAGES_FULL = 4,
    STORAGES_EMPTY = 5,
    CANT_STORE = 6,
    CANT_CONSUME = 7,
    ZERO_WORKERS = 8,
    STOPPED = 9,
};

enum class SpaceshipState : int32_t { EMPTY = 0, LANDED = 2, REFUELING = 4, READY = 5, LAUNCHING = 6, LAUNCHED = 7 };

enum class ExperienceType : int32_t { OBJECTIVES = 1, CONSTRUCTION = 2, TRADE = 3, WORKERS = 4 };

// One named value of an enumeration.
template <typename E>
struct Named {
    E value;
    // Does not own its text; the tables point it at string literals, which live as long as the
    // program.
    std::string_view name;
};

// Every value of an enumeration, in declaration order.
template <typename E>
std::span<const Named<E>> Values();

// Declared here because C++ requires a specialization to be declared before its first use. The
// general template has no body, so an enumeration without a table fails to link.
template <> std::span<const Named<Resource>> Values<Resource>();
template <> std::span<const Named<Building>> Values<Building>();
template <> std::span<const Named<GridMode>> Values<GridMode>();
template <> std::span<const Named<Stat>> Values<Stat>();
template <> std::span<const Named<Menu>> Values<Menu>();
template <> std::span<const Named<Objective>> Values<Objective>();
template <> std::span<const Named<BuildingState>> Values<BuildingState>();
template <> std::span<const Named<AlertType>> Values<AlertType>();
template <> std::span<const Named<SpaceshipState>> Values<SpaceshipState>();
template <> std::span<const Named<ExperienceType>> Values<ExperienceType>();

// The value's name; a number that names no value gives its decimal digits.
template <typename E>
std::string Name(E value) {
    for (const auto& v : Values<E>())
        if (v.value == value) return std::string(v.name);
    // Resource number 10 gives "10", which Parse does not turn back into a value.
    return std::to_string(static_cast<int32_t>(value));
}

// Exact, case-sensitive lookup of a name.
template <typename E>
std::optional<E> Parse(std::string_view name) {
    for (const auto& v : Values<E>())
        if (v.name == name) return v.value;
    // Test the optional, not the value: Parse<Building>("SPACESHIP") succeeds with a value of 0.
    return std::nullopt;
}

// Whether a stored number names a value (save files hold the numbers).
template <typename E>
bool IsDefined(int32_t number) {
    // Check a loaded number here before casting it: for Resource, 9 and 11 pass but 10 does not.
    for (const auto& v : Values<E>())
        if (static_cast<int32_t>(v.value) == number) return true;
    return false;
}

}  // namespace Enums
