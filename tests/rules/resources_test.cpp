/*
 * Checks a colony's resource registry: its records and prices, the lookup of types with and
 * without a record, fill percentages, what workers draw, and the checks made before spending or
 * storing. The fixture gives each test a fresh registry, which the test fills by writing through
 * the reference that Get returns. CheckCost answers with an optional Shortfall that is empty when
 * the cost can be met. Told and Refusal bring the answer and the expectation into the same list
 * form, so label and resource are compared together.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "rules/building_data.h"
#include "rules/resources.h"

using R = Enums::Resource;

namespace {
// One colony's registry, as a new colony has it.
class ResourcesTest : public testing::Test {
protected:
    Resources resources;
};

// What a refusal tells the player: the text's label and the resource whose help is offered.
std::vector<std::string> Refusal(const char* id, R type) {
    return {"alert:" + std::string(id), "help:" + Enums::Name(type)};
}
// An empty list stands for a cost that can be met, so passing and refused checks are compared in
// the same way.
std::vector<std::string> Told(const std::optional<Shortfall>& shortfall) {
    if (!shortfall) return {};
    return {"alert:" + shortfall->label, "help:" + Enums::Name(shortfall->resource)};
}
}  // namespace

TEST_F(ResourcesTest, RegistryHoldsFourteenRecordsWithTheirPrices) {
    struct Row {
        R type;
        float buy, sell;
    };
    // Buying prices are zero or negative and selling prices zero or positive: Water costs -5.6 and
    // brings 4.1. The rows also fix the registry's order, because the loop below compares by
    // index.
    const Row rows[] = {{R::Workers, -11, 0},         {R::CPU, 0, 0},          {R::Electricity, 0, 0},
                        {R::Mineral, -2, 1.5f},       {R::Iron, -2.5f, 1.9f},  {R::Concrete, -2.8f, 2.1f},
                        {R::Tools, -4.2f, 3.1f},      {R::Food, -7, 5.1f},     {R::Water, -5.6f, 4.1f},
                        {R::Oxygen, -7.2f, 6.1f},     {R::Hydrogen, -7.4f, 6.6f}, {R::Fuel, -8.2f, 7.1f},
                        {R::PanteniteOre, -12.2f, 10.1f}, {R::Pantenite, -14.4f, 12.1f}};
    const auto& list = resources.List();
    // This has to stop the test on a mismatch: the loop runs to the registry's size, and a longer
    // registry would read past the end of rows.
    ASSERT_EQ(list.size(), std::size(rows));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Type, rows[i].type) << i;
        EXPECT_EQ(list[i].PriceBuy, rows[i].buy) << i;
        EXPECT_EQ(list[i].PriceSell, rows[i].sell) << i;
        EXPECT_FALSE(list[i].IsStorageInfinite);
        // Comparing addresses proves that Get returns the record inside the list and not a copy,
        // so a change made through Get is seen through List.
        EXPECT_EQ(&resources.Get(rows[i].type), &list[i]);
    }
}

// The registry and the catalogue must agree on which building holds what.
TEST_F(ResourcesTest, EachRecordIsHeldByItsStorageBuildings) {
    // A holder is written as building ID, blank, capacity; several are joined with a comma in the
    // order of the catalogue.
    const std::map<R, std::string> holders{
        {R::Workers, "WORKERHAB 10"},
        {R::CPU, "SERVER 60, QUANTUMSERVER 300"},
        {R::Electricity, "BATTERY 400"},
        {R::Mineral, "MINERALSTORAGE 500"},
        {R::Iron, "IRONSTORAGE 500"},
        {R::Concrete, "CONCRETESTORAGE 600"},
        {R::Tools, "TOOLSTORAGE 600"},
        {R::Food, "FOODSTORAGE 400"},
        {R::Water, "WATERSTORAGE 500"},
        {R::Oxygen, "OXYGENSTORAGETANK 400"},
        {R::Hydrogen, "HYDROGENSTORAGETANK 400"},
        {R::Fuel, "FUELSTORAGE 400"},
        {R::PanteniteOre, "PANTENITEORESTORAGE 500"},
        {R::Pantenite, "PANTENITESTORAGE 400"}};
    for (const auto& r : resources.List()) {
        std::string found;
        // For CPU two catalogue rows match, so the text grows from "SERVER 60" to "SERVER 60,
        // QUANTUMSERVER 300". A building added for a resource, or a changed capacity, therefore
        // shows up as a different text.
        for (const auto& row : BuildingDatas::list())
            if (row->Storage.ResourceType == r.Type)
                found += (found.empty() ? "" : ", ") + row->ID + " " + std::to_string(static_cast<int>(row->Storage.Value));
        // A record whose type is not in the map makes at() throw, so a new resource cannot pass
        // unnoticed.
        EXPECT_EQ(found, holders.at(r.Type));
    }
}

TEST_F(ResourcesTest, TypesWithoutARecordGetDistinctThrowAwayRecords) {
    // Credits has no record in the registry, yet Get must return a reference that can be written
    // to. It hands out spare records of type None, a different one on the next call, so the 50
    // written here does not show up in b.
    Resource& a = resources.Get(R::Credits);
    a.Stored = 50;
    Resource& b = resources.Get(R::Credits);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.Stored, 0.0f);
    EXPECT_EQ(b.Type, R::None);
    EXPECT_EQ(a.Stored, 50.0f);  // still readable until the ring comes round
    for (R type : {R::None, R::All, R::Maintenance}) EXPECT_EQ(resources.Get(type).Type, R::None);

    // Spending nothing passes without a record, while storing or spending one unit of Maintenance
    // is refused.
    EXPECT_TRUE(resources.CanConsume(R::Credits, 0));
    EXPECT_FALSE(resources.CanStore(R::Maintenance, 1));
    const auto shortfall = resources.CheckCost(R::Maintenance, -1);
    EXPECT_TRUE(shortfall);
    // The refusal must name the type that was asked for, Maintenance, although the record behind
    // it says None.
    EXPECT_EQ(Told(shortfall), Refusal("NOT_ENOUGH_RESOURCE", R::Maintenance));
}

TEST_F(ResourcesTest, PercentagesOfARecordWithoutCapacityAreZero) {
    Resource r;
    r.Stored = 30;
    // 30 stored over a capacity of 0 has to give 0 percent; a plain float division would give
    // infinity.
    EXPECT_EQ(r.StoredPercent(), 0.0f);
    EXPECT_EQ(r.AvailablePercent(), 0.0f);
    r.SetStorage(120);
    // 30 of 120 is 25 percent, which leaves 90 units or 75 percent free.
    EXPECT_EQ(r.StoredPercent(), 25.0f);
    EXPECT_EQ(r.AvailablePercent(), 75.0f);
    EXPECT_EQ(r.Available(), 90.0f);
    r.IsStorageInfinite = true;
    // The infinite flag takes precedence over the 120 set before: Storage() then reports 9999.
    EXPECT_EQ(r.Storage(), 9999.0f);
    // With the field itself at 0, a percentage computed from _Storage would be 0. The expected
    // result of about 0.3 shows that it is computed from Storage().
    r._Storage = 0;
    EXPECT_FLOAT_EQ(r.StoredPercent(), 30.0f / 9999.0f * 100.0f);
}

TEST_F(ResourcesTest, WorkersUseLifeSupportInProportionToTheFill) {
    resources.Get(R::Workers).Stored = 20;
    Resource& water = resources.Get(R::Water);
    water.SetStorage(500);
    EXPECT_EQ(resources.WorkerWaterConsumption(), 0.0f);  // empty storages
    water.Stored = 250;
    // Water is half full, 250 of 500, and 20 workers draw 2.0; with a full storage it would be
    // 4.0, or 0.2 a head. Consumption is expressed as a negative number.
    EXPECT_FLOAT_EQ(resources.WorkerWaterConsumption(), -2.0f);
    Resource& food = resources.Get(R::Food);
    food.SetStorage(400);
    food.Stored = 400;
    EXPECT_FLOAT_EQ(resources.WorkerFoodConsumption(), -4.0f);
    EXPECT_EQ(resources.WorkerOxygenConsumption(), 0.0f);  // no capacity at all

    resources.WorkersBusy = 7;
    // Idle workers are the stored ones less the busy ones, 20 - 7.
    EXPECT_EQ(resources.WorkersIdle(), 13.0f);
}

struct CostCase {
    const char* name;
    R type;
    float stored, storage, amount;
    const char* refusal;  // nullptr when the check passes
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// messages instead of the bytes of the struct.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class CheckCost : public ResourcesTest, public testing::WithParamInterface<CostCase> {};

TEST_P(CheckCost, RefusesWithTheTypesTextAndHelp) {
    const auto& c = GetParam();
    // For the Credits case this is a throw-away record, so the stock and capacity written to it do
    // not count, and the check must pass without them.
    Resource& r = resources.Get(c.type);
    r.Stored = c.stored;
    r.SetStorage(c.storage);
    const auto shortfall = resources.CheckCost(c.type, c.amount);
    const bool ok = !shortfall;
    EXPECT_EQ(ok, c.refusal == nullptr);
    if (c.refusal) {
        EXPECT_EQ(Told(shortfall), Refusal(c.refusal, c.type));
    } else {
        EXPECT_TRUE(Told(shortfall).empty());
    }
    EXPECT_EQ(r.Stored, c.stored);  // nothing is spent
}

// CPU amounts are positive and are added to the load: 50 + 20 exceeds 60 and is refused, 40 + 20
// just fits. Adding 0 passes even at 90 of 60. The other amounts are negative and are taken from
// the stock: 15 tools do not cover 20, while exactly 20 do. Credits pass whatever the amount.
// Hydrogen gets the general text NOT_ENOUGH_RESOURCE, unlike the other refused types here.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCost,
    testing::Values(CostCase{"cpu_50_of_60", R::CPU, 50, 60, 20, "NOT_ENOUGH_CPU"},
                    CostCase{"cpu_40_of_60", R::CPU, 40, 60, 20, nullptr},
                    CostCase{"cpu_zero_when_over", R::CPU, 90, 60, 0, nullptr},
                    CostCase{"tools_15", R::Tools, 15, 600, -20, "NOT_ENOUGH_TOOLS"},
                    CostCase{"tools_20", R::Tools, 20, 600, -20, nullptr},
                    CostCase{"credits_any", R::Credits, 0, 0, -1e9f, nullptr},
                    CostCase{"hydrogen", R::Hydrogen, 1, 400, -2, "NOT_ENOUGH_RESOURCE"},
                    CostCase{"workers", R::Workers, 0, 10, -1, "NOT_ENOUGH_WORKERS"},
                    CostCase{"oxygen", R::Oxygen, 0, 10, -1, "NOT_ENOUGH_OXYGEN"},
                    CostCase{"concrete", R::Concrete, 0, 10, -1, "NOT_ENOUGH_CONCRETE"},
                    CostCase{"fuel", R::Fuel, 3, 400, -5, "NOT_ENOUGH_FUEL"}),
    [](const testing::TestParamInfo<CostCase>& p) { return std::string(p.param.name); });

TEST_F(ResourcesTest, StoreAndConsumeChecks) {
    Resource& iron = resources.Get(R::Iron);
    iron.SetStorage(500);
    iron.Stored = 600;  // a storage was stopped
    // At 600 of 500 even storing 0 is refused, because the record is already past its capacity.
    // CheckCost differs here: it lets a CPU amount of 0 through when over.
    EXPECT_FALSE(resources.CanStore(R::Iron, 0));
    iron.Stored = 493;
    // Filling to the limit is allowed, 493 + 7 = 500, but 500.5 is not.
    EXPECT_TRUE(resources.CanStore(R::Iron, 7));
    EXPECT_FALSE(resources.CanStore(R::Iron, 7.5f));
    // The stock may be drawn down to exactly 0, but not half a unit below it.
    EXPECT_TRUE(resources.CanConsume(R::Iron, -493));
    EXPECT_FALSE(resources.CanConsume(R::Iron, -493.5f));
}

// Each colony has a registry of its own; a new one starts from the prices and no totals.
TEST_F(ResourcesTest, ResetRestoresPricesAndClearsTotals) {
    resources.Get(R::Fuel).Stored = 5;
    resources.Get(R::Fuel).PriceBuy = 0;
    resources.JobsTotal = 3;
    // Assigning a new registry has to replace stock, prices and totals together; a total left out
    // of the assignment would carry the old colony's 3 jobs over.
    resources = Resources{};
    EXPECT_EQ(resources.Get(R::Fuel).Stored, 0.0f);
    EXPECT_EQ(resources.Get(R::Fuel).PriceBuy, -8.2f);
    EXPECT_EQ(resources.JobsTotal, 0.0f);
}
