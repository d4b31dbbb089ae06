// Storage accounting, the colony totals and the workers: the Colony methods that move amounts
// into and out of the storage buildings and rebuild the registry from the buildings.

#include <cstdint>
#include <string>

#include "base/float_bits.h"
#include "persist/labels.h"
#include "sim/colony.h"

using R = Enums::Resource;

namespace {
// The resources whose totals are rebuilt from the buildings, in recount order.
constexpr R kRecounted[] = {R::Workers, R::Electricity, R::Water, R::Mineral,   R::Iron,  R::PanteniteOre, R::Oxygen,
                            R::Hydrogen, R::Food,       R::Concrete, R::Pantenite, R::Tools, R::Fuel};

// Only the first stat of a type counts, as a building's capacity lookups take the first match.

bool HasFirst(const std::vector<BuildingStat>& stats, size_t i) {
    for (size_t k = 0; k < i; ++k)
        if (stats[k].ResourceType == stats[i].ResourceType) return false;
    return true;
}
}  // namespace

// One resource's sums over the buildings.
struct Colony::Flow {
    float consumptionCapacity = 0.0f;
    float productionCapacity = 0.0f;
    float consumption = 0.0f;
    float production = 0.0f;
    float stored = 0.0f;
    float storage = 0.0f;
};

void Colony::RebuildStorageIndex() {
    StorageIndex& index = storageIndex_;
    for (auto& slots : index.slots) slots.clear();
    for (size_t i = 0; i < data.Buildings.size(); ++i) {
        const int t = static_cast<int>(data.Buildings[i].StorageType());
        if (t >= 0 && t < kResourceNumbers) index.slots[t].push_back(static_cast<int>(i));
    }
    index.built = true;
    index.version = Building::LinkVersion();
    index.size = data.Buildings.size();
}

void Colony::SettleCycleSum(int n) {
    std::vector<float>& stored = cycle_.stored[n];
    std::vector<float>& sums = cycle_.sums[n];
    const size_t count = stored.size();
    for (size_t j = cycle_.staleFrom[n]; j < count; ++j) sums[j + 1] = sums[j] + stored[j];
    resources.Get(static_cast<R>(n)).Stored = sums[count];
    cycle_.total[n] = sums[count];
    cycle_.stale[n] = false;
    cycle_.rose[n] = false;
    cycle_.fell[n] = false;
}

void Colony::SettleCycleSums() {
    cycle_.unsettled = false;
    for (int n = 0; n < kResourceNumbers; ++n)
        if (cycle_.stale[n]) SettleCycleSum(n);
}

// A float sum of amounts of zero or more, added in order, never falls when one of them rises
// (each rounding to nearest keeps the order of what it rounds), and it is at least each amount.
// So while the amounts have only fallen since the last exact total, the total is at most that
// one, and while they have only risen, at least that one.

bool Colony::CycleCanConsume(R type, float negative_value) {
    const int n = static_cast<int>(type);
    if (n >= 0 && n < kResourceNumbers && cycle_.stale[n]) {
        if (!cycle_.fell[n] && cycle_.total[n] + negative_value >= 0.0f) return true;
        // One store holding the amount is enough: the total is at least what it holds.
        const std::vector<float>& stored = cycle_.stored[n];
        size_t& anchor = cycle_.anchor[n];
        if (anchor < stored.size() && stored[anchor] >= -negative_value) return true;
        for (size_t j = 0; j < stored.size(); ++j)
            if (stored[j] >= -negative_value) {
                anchor = j;
                return true;
            }
        SettleCycleSum(n);
    }
    return resources.CanConsume(type, negative_value);
}

bool Colony::CycleCanStore(R type, float positive_value) {
    const int n = static_cast<int>(type);
    if (n >= 0 && n < kResourceNumbers && cycle_.stale[n]) {
        const Resource& r = resources.Get(type);
        if (!cycle_.rose[n] && positive_value <= r.Storage() - cycle_.total[n]) return true;
        SettleCycleSum(n);
    }
    return resources.CanStore(type, positive_value);
}

bool Colony::CycleUpdateStorages(R type, const std::vector<int>& slots, float& signed_value) {
    if (!cycle_.active) return false;
    const int n = static_cast<int>(type);
    if (cycle_.version != Building::LinkVersion()) {
        // A record was copied or re-linked mid-cycle: the kept amounts may name other slots.
        // The totals still owed are those of the amounts kept.
        SettleCycleSums();
        cycle_.ready.fill(false);
        cycle_.version = Building::LinkVersion();
    }
    std::vector<float>& stored = cycle_.stored[n];
    std::vector<float>& sums = cycle_.sums[n];
    std::vector<float>& capacity = cycle_.capacity[n];
    const size_t count = slots.size();
    if (!cycle_.ready[n]) {
        stored.resize(count);
        capacity.resize(count);
        sums.resize(count + 1);
        bool fast = true;
        sums[0] = 0.0f;
        for (size_t j = 0; j < count; ++j) {
            const Building& b = data.Buildings[slots[j]];
            stored[j] = b.Stored;
            capacity[j] = b.Data->Storage.Value;
            sums[j + 1] = sums[j] + stored[j];
            if (!(stored[j] >= 0.0f)) fast = false;
        }
        cycle_.fast[n] = fast;
        cycle_.ready[n] = true;
        cycle_.total[n] = sums[count];
        cycle_.stale[n] = false;
        cycle_.rose[n] = false;
        cycle_.fell[n] = false;
    }
    // A negative amount (an edited save) changes even with nothing to add: walk every slot then,
    // as for an amount that is not a number.
    if (!cycle_.fast[n]) return false;
    CycleWalk(type, slots, signed_value);
    return true;
}

void Colony::CycleWalk(R type, const std::vector<int>& slots, float& signed_value) {
    const int n = static_cast<int>(type);
    std::vector<float>& stored = cycle_.stored[n];
    std::vector<float>& sums = cycle_.sums[n];
    const std::vector<float>& capacity = cycle_.capacity[n];
    const size_t count = slots.size();
    size_t first = count;
    const bool adding = signed_value > 0.0f;
    for (size_t j = 0; j < count; ++j) {
        // With nothing left, no slot holding zero or more would change.
        if (signed_value == 0.0f) break;
        // A full store takes nothing and an empty one gives nothing, whatever its state.
        if (signed_value > 0.0f ? capacity[j] - stored[j] <= 0.0f : signed_value < 0.0f && stored[j] == 0.0f) continue;
        // A store its state closes takes and gives nothing: StorageAdd sees to that.
        if (!(capacity[j] > 0.0f)) continue;
        Building& b = data.Buildings[slots[j]];
        signed_value = b.StorageAdd(type, signed_value);
        if (base::FloatBits(b.Stored) != base::FloatBits(stored[j])) {
            stored[j] = b.Stored;
            if (first == count) first = j;
            if (!(b.Stored >= 0.0f)) cycle_.fast[n] = false;
        }
    }
    if (first < count) {
        (adding ? cycle_.rose : cycle_.fell)[n] = true;
        if (!cycle_.stale[n] || first < cycle_.staleFrom[n]) cycle_.staleFrom[n] = first;
        cycle_.stale[n] = true;
        cycle_.unsettled = true;
    }
    if (!cycle_.stale[n])
        resources.Get(type).Stored = sums[count];
    else if (!cycle_.fast[n])
        SettleCycleSum(n);  // the type's later walks go the full way, which sets the total itself
}

float Colony::CycleStore(R type, float signed_value) {
    // While no record has moved since the type's amounts were kept, its slots are those kept.
    const int n = static_cast<int>(type);
    if (n >= 0 && n < kResourceNumbers && cycle_.ready[n] && cycle_.fast[n] && storageIndex_.built &&
        cycle_.version == Building::LinkVersion() && storageIndex_.version == cycle_.version &&
        storageIndex_.size == data.Buildings.size()) {
        CycleWalk(type, storageIndex_.slots[n], signed_value);
        return signed_value;
    }
    return UpdateStorages(type, signed_value);
}

float Colony::UpdateStorages(R type, float signed_value) {
    // Slot order decides which storage fills and empties first.
    float stored = 0.0f;
    if (const auto* slots = StorageSlots(type)) {
        if (CycleUpdateStorages(type, *slots, signed_value)) {
            // Whoever else walks the stores mid-cycle (a listener) reads the total at once.
            CycleSettle(type);
            return signed_value;
        }
        // One walk: a slot's amount is final once its own turn is past, so it is summed then.
        for (int i : *slots) {
            Building& b = data.Buildings[i];
            if (signed_value == 0.0f && b.Stored >= 0.0f) {
                // Nothing left moves no amount of zero or more; a stocked open store hands back a
                // plain zero, as StorageAdd would.
                if (b.Stored > 0.0f && b.StorageCapacity(type) > 0.0f) signed_value = 0.0f;
            } else if (b.StorageCapacity(type) > 0.0f) {
                signed_value = b.StorageAdd(type, signed_value);
            }
            stored += b.Stored;
        }
    } else {
        for (auto& b : data.Buildings)
            if (b.StorageCapacity(type) > 0.0f) signed_value = b.StorageAdd(type, signed_value);
        for (const auto& b : data.Buildings)
            if (b.StorageType() == type) stored += b.Stored;
    }
    resources.Get(type).Stored = stored;
    return signed_value;
}

namespace {
constexpr int kKinds = 4;  // the per-resource sums: consumption, production, stored, storage
}  // namespace

void Colony::RebuildRecount() {
    Recount& rc = recount_;
    const size_t count = data.Buildings.size();
    rc.keys.assign(count, RecountKey{});
    rc.firstTerm.assign(count + 1, 0);
    rc.terms.clear();
    rc.sums.assign(kKinds * kResourceNumbers + 3, RecountSum{});
    rc.consumptionCapacity.fill(0.0f);
    rc.productionCapacity.fill(0.0f);
    rc.jobs = 0.0f;
    for (auto& slots : rc.counted) slots.clear();
    const auto& three = KPI::ServiceIds();
    static const std::string maintenance = "MAINTENANCECENTER";
    const std::string* ids[] = {&three[0], &three[1], &three[2], &maintenance};
    const auto term = [&rc](RecountKind kind, R type, int sum) {
        RecountSum& s = rc.sums[sum];
        rc.terms.push_back({kind, type, static_cast<uint16_t>(sum), static_cast<uint32_t>(s.terms.size())});
        s.terms.push_back(0.0f);
    };
    constexpr int kCpuStorage = kKinds * kResourceNumbers, kCpuStored = kCpuStorage + 1, kBusy = kCpuStorage + 2;
    for (size_t i = 0; i < count; ++i) {
        const Building& b = data.Buildings[i];
        rc.firstTerm[i] = static_cast<uint32_t>(rc.terms.size());
        // The terms each slot gives the full walk, the capacities summed here in slot order.
        term(RecountKind::CpuStorage, R::CPU, kCpuStorage);
        term(RecountKind::CpuStored, R::CPU, kCpuStored);
        term(RecountKind::Busy, R::Workers, kBusy);
        rc.jobs += static_cast<float>(b.ConsumptionWorker());
        const auto& ins = b.Consumptions();
        for (size_t k = 0; k < ins.size(); ++k) {
            const int n = static_cast<int>(ins[k].ResourceType);
            if (n < 0 || n >= kResourceNumbers || !HasFirst(ins, k)) continue;
            rc.consumptionCapacity[n] += ins[k].Value;
            term(RecountKind::Consumption, ins[k].ResourceType, n);
        }
        const auto& outs = b.Productions();
        for (size_t k = 0; k < outs.size(); ++k) {
            const int n = static_cast<int>(outs[k].ResourceType);
            if (n < 0 || n >= kResourceNumbers || !HasFirst(outs, k)) continue;
            rc.productionCapacity[n] += outs[k].Value;
            term(RecountKind::Production, outs[k].ResourceType, kResourceNumbers + n);
        }
        const int n = static_cast<int>(b.StorageType());
        if (n >= 0 && n < kResourceNumbers) {
            term(RecountKind::Stored, b.StorageType(), 2 * kResourceNumbers + n);
            term(RecountKind::Storage, b.StorageType(), 3 * kResourceNumbers + n);
        }
        for (size_t k = 0; k < rc.counted.size(); ++k)
            if (b.ID == *ids[k]) rc.counted[k].push_back(static_cast<int>(i));
    }
    rc.firstTerm[count] = static_cast<uint32_t>(rc.terms.size());
    for (auto& s : rc.sums) s.sums.assign(s.terms.size() + 1, 0.0f);
    // Every key differs from a blank one, so the next recount works out every term.
    for (auto& key : rc.keys) key.state = static_cast<Enums::BuildingState>(-1);
    rc.built = true;
    rc.version = Building::LinkVersion();
    rc.size = count;
}

Colony::Recount& Colony::RecountTable() {
    const Recount& rc = recount_;
    if (!rc.built || rc.version != Building::LinkVersion() || rc.size != data.Buildings.size()) RebuildRecount();
    return recount_;
}

Colony::Recount& Colony::RecountFigures() {
    Recount& rc = RecountTable();
    const size_t count = data.Buildings.size();
    for (size_t i = 0; i < count; ++i) {
        const Building& b = data.Buildings[i];
        const RecountKey key{b.State, b.ID.empty(), base::FloatBits(b.WorkerBusy), base::FloatBits(b.Maintenance),
                             base::FloatBits(b.Stored)};
        if (key == rc.keys[i]) continue;
        rc.keys[i] = key;
        for (uint32_t t = rc.firstTerm[i]; t < rc.firstTerm[i + 1]; ++t) {
            const RecountTerm& term = rc.terms[t];
            float v = 0.0f;
            switch (term.kind) {
                case RecountKind::Consumption: v = b.Consumption(term.type); break;
                case RecountKind::Production: v = b.Production(term.type); break;
                case RecountKind::Stored: v = b.Stored; break;
                case RecountKind::Storage: v = b.StorageCapacity(term.type); break;
                case RecountKind::CpuStorage: v = b.StorageCapacity(R::CPU); break;
                case RecountKind::CpuStored: v = b.ConsumptionMemory(); break;
                case RecountKind::Busy: v = b.WorkerBusy; break;
            }
            RecountSum& s = rc.sums[term.sum];
            // The same bits add the same: an unchanged term keeps the running sums after it.
            if (base::FloatBits(v) == base::FloatBits(s.terms[term.pos])) continue;
            s.terms[term.pos] = v;
            if (term.pos < s.changed) s.changed = term.pos;
        }
    }
    for (auto& s : rc.sums) {
        const size_t n = s.terms.size();
        for (size_t j = s.changed; j < n; ++j) s.sums[j + 1] = s.sums[j] + s.terms[j];
        s.changed = n;
    }
    return rc;
}

int Colony::AvailableCounted(size_t k) {
    int count = 0;
    for (int i : RecountTable().counted[k]) count += data.Buildings[i].IsAvailable();
    return count;
}

void Colony::UpdateResources() {
    if (data.credit < 0.0f) data.AddCredit(data.credit * 0.0005f);

    // Every sum is taken before anything below changes a building, as one walk per figure would.
    const Recount& rc = RecountFigures();
    constexpr int kCpuStorage = kKinds * kResourceNumbers, kCpuStored = kCpuStorage + 1, kBusy = kCpuStorage + 2;

    Resource& cpu = resources.Get(R::CPU);
    cpu.SetStorage(rc.sums[kCpuStorage].Total());
    cpu.Stored = rc.sums[kCpuStored].Total();

    SetWorkers(rc.sums[kBusy].Total(), rc.jobs);

    for (R type : kRecounted) {
        const int n = static_cast<int>(type);
        Flow flow;
        flow.consumptionCapacity = rc.consumptionCapacity[n];
        flow.productionCapacity = rc.productionCapacity[n];
        flow.consumption = rc.sums[n].Total();
        flow.production = rc.sums[kResourceNumbers + n].Total();
        flow.stored = rc.sums[2 * kResourceNumbers + n].Total();
        flow.storage = rc.sums[3 * kResourceNumbers + n].Total();
        ApplyFlow(type, flow);
    }

    kpi.Calculate(data.Xp.Level, {AvailableCounted(0), AvailableCounted(1), AvailableCounted(2)}, resources);
    if (kpi.Unhappy()) ShowTip("TIP_WORKERS_UNHAPPY");
}

void Colony::UpdateResource(R type) {
    Flow flow;
    for (const auto& b : data.Buildings) {
        flow.consumptionCapacity += b.ConsumptionCapacity(type);
        flow.productionCapacity += b.ProductionCapacity(type);
        flow.consumption += b.Consumption(type);
        flow.production += b.Production(type);
        if (b.StorageType() == type) {
            flow.stored += b.Stored;
            flow.storage += b.StorageCapacity(type);
        }
    }
    ApplyFlow(type, flow);
}

void Colony::ApplyFlow(R type, const Flow& flow) {
    Resource& r = resources.Get(type);
    r.ConsumptionCapacity = flow.consumptionCapacity;
    r.ProductionCapacity = flow.productionCapacity;
    r.Consumption = flow.consumption;
    r.Production = flow.production;
    r.Stored = flow.stored;
    r.SetStorage(flow.storage);

    float use = 0.0f;
    switch (type) {
        case R::Water: use = resources.WorkerWaterConsumption(); break;
        case R::Food: use = resources.WorkerFoodConsumption(); break;
        case R::Oxygen: use = resources.WorkerOxygenConsumption(); break;
        default: return;
    }
    r.Consumption += use;
    UpdateStorages(type, use);  // what the storages cannot supply is dropped
}

void Colony::UpdateWorkers() {
    float busy = 0.0f;
    for (const auto& b : data.Buildings) busy += b.WorkerBusy;
    // The jobs follow from the catalogue rows alone, which the recount's table keeps summed.
    SetWorkers(busy, RecountTable().jobs);
}

void Colony::SetWorkers(float busy, float jobs) {
    resources.WorkersBusy = busy;
    resources.JobsTotal = jobs;
    if (resources.JobsTotal - resources.WorkersBusy > 8.0f) ShowTip("TIP_WORKERS_REQUIRED");
}

ActionResult Colony::CanHireWorkers() {
    if (data.credit < 0.0f) {
        ShowLabel("MSG_CANT_HIRE_WORKERS2");
        return RefusedWith("no workers are hired in debt", "MSG_CANT_HIRE_WORKERS0");
    }
    if (data.objectiveSet >= 8 && kpi.Happiness < 50.0f) {
        ShowLabel("MSG_CANT_HIRE_WORKERS3");
        return RefusedWith("no workers come to an unhappy colony", "MSG_CANT_HIRE_WORKERS1");
    }
    return ActionResult::Done();
}

void Colony::FireWorkers() {
    const float product = resources.Workers() * 0.15f;
    const int n = static_cast<int>(product) + 1;
    if (n < 4) return;
    ShowLabel("MSG_WORKERS_LEAVE", {std::to_string(n)});
    const float leaving = static_cast<float>(n);
    if (resources.WorkersIdle() >= leaving) {
        UpdateStorages(R::Workers, -leaving);
        return;
    }
    // Idle workers go first; the rest come off the jobs, lowest slots first.
    float d = leaving - resources.WorkersIdle();
    for (auto& b : data.Buildings) {
        d = b.WorkersRemove(d);
        if (d == 0.0f) break;
    }
    float busy = 0.0f;
    for (const auto& b : data.Buildings) busy += b.WorkerBusy;
    resources.WorkersBusy = busy;
    UpdateStorages(R::Workers, -resources.WorkersIdle());
}
