// The accounting walks may use an index and gather several sums at once; they must give bit for
// bit what the plain walks over all slots in slot order give, however the buildings change.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "support/clean_state.h"

using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
constexpr R kRecounted[] = {R::Workers, R::Electricity, R::Water, R::Mineral,   R::Iron,  R::PanteniteOre, R::Oxygen,
                            R::Hydrogen, R::Food,       R::Concrete, R::Pantenite, R::Tools, R::Fuel};

// The walks exactly as the rules state them.
float PlainStorages(Resources& resources, std::vector<Building>& bs, R type, float v) {
    for (auto& b : bs)
        if (b.StorageCapacity(type) > 0.0f) v = b.StorageAdd(type, v);
    float stored = 0.0f;
    for (const auto& b : bs)
        if (b.StorageType() == type) stored += b.Stored;
    resources.Get(type).Stored = stored;
    return v;
}

void PlainRecount(Resources& resources, std::vector<Building>& bs) {
    Resource& cpu = resources.Get(R::CPU);
    float storage = 0.0f, stored = 0.0f;
    for (const auto& b : bs) storage += b.StorageCapacity(R::CPU);
    for (const auto& b : bs) stored += b.ConsumptionMemory();
    cpu.SetStorage(storage);
    cpu.Stored = stored;
    float busy = 0.0f, jobs = 0.0f;
    for (const auto& b : bs) busy += b.WorkerBusy;
    for (const auto& b : bs) jobs += static_cast<float>(b.ConsumptionWorker());
    resources.WorkersBusy = busy;
    resources.JobsTotal = jobs;
    for (R type : kRecounted) {
        float f[6] = {};
        for (const auto& b : bs) {
            f[0] += b.ConsumptionCapacity(type);
            f[1] += b.ProductionCapacity(type);
            f[2] += b.Consumption(type);
            f[3] += b.Production(type);
            if (b.StorageType() == type) {
                f[4] += b.Stored;
                f[5] += b.StorageCapacity(type);
            }
        }
        Resource& r = resources.Get(type);
        r.ConsumptionCapacity = f[0], r.ProductionCapacity = f[1], r.Consumption = f[2], r.Production = f[3];
        r.Stored = f[4];
        r.SetStorage(f[5]);
        float use = 0.0f;
        if (type == R::Water) use = resources.WorkerWaterConsumption();
        if (type == R::Food) use = resources.WorkerFoodConsumption();
        if (type == R::Oxygen) use = resources.WorkerOxygenConsumption();
        if (type == R::Water || type == R::Food || type == R::Oxygen) {
            r.Consumption += use;
            PlainStorages(resources, bs, type, use);
        }
    }
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

void ExpectSameBuildings(const std::vector<Building>& a, const std::vector<Building>& b, int step) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(Bits(a[i].Stored), Bits(b[i].Stored)) << "slot " << i << " step " << step;
        ASSERT_EQ(Bits(a[i].WorkerBusy), Bits(b[i].WorkerBusy)) << "slot " << i << " step " << step;
        ASSERT_EQ(Bits(a[i].Maintenance), Bits(b[i].Maintenance)) << "slot " << i << " step " << step;
    }
}

std::vector<Resource> Snapshot(const Resources& resources) {
    auto list = resources.List();
    list.push_back(Resource{});
    list.back().Stored = resources.WorkersBusy;
    list.back().Consumption = resources.JobsTotal;
    return list;
}

void ExpectSameRegistry(const std::vector<Resource>& a, const std::vector<Resource>& b, int step) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        const float fa[] = {a[i].Stored, a[i]._Storage, a[i].ConsumptionCapacity, a[i].ProductionCapacity,
                            a[i].Consumption, a[i].Production};
        const float fb[] = {b[i].Stored, b[i]._Storage, b[i].ConsumptionCapacity, b[i].ProductionCapacity,
                            b[i].Consumption, b[i].Production};
        for (int k = 0; k < 6; ++k) ASSERT_EQ(Bits(fa[k]), Bits(fb[k])) << "record " << i << " field " << k << " step " << step;
    }
}

class AccountingEquivalence : public ColonyTest {};
}  // namespace

TEST_F(AccountingEquivalence, IndexedAndGatheredWalksMatchThePlainOnes) {
    std::mt19937 rng(2024);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const auto& rows = BuildingDatas::list();
    const S states[] = {S::CONSTRUCTING, S::STARTED, S::STARTED, S::PAUSED, S::STOPPED};

    SaveData& data = InstallEmptyColony(colony);
    Resources& resources = colony.resources;
    const auto randomise = [&](Building& b) {
        b.ID = rows[pick(static_cast<int>(rows.size()))]->ID;
        b.LoadData();
        b.State = states[pick(5)];
        b.Maintenance = static_cast<float>(pick(101));
        b.WorkerBusy = static_cast<float>(pick(b.ConsumptionWorker() + 1));
        b.Stored = b.Data->Storage.Value * static_cast<float>(pick(11)) / 10.0f;
    };
    for (auto& b : data.Buildings)
        if (pick(10) < 8) randomise(b);
    std::vector<Building> plain = data.Buildings;

    for (int step = 0; step < 3000; ++step) {
        const int slot = pick(Core::GridTotal);
        switch (pick(8)) {
            case 0: {  // spread an amount
                const R type = kRecounted[pick(13)];
                // Nothing at all, as either zero, now and then: it still moves a store below zero.
                const int k = pick(10);
                const float amount = k == 0 ? 0.0f : k == 1 ? -0.0f : static_cast<float>(pick(2001) - 1000) / 7.0f;
                const float got = colony.UpdateStorages(type, amount);
                const float gotTotal = resources.Get(type).Stored;
                const float want = PlainStorages(resources, plain, type, amount);
                ASSERT_EQ(Bits(got), Bits(want)) << step;
                ASSERT_EQ(Bits(gotTotal), Bits(resources.Get(type).Stored)) << step;
                break;
            }
            case 1:  // switch a building's state
                data.Buildings[slot].State = plain[slot].State = states[pick(5)];
                break;
            case 2:  // demolish
                data.Buildings[slot] = Building(slot);
                plain[slot] = Building(slot);
                break;
            case 3:  // build anew
                data.Buildings[slot] = Building(slot);
                randomise(data.Buildings[slot]);
                plain[slot] = data.Buildings[slot];
                break;
            case 4: {  // move a building
                const int other = pick(Core::GridTotal);
                std::swap(data.Buildings[slot], data.Buildings[other]);
                std::swap(plain[slot], plain[other]);
                break;
            }
            case 5:  // construction on an empty slot
                if (data.Buildings[slot].ID.empty()) {
                    Building& b = data.Buildings[slot];
                    b.StartConstruction(rows[pick(static_cast<int>(rows.size()))]->ID, 1);
                    // Mirrored field by field: a copy would itself tell the index to rebuild.
                    b.CompleteConstruction();
                    plain[slot].ID = b.ID;
                    plain[slot].Data = b.Data;
                    plain[slot].State = b.State;
                    plain[slot].Maintenance = b.Maintenance;
                    // The new store takes its share at once.
                    const R type = b.StorageType();
                    ASSERT_EQ(Bits(colony.UpdateStorages(type, 1000)), Bits(PlainStorages(resources, plain, type, 1000))) << step;
                }
                break;
            case 6: {  // the recount
                PlainRecount(resources, plain);
                const auto want = Snapshot(resources);
                colony.UpdateResources();
                ExpectSameRegistry(Snapshot(resources), want, step);
                break;
            }
            case 7:  // an edited save's store below zero, or at minus zero
                data.Buildings[slot].Stored = plain[slot].Stored = pick(2) ? -static_cast<float>(pick(50) + 1) : -0.0f;
                break;
        }
        ExpectSameBuildings(data.Buildings, plain, step);
    }
}

namespace {
using A = Enums::AlertType;

// The production cycle as the rules state it, each storage walk over every slot.
void PlainCycle(Colony& c) {
    auto& bs = c.data.Buildings;
    Resources& resources = c.resources;
    bool recounted = false;
    for (int i = 0; i < static_cast<int>(bs.size()); ++i) {
        Building& b = bs[i];
        if (!b.IsAvailable()) continue;
        if (b.Maintenance < static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT) && b.Alert.Type == A::NONE)
            c.SetBuildingAlert(i, A::LOW_MAINTENANCE, R::Maintenance);
        else if (b.Maintenance > static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT))
            c.ClearBuildingAlert(i, A::LOW_MAINTENANCE);
        if (b.ConsumptionWorker() >= 1) {
            const float before = b.WorkerBusy;
            b.WorkersAdd(resources.WorkersIdle());
            if (!recounted || b.WorkerBusy != before) {
                c.UpdateWorkers();
                recounted = true;
            }
            if (b.WorkerBusy == 0.0f) {
                c.SetBuildingAlert(i, A::ZERO_WORKERS, R::Workers);
                continue;
            }
            if (b.WorkerBusy == static_cast<float>(b.ConsumptionWorker()))
                c.ClearBuildingAlert(i, A::NOT_ENOUGH_WORKERS);
            else
                c.SetBuildingAlert(i, A::NOT_ENOUGH_WORKERS, R::Workers);
        }
        bool inputsMet = true;
        for (const auto& in : b.Consumptions()) {
            const Resource& r = resources.Get(in.ResourceType);
            if (r.Storage() == 0.0f || (b.State == S::PAUSED && r.StoredPercent() < 10.0f) ||
                (b.State != S::PAUSED && !resources.CanConsume(in.ResourceType, b.Consumption(in.ResourceType)))) {
                c.SetBuildingAlert(i, r.Storage() == 0.0f ? A::CANT_CONSUME : A::STORAGES_EMPTY, in.ResourceType);
                inputsMet = false;
                break;
            }
        }
        if (!inputsMet) continue;
        bool room[2] = {true, true};
        const auto& outputs = b.Productions();
        for (size_t p = 0; p < outputs.size() && p < 2; ++p) {
            const R type = outputs[p].ResourceType;
            const Resource& r = resources.Get(type);
            if (r.Storage() == 0.0f || (b.State == S::PAUSED && r.AvailablePercent() < 10.0f) ||
                (b.State != S::PAUSED && !resources.CanStore(type, b.Production(type)))) {
                c.SetBuildingAlert(i, r.Storage() == 0.0f ? A::CANT_STORE : A::STORAGES_FULL, type);
                room[p] = false;
            }
        }
        if ((outputs.size() == 1 && !room[0]) || (!room[0] && !room[1])) continue;
        c.ClearBuildingAlert(i, A::START_PRODUCTION);
        for (const auto& in : b.Consumptions())
            PlainStorages(resources, bs, in.ResourceType, b.Consumption(in.ResourceType));
        for (const auto& out : b.Productions()) PlainStorages(resources, bs, out.ResourceType, b.Production(out.ResourceType));
    }
}
}  // namespace

// Cycles on a busy colony whose stores fill, run dry, stop and restart, one store at times holding
// a negative amount (an edited save): the colony's cycle against the plain one, slot for slot.
TEST_F(AccountingEquivalence, ProductionCycleMatchesThePlainOne) {
    std::mt19937 rng(7);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const auto& rows = BuildingDatas::list();
    SaveData& data = InstallEmptyColony(colony);
    for (auto& b : data.Buildings) {
        b.ID = rows[pick(static_cast<int>(rows.size()))]->ID;
        b.LoadData();
        b.State = pick(8) == 0 ? S::PAUSED : S::STARTED;
        b.Maintenance = static_cast<float>(40 + pick(61));
        b.WorkerBusy = static_cast<float>(b.ConsumptionWorker());
        b.Stored = b.Data->Storage.Value * static_cast<float>(pick(11)) / 10.0f;
    }
    Colony plain{1};
    plain.Load(std::make_unique<SaveData>(colony.data));
    colony.UpdateResources();
    plain.UpdateResources();

    const S states[] = {S::STARTED, S::PAUSED, S::STOPPED};
    for (int round = 0; round < 400; ++round) {
        // Between cycles: a switch, a store emptied or set below zero, a delivery.
        const int slot = pick(Core::GridTotal);
        const S state = states[pick(3)];
        colony.data.Buildings[slot].State = plain.data.Buildings[slot].State = state;
        if (pick(4) == 0) {
            const float amount = pick(3) == 0 ? -1.5f : 0.0f;
            colony.data.Buildings[slot].Stored = plain.data.Buildings[slot].Stored = amount;
        }
        const R type = kRecounted[pick(13)];
        const float delivery = static_cast<float>(pick(2001) - 1000) / 3.0f;
        colony.UpdateStorages(type, delivery);
        PlainStorages(plain.resources, plain.data.Buildings, type, delivery);

        colony.ProductionCycle();
        PlainCycle(plain);
        for (int i = 0; i < Core::GridTotal; ++i) {
            const Building& a = colony.data.Buildings[i];
            const Building& b = plain.data.Buildings[i];
            ASSERT_EQ(a.State, b.State) << "slot " << i << " round " << round;
            ASSERT_EQ(a.Alert.Type, b.Alert.Type) << "slot " << i << " round " << round;
        }
        ExpectSameBuildings(colony.data.Buildings, plain.data.Buildings, round);
        ExpectSameRegistry(Snapshot(colony.resources), Snapshot(plain.resources), round);
        for (size_t k = 0; k < colony.data.Alerts.size(); ++k) {
            ASSERT_EQ(colony.data.Alerts[k].Type, plain.data.Alerts[k].Type) << "alert " << k << " round " << round;
            ASSERT_EQ(colony.data.Alerts[k].BuildingIndex, plain.data.Alerts[k].BuildingIndex) << round;
        }
        colony.UpdateResources();
        plain.UpdateResources();
    }
}

// A building with two products whose first store is full is paused by that alert while its checks
// go on, then restarted and run for the second: what the cycle gives then is what the plain one does.
TEST_F(AccountingEquivalence, TwoProductsWithOneStoreFullMatchThePlainCycle) {
    struct Case {
        float oxygen, hydrogen;  // the stores' amounts before the cycle (capacity 400 each)
        S state;
    };
    const Case cases[] = {{400.0f, 100.0f, S::STARTED},
                          {100.0f, 400.0f, S::STARTED},
                          {100.0f, 100.0f, S::STARTED},
                          {400.0f, 100.0f, S::PAUSED}};
    for (const Case& c : cases) {
        Colony ours{1};
        InstallEmptyColony(ours);
        // A different product first, so nothing of it can pass for the generator's figures.
        Building& miner = Place(ours, 0, "WATERMINER");
        miner.WorkerBusy = static_cast<float>(miner.ConsumptionWorker());
        Place(ours, 1, "OXYGENGENERATOR", c.state).WorkerBusy = 6.0f;
        Place(ours, 2, "BATTERY").Stored = 400.0f;
        Place(ours, 3, "WATERSTORAGE").Stored = 300.0f;
        Place(ours, 4, "OXYGENSTORAGETANK").Stored = c.oxygen;
        Place(ours, 5, "HYDROGENSTORAGETANK").Stored = c.hydrogen;
        Colony plain{1};
        plain.Load(std::make_unique<SaveData>(ours.data));
        ours.UpdateResources();
        plain.UpdateResources();

        ours.ProductionCycle();
        PlainCycle(plain);
        SCOPED_TRACE(testing::Message() << "oxygen " << c.oxygen << " hydrogen " << c.hydrogen);
        ExpectSameBuildings(ours.data.Buildings, plain.data.Buildings, 0);
        ExpectSameRegistry(Snapshot(ours.resources), Snapshot(plain.resources), 0);
        EXPECT_EQ(ours.data.Buildings[1].State, plain.data.Buildings[1].State);
        // The generator did run for the store with room.
        const float before = c.oxygen == 400.0f ? c.hydrogen : c.oxygen;
        const int roomy = c.oxygen == 400.0f ? 5 : 4;
        EXPECT_GT(ours.data.Buildings[roomy].Stored, before);
    }
}

// The recount keeps its sums between calls and re-adds only what changed; the indicators count the
// services from kept slots. Against the plain walks on two colonies changed alike: built,
// demolished, switched, workers fired or moved, upkeep worn below half, stores moved, a save loaded.
TEST_F(AccountingEquivalence, KeptRecountMatchesThePlainOneAsTheColonyChanges) {
    std::mt19937 rng(99);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    const auto& rows = BuildingDatas::list();
    const S states[] = {S::CONSTRUCTING, S::STARTED, S::STARTED, S::PAUSED, S::STOPPED};
    const auto build = [&](Building& b, int row) {
        b.StartConstruction(rows[static_cast<size_t>(row)]->ID, 1);
        b.CompleteConstruction();
        b.WorkerBusy = static_cast<float>(b.ConsumptionWorker());
        b.Stored = b.Data->Storage.Value / 2.0f;
    };
    // Two of each service among many workers, so that each one switched moves its indicator.
    const auto& services = KPI::ServiceIds();
    const auto isService = [&](int row) {
        return std::find(services.begin(), services.end(), rows[static_cast<size_t>(row)]->ID) != services.end();
    };
    SaveData& start = InstallEmptyColony(colony);
    std::vector<int> serviceSlots;
    for (auto& b : start.Buildings) {
        const int row = pick(static_cast<int>(rows.size()));
        const bool service = isService(row);
        if (pick(10) < 8 && (!service || serviceSlots.size() < 6)) build(b, row);
        if (service && !b.ID.empty()) serviceSlots.push_back(b.Index);
    }
    ASSERT_EQ(serviceSlots.size(), 6u);
    start.Xp.Level = 30;  // every indicator counts
    Colony plain{1};
    plain.Load(std::make_unique<SaveData>(colony.data));

    for (int round = 0; round < 1500; ++round) {
        const int slot = pick(4) == 0 ? serviceSlots[static_cast<size_t>(pick(6))] : pick(Core::GridTotal);
        const int row = pick(static_cast<int>(rows.size()));
        const S state = states[pick(5)];
        const float value = static_cast<float>(pick(1001)) / 10.0f;
        const R type = kRecounted[pick(13)];
        const int change = pick(10);
        // Each change is made to both colonies alike.
        for (Colony* c : {&colony, &plain}) {
            Building& b = c->data.Buildings[slot];
            switch (change) {
                case 0: b = Building(slot); break;  // demolished
                case 1: if (b.ID.empty()) build(b, row); break;
                case 2: b.State = state; break;
                case 3: b.Maintenance = value / 2.0f; break;  // below half its upkeep counts
                case 4: b.WorkerBusy = std::min(value, static_cast<float>(b.ConsumptionWorker())); break;
                case 5: c->FireWorkers(); break;
                case 6:
                    if (c == &colony) {
                        c->SpreadMaintenance();
                        break;
                    }
                    // The plain spread: ten points for each maintenance centre at work.
                    for (float points = static_cast<float>(c->data.BuildingAvailableCount("MAINTENANCECENTER")) * 10.0f;
                         auto& each : c->data.Buildings)
                        points = each.DecreaseMaintenance(points, c->random);
                    break;
                case 7: c->UpdateStorages(type, value * 10.0f - 500.0f); break;
                case 8: b.Stored = value; break;
                case 9: if (pick(2) == 0) c->Load(std::make_unique<SaveData>(c->data)); break;
            }
        }
        PlainRecount(plain.resources, plain.data.Buildings);
        plain.kpi.Calculate(plain.data.Xp.Level, plain.data, plain.resources);
        colony.UpdateResources();

        ExpectSameBuildings(colony.data.Buildings, plain.data.Buildings, round);
        ExpectSameRegistry(Snapshot(colony.resources), Snapshot(plain.resources), round);
        const KPI& a = colony.kpi;
        const KPI& b = plain.kpi;
        const float got[] = {a.Happiness, a.Water, a.Oxygen, a.Food, a.CarbonDioxide, a.Education, a.Health};
        const float want[] = {b.Happiness, b.Water, b.Oxygen, b.Food, b.CarbonDioxide, b.Education, b.Health};
        for (int k = 0; k < 7; ++k) ASSERT_EQ(Bits(got[k]), Bits(want[k])) << "indicator " << k << " round " << round;
    }
}

namespace {
// Every alert raised or cleared, with the bits of every total a listener could read just then.
// One that moves buildings swaps a raised alert's building with another slot's every few alerts,
// in the middle of the cycle; one that delivers puts power into the stores and reads the total.
struct TotalsSeen : ColonyEvents {
    Colony* colony = nullptr;
    bool moves = false;
    bool delivers = false;
    std::vector<uint32_t> seen;
    void Note(int index, int what) {
        seen.push_back(static_cast<uint32_t>(index));
        seen.push_back(static_cast<uint32_t>(what));
        for (const Resource& r : colony->resources.List()) seen.push_back(Bits(r.Stored));
    }
    void AlertRaised(int index, A type, R, bool) override {
        Note(index, 100 + static_cast<int>(type));
        if (moves && seen.size() % 5 == 0) {
            auto& bs = colony->data.Buildings;
            std::swap(bs[index], bs[(index * 37 + 11) % bs.size()]);
        }
        if (delivers) {
            seen.push_back(Bits(colony->UpdateStorages(R::Electricity, 1.7f)));
            seen.push_back(Bits(colony->resources.Get(R::Electricity).Stored));
        }
    }
    void AlertCleared(int index, bool restarted) override { Note(index, restarted ? 1 : 0); }
};

// Every slot of an empty colony given a type drawn from the catalogue, started; set then fills in
// the rest of each building, drawing from pick.
template <class Set>
void RandomTypes(Colony& colony, std::mt19937& rng, Set set) {
    const auto& rows = BuildingDatas::list();
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    for (auto& b : InstallEmptyColony(colony).Buildings) {
        b.ID = rows[pick(static_cast<int>(rows.size()))]->ID;
        b.LoadData();
        b.State = S::STARTED;
        b.Maintenance = 100.0f;
        set(b, pick);
    }
}
}  // namespace

// Stores kept near empty, near full or about half full, in amounts that do not add up exactly,
// with producers and users of a type in turn along the map: every check then hangs on the exact
// total, which the cycle adds up only when it is read, and a listener told of an alert reads the
// totals in the middle of the cycle, or moves buildings then. All must be what the plain cycle
// gives.
TEST_F(AccountingEquivalence, ChecksAtTheEdgeAndListenersMidCycleSeeThePlainTotals) {
    struct Fill {
        int low, high;  // the stores' share of their capacity, in thousandths
        bool moves;     // the listener moves buildings
        bool delivers;  // the listener puts power into the stores
    };
    const Fill fills[] = {{0, 30, false, false},   {970, 1000, false, false}, {450, 550, false, false},
                          {450, 550, true, false}, {0, 30, true, false},      {970, 1000, false, true},
                          {0, 30, false, true}};
    for (const Fill& fill : fills) {
        SCOPED_TRACE(testing::Message() << "fill " << fill.low << " to " << fill.high << (fill.moves ? ", moved" : "")
                                        << (fill.delivers ? ", delivered" : ""));
        std::mt19937 rng(11);
        Colony ours{1};
        RandomTypes(ours, rng, [&fill](Building& b, auto pick) {
            if (pick(6) == 0) b.State = S::PAUSED;
            b.WorkerBusy = static_cast<float>(b.ConsumptionWorker());
            const int share = fill.low + pick(fill.high - fill.low + 1);
            b.Stored = b.Data->Storage.Value * static_cast<float>(share) / 1000.0f / 1.7f * 1.7f;
        });
        Colony plain{1};
        plain.Load(std::make_unique<SaveData>(ours.data));
        TotalsSeen ourSeen, plainSeen;
        ourSeen.colony = &ours;
        plainSeen.colony = &plain;
        ourSeen.moves = plainSeen.moves = fill.moves;
        ourSeen.delivers = plainSeen.delivers = fill.delivers;
        ours.SetEvents(&ourSeen);
        plain.SetEvents(&plainSeen);
        ours.UpdateResources();
        plain.UpdateResources();
        for (int round = 0; round < 40; ++round) {
            ours.ProductionCycle();
            PlainCycle(plain);
            ExpectSameBuildings(ours.data.Buildings, plain.data.Buildings, round);
            ExpectSameRegistry(Snapshot(ours.resources), Snapshot(plain.resources), round);
            ASSERT_EQ(ourSeen.seen.size(), plainSeen.seen.size()) << round;
            ASSERT_TRUE(ourSeen.seen == plainSeen.seen) << round;
            ours.UpdateResources();
            plain.UpdateResources();
        }
        // The listener was told something, so the mid-cycle totals were compared.
        EXPECT_FALSE(ourSeen.seen.empty());
        ours.SetEvents(nullptr);
        plain.SetEvents(nullptr);
    }
}

// Buildings partly staffed, fully staffed and empty, with the habitats holding no one, some or
// plenty, so idle workers are offered, none are, or a shortfall takes them off: every building's
// workers after each cycle are what the plain cycle, which offers to every building, gives.
TEST_F(AccountingEquivalence, WorkersOfferedToEveryBuildingMatchThePlainCycle) {
    const int housed[] = {0, 300, 1000};  // the habitats' share of their room, in thousandths
    for (const int share : housed) {
        SCOPED_TRACE(testing::Message() << "housed " << share);
        std::mt19937 rng(5);
        Colony ours{1};
        RandomTypes(ours, rng, [share](Building& b, auto pick) {
            const int jobs = b.ConsumptionWorker();
            b.WorkerBusy = static_cast<float>(pick(3) == 0 ? jobs : pick(jobs + 1));
            const float room = b.Data->Storage.Value;
            b.Stored = b.StorageType() == R::Workers ? room * static_cast<float>(share) / 1000.0f : room / 2.0f;
        });
        Colony plain{1};
        plain.Load(std::make_unique<SaveData>(ours.data));
        ours.UpdateResources();
        plain.UpdateResources();
        bool offered = false;
        for (int round = 0; round < 30; ++round) {
            const float idle = ours.resources.WorkersIdle();
            offered = offered || idle != 0.0f;
            ours.ProductionCycle();
            PlainCycle(plain);
            ExpectSameBuildings(ours.data.Buildings, plain.data.Buildings, round);
            ExpectSameRegistry(Snapshot(ours.resources), Snapshot(plain.resources), round);
            ours.UpdateResources();
            plain.UpdateResources();
            // Now and then people leave a habitat, so the offer turns into a shortfall.
            const int slot = static_cast<int>(rng() % static_cast<uint32_t>(Core::GridTotal));
            if (ours.data.Buildings[slot].StorageType() == R::Workers)
                ours.data.Buildings[slot].Stored = plain.data.Buildings[slot].Stored = 0.0f;
        }
        EXPECT_TRUE(offered);
    }
}
