/*
 * Pins the number, name and declaration order of the values in the rules' enums, then checks which
 * integers count as values and how names turn into values and back. Listing flattens an enum into
 * one text through Enums::Values, so a single comparison notices a value that was renumbered,
 * renamed, moved, added or removed. The later tests ask IsDefined, Parse and Name about single
 * numbers and names, including ones that belong to no value.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/enums.h"

namespace {
// "Name=number" of every value in declaration order: the save format depends on each pair.
template <typename E>
std::string Listing() {
    std::string s;
    for (const auto& v : Enums::Values<E>()) {
        // The blank goes in front of a pair unless it is the first, so the result has no trailing
        // blank that the expected texts would have to repeat.
        if (!s.empty()) s += ' ';
        s += std::string(v.name) + "=" + std::to_string(static_cast<int32_t>(v.value));
    }
    return s;
}
}  // namespace

TEST(Enums, NumbersAreFixedInDeclarationOrder) {
    using namespace Enums;
    EXPECT_EQ(Listing<Resource>(),
              "None=0 All=1 Maintenance=2 Workers=3 CPU=4 Electricity=5 Water=6 Mineral=7 Iron=8 "
              "PanteniteOre=9 Oxygen=11 Hydrogen=12 Food=13 Concrete=14 Pantenite=15 Tools=16 Fuel=17 "
              "Credits=21");
    // Declaration order is not numeric order here: QUANTUMSERVER=32 stands between SERVER=5 and
    // CARBONDIOXIDEREMOVER=10. Sorting the declarations by number would fail this test even though
    // no number changed.
    EXPECT_EQ(Listing<Building>(),
              "SPACESHIP=0 SOLARARRAY=1 POWERPLANT=2 BATTERY=3 WORKERHAB=4 SERVER=5 QUANTUMSERVER=32 "
              "CARBONDIOXIDEREMOVER=10 MEDICALCLINIC=11 TECHNOLOGYINSTITUTE=12 MAINTENANCECENTER=13 "
              "WATERMINER=6 MINERALMINER=7 IRONMINER=8 PANTENITEOREMINER=9 OXYGENGENERATOR=15 GREENHOUSE=16 "
              "CONCRETEFACTORY=17 PANTENITEREFINERY=18 TOOLFACTORY=19 FUELREFINERY=20 WATERSTORAGE=21 "
              "MINERALSTORAGE=22 IRONSTORAGE=23 PANTENITEORESTORAGE=24 OXYGENSTORAGETANK=25 "
              "HYDROGENSTORAGETANK=26 FOODSTORAGE=27 CONCRETESTORAGE=28 PANTENITESTORAGE=29 TOOLSTORAGE=30 "
              "FUELSTORAGE=31 QUANTUMWATERMINER=40 QUANTUMMINERALMINER=41 QUANTUMIRONMINER=42 "
              "QUANTUMPANTENITEOREMINER=43");
    EXPECT_EQ(Listing<GridMode>(), "NONE=0 CONSTRUCTION=1 MOVE=2");
    EXPECT_EQ(Listing<Stat>(), "None=0 Storage=1 Consumption=2 Production=3");
    // SpaceshipCargo0=13 and SpaceshipCargo1=14 are declared before SpaceshipCargo2=8, so these
    // numbers cannot be left to automatic counting.
    EXPECT_EQ(Listing<Menu>(),
              "None=0 Detail=1 Objectives=2 Alerts=3 LifeSupport=4 Resources=5 ResourceDetail=6 "
              "Construction=7 SpaceshipCargo0=13 SpaceshipCargo1=14 SpaceshipCargo2=8 SpaceshipUpgrade=9 "
              "Tech=10 Settings=11 Experience=12");
    EXPECT_EQ(Listing<Objective>(),
              "NONE=0 BUILDING_COUNT=1 RES_STORED=2 SPACESHIP_TOTAL_BOUGHT=3 SPACESHIP_TOTAL_SOLD=7 "
              "SPACESHIP_STATE=4 RES_STORAGE=5");
    EXPECT_EQ(Listing<BuildingState>(), "EMPTY=0 CONSTRUCTING=1 STARTED=2 PAUSED=3 STOPPED=4");
    EXPECT_EQ(Listing<AlertType>(),
              "NONE=0 START_PRODUCTION=1 LOW_MAINTENANCE=2 NOT_ENOUGH_WORKERS=3 STORAGES_FULL=4 "
              "STORAGES_EMPTY=5 CANT_STORE=6 CANT_CONSUME=7 ZERO_WORKERS=8 STOPPED=9");
    EXPECT_EQ(Listing<SpaceshipState>(), "EMPTY=0 LANDED=2 REFUELING=4 READY=5 LAUNCHING=6 LAUNCHED=7");
    // This enum has no value for 0, so a zeroed number is not a member of it; the next test checks
    // that too.
    EXPECT_EQ(Listing<ExperienceType>(), "OBJECTIVES=1 CONSTRUCTION=2 TRADE=3 WORKERS=4");
}

TEST(Enums, GapsAreNotValues) {
    using namespace Enums;
    // 10 lies between PanteniteOre=9 and Oxygen=11, and 18 to 20 between Fuel=17 and Credits=21;
    // 22 and -1 are just outside the two ends. The streamed n tells which number failed, since the
    // line is the same for the whole loop.
    for (int n : {10, 18, 19, 20, 22, -1}) EXPECT_FALSE(IsDefined<Resource>(n)) << n;
    // 14 is the hole between 13 and 15, 33 to 39 the one between QUANTUMSERVER=32 and
    // QUANTUMWATERMINER=40, and 44 is one past the highest number.
    for (int n : {14, 33, 36, 39, 44}) EXPECT_FALSE(IsDefined<Building>(n)) << n;
    EXPECT_FALSE(IsDefined<Objective>(6));
    EXPECT_FALSE(IsDefined<SpaceshipState>(1));
    EXPECT_FALSE(IsDefined<SpaceshipState>(3));
    EXPECT_FALSE(IsDefined<ExperienceType>(0));
    EXPECT_FALSE(IsDefined<Menu>(15));
    // 21 and 32 are values whose lower neighbours are partly holes, so a plain test against the
    // smallest and largest number would accept them but also accept the gaps above.
    EXPECT_TRUE(IsDefined<Resource>(21));
    EXPECT_TRUE(IsDefined<Building>(32));
}

TEST(Enums, NamesAndValuesTranslateBothWays) {
    using namespace Enums;
    struct Case {
        // The exact text handed to Parse; an empty value beside it means that Parse must refuse
        // the text.
        std::string_view name;
        std::optional<Building> value;
    };
    const Case cases[] = {
        {"QUANTUMSERVER", Building::QUANTUMSERVER},
        {"SPACESHIP", Building::SPACESHIP},
        {"solararray", std::nullopt},  // exact, case-sensitive
        {"SOLARARRAY ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse<Building>(c.name), c.value) << c.name;
        // The way back exists just for names that parsed, and reading an empty optional would be
        // undefined behaviour.
        if (c.value) {
            EXPECT_EQ(Name(*c.value), c.name);
        }
    }
    EXPECT_EQ(Parse<SpaceshipState>("LANDED"), SpaceshipState::LANDED);
    EXPECT_EQ(Parse<Resource>("PanteniteOre"), Resource::PanteniteOre);
    EXPECT_EQ(Name(Menu::SpaceshipCargo2), "SpaceshipCargo2");
    // A stored number that names no value still prints as its number.
    EXPECT_EQ(Name(static_cast<Resource>(10)), "10");
}
