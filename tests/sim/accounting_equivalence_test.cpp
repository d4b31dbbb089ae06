// The accounting walks may use an index and gather several sums at once; they must give bit for
// bit what the plain walks over all slots in slot order give, however the buildings change.

#include <gtest/gtest.h>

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
        switch (pick(7)) {
            case 0: {  // spread an amount
                const R type = kRecounted[pick(13)];
                const float amount = static_cast<float>(pick(2001) - 1000) / 7.0f;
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
        }
        ExpectSameBuildings(data.Buildings, plain, step);
    }
}
