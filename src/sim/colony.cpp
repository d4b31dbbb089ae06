#include "sim/colony.h"

#include <fmt/format.h>

#include <cmath>

#include "persist/labels.h"
#include "persist/logger.h"
#include "rules/core.h"

using R = Enums::Resource;
using S = Enums::BuildingState;
using A = Enums::AlertType;

Colony::Colony(std::optional<uint32_t> seed) : random(seed) {}

void Colony::StartNew() {
    data = SaveData{};
    data.SetDefaults();
    // The three starting buildings count as built by the player.
    for (int i = 0; i < 3; ++i) AddXp(Enums::ExperienceType::CONSTRUCTION, 1.0f);
    Logger::Info("GAME_STARTED_T0");
}

void Colony::Load(std::unique_ptr<SaveData> loaded) {
    if (!loaded) return;
    // A file from before the limit (or edited by hand) may hold any float; play goes on from
    // the nearest credit the colony can have.
    const float bounded = SaveData::BoundCredit(loaded->credit);
    if (bounded != loaded->credit || std::isnan(loaded->credit)) {
        Logger::Error(fmt::format("SaveData: credit {} is out of range and becomes {}", loaded->credit, bounded));
        loaded->credit = bounded;
    }
    data = std::move(*loaded);
    for (auto& b : data.Buildings) b.LoadData();
}

// ---- Experience

void Colony::AddXp(Enums::ExperienceType type, float _amount) {
    XP& xp = data.Xp;
    switch (type) {
        case Enums::ExperienceType::OBJECTIVES:
            xp.ObjectivesCompleted += 1.0f;
            xpQueue += _amount * Core::XP_MULTIPLIER_OBJECTIVES;
            break;
        case Enums::ExperienceType::CONSTRUCTION:
            xp.ConstructedBuildings += 1.0f;
            xpQueue += _amount * Core::XP_MULTIPLIER_BUILDINGS;
            break;
        case Enums::ExperienceType::TRADE:
            xp.TradeIncome += _amount;
            xpQueue += _amount * Core::XP_MULTIPLIER_TRADE;
            break;
        case Enums::ExperienceType::WORKERS:
            xp.WorkersHired += _amount;
            xpQueue += _amount * Core::XP_MULTIPLIER_WORKERS;
            break;
    }
}

// ---- The message box

void Colony::ShowMessage(const std::string& text) {
    LogEntry entry;
    entry.Text = text;
    AddLogEntry(std::move(entry));
    Display(text);
}

void Colony::ShowLabel(const std::string& id, const std::vector<std::string>& args) {
    LogEntry entry;
    entry.Label = id;
    entry.Args = args;
    const std::string text = entry.Shown();
    AddLogEntry(std::move(entry));
    Display(text);
}

void Colony::Display(const std::string& text) {
    if (messageShown_) {
        messageQueue_.push_back(text);
        return;
    }
    messageShown_ = true;
    shownMessage_ = text;
    events().MessageShown(text);
}

void Colony::CloseMessage() {
    if (!messageQueue_.empty()) {
        shownMessage_ = messageQueue_.front();
        messageQueue_.erase(messageQueue_.begin());
        events().MessageShown(shownMessage_);
        return;
    }
    if (!messageShown_) return;
    messageShown_ = false;
    shownMessage_.clear();
    events().MessageClosed();
}

void Colony::ShowTip(const std::string& id) {
    for (const auto& shown : shownTips_)
        if (shown == id) return;
    shownTips_.push_back(id);
    LogEntry entry;
    entry.Kind = LogEntry::Tip;
    entry.Label = id;
    AddLogEntry(std::move(entry));
    Display(Labels::Get(id));
}

void Colony::Warn(const std::string& text, R help) {
    LogEntry entry;
    entry.Kind = LogEntry::Warning;
    entry.Text = text;
    AddLogEntry(std::move(entry));
    events().Warning(text, help);
}

void Colony::WarnLabel(const std::string& id, R help, const std::string& argLabel) {
    LogEntry entry;
    entry.Kind = LogEntry::Warning;
    entry.Label = id;
    if (!argLabel.empty()) {
        entry.Args = {argLabel};
        entry.ArgsAreLabels = true;
    }
    const std::string text = entry.Shown();
    AddLogEntry(std::move(entry));
    events().Warning(text, help);
}

ActionResult Colony::Refusal(const Shortfall& shortfall, const std::string& reason) {
    return RefusedWith(reason, shortfall.label, shortfall.resource);
}

ActionResult Colony::RefusedWith(const std::string& reason, const std::string& id, R help,
                                 const std::string& argLabel) {
    ActionResult r = ActionResult::Refused(reason, argLabel.empty() ? Labels::Get(id) : Labels::Get(id, Labels::Get(argLabel)), help);
    r.label = id;
    r.labelArg = argLabel;
    return r;
}

// ---- The loop's sim work

void Colony::TickBuildings() {
    for (size_t i = 0; i < data.Buildings.size(); ++i) {
        // Most clocks are at rest: skip them four at a time without going back to the vector.
        const Building* slots = data.Buildings.data();
        const size_t count = data.Buildings.size();
        while (i + 4 <= count && (slots[i].IsBusy | slots[i + 1].IsBusy | slots[i + 2].IsBusy | slots[i + 3].IsBusy) == 0)
            i += 4;
        while (i < count && slots[i].IsBusy == 0) ++i;
        if (i == count) break;
        Building& b = data.Buildings[i];
        if (b.ID.empty()) continue;  // a clock at rest: UpdateClock would do nothing
        bool completed = false;
        if (!b.UpdateClock(&completed)) continue;
        if (completed) {
            AddXp(Enums::ExperienceType::CONSTRUCTION, 1.0f);
            events().SlotChanged(b.Index);
        }
        events().SlotClock(static_cast<int>(i), b.TimePercent());
    }
}

void Colony::ProductionCycle() {
    cycle_.active = true;
    cycle_.ready.fill(false);
    cycle_.version = Building::LinkVersion();
    ProductionCycleWalk();
    SettleCycleSums();
    cycle_.active = false;
}

void Colony::ProductionCycleWalk() {
    const int total = static_cast<int>(data.Buildings.size());
    bool recounted = false;
    for (int i = 0; i < total; ++i) {
        Building& b = data.Buildings[i];
        if (!b.IsAvailable()) continue;

        if (b.Maintenance < static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT) && b.Alert.Type == A::NONE)
            SetBuildingAlert(i, A::LOW_MAINTENANCE, R::Maintenance);
        else if (b.Maintenance > static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT) &&
                 b.Alert.Type == A::LOW_MAINTENANCE)  // the only alert that clearing clears
            ClearBuildingAlert(i, A::LOW_MAINTENANCE);

        if (b.ConsumptionWorker() >= 1) {
            const float before = b.WorkerBusy;
            // A fully staffed building takes no one, whatever the offer.
            if (before != static_cast<float>(b.ConsumptionWorker())) {
                CycleSettle(R::Workers);
                b.WorkersAdd(resources.WorkersIdle());
            }
            // Nothing else in the cycle changes a building's workers, so a recount over unchanged
            // figures would give exactly what the last one gave, tip included.
            if (!recounted || b.WorkerBusy != before) {
                UpdateWorkers();
                recounted = true;
            }
            if (b.WorkerBusy == 0.0f) {
                SetBuildingAlert(i, A::ZERO_WORKERS, R::Workers);
                continue;
            }
            if (b.WorkerBusy == static_cast<float>(b.ConsumptionWorker())) {
                if (b.Alert.Type == A::NOT_ENOUGH_WORKERS) ClearBuildingAlert(i, A::NOT_ENOUGH_WORKERS);
            } else
                SetBuildingAlert(i, A::NOT_ENOUGH_WORKERS, R::Workers);
        }

        // What a running building takes and gives, worked out for its checks, is what its walks
        // use: nothing between them changes its workers or upkeep, and a pause that a full store
        // raised is lifted again before the walks.
        const auto& inputs = b.Consumptions();
        const bool running = b.State == S::STARTED;
        constexpr size_t kKept = 4;  // the catalogue's types take at most two
        float uses[kKept] = {};
        size_t known = 0;  // the first inputs whose amounts are in uses
        float gives[2] = {};
        bool given[2] = {};
        bool inputsMet = true;
        for (size_t k = 0; k < inputs.size(); ++k) {
            const BuildingStat& in = inputs[k];
            const Resource& r = resources.Get(in.ResourceType);
            if (r.Storage() == 0.0f) {
                SetBuildingAlert(i, A::CANT_CONSUME, in.ResourceType);
                inputsMet = false;
            } else if (b.State == S::PAUSED) {
                // A paused building waits for its stores to refill a little before it runs again.
                CycleSettle(in.ResourceType);
                if (r.StoredPercent() < 10.0f) {
                    SetBuildingAlert(i, A::STORAGES_EMPTY, in.ResourceType);
                    inputsMet = false;
                }
            } else {
                const float use = b.Consumption(in.ResourceType);
                if (k == known && k < kKept) uses[known++] = use;
                if (!CycleCanConsume(in.ResourceType, use)) {
                    SetBuildingAlert(i, A::STORAGES_EMPTY, in.ResourceType);
                    inputsMet = false;
                }
            }
            if (!inputsMet) break;
        }
        if (!inputsMet) continue;

        // A type has at most two products; each blocked one clears its flag, none stops the others.
        bool room[2] = {true, true};
        const auto& outputs = b.Productions();
        for (size_t p = 0; p < outputs.size() && p < 2; ++p) {
            const R type = outputs[p].ResourceType;
            const Resource& r = resources.Get(type);
            if (r.Storage() == 0.0f) {
                SetBuildingAlert(i, A::CANT_STORE, type);
                room[p] = false;
            } else if (b.State == S::PAUSED) {
                CycleSettle(type);
                if (r.AvailablePercent() < 10.0f) {
                    SetBuildingAlert(i, A::STORAGES_FULL, type);
                    room[p] = false;
                }
            } else {
                gives[p] = b.Production(type);
                given[p] = true;
                if (!CycleCanStore(type, gives[p])) {
                    SetBuildingAlert(i, A::STORAGES_FULL, type);
                    room[p] = false;
                }
            }
        }
        if ((outputs.size() == 1 && !room[0]) || (!room[0] && !room[1])) continue;

        // Clearing the start restarts a paused building and does nothing to a running one.
        if (b.State == S::PAUSED) ClearBuildingAlert(i, A::START_PRODUCTION);
        const bool kept = running && b.State == S::STARTED;
        for (size_t k = 0; k < inputs.size(); ++k) {
            const R type = inputs[k].ResourceType;
            CycleStore(type, kept && k < known ? uses[k] : b.Consumption(type));
        }
        for (size_t p = 0; p < outputs.size(); ++p) {
            const R type = outputs[p].ResourceType;
            CycleStore(type, kept && p < 2 && given[p] ? gives[p] : b.Production(type));
        }
    }
}

void Colony::SpreadMaintenance() {
    float amount = static_cast<float>(AvailableCounted(3)) * 10.0f;  // the maintenance centres
    // The lowest slots are repaired first; once the points are used up the rest wear instead.
    // A building that is not running neither takes points nor wears: no call for it.
    for (auto& b : data.Buildings)
        if (b.State == Enums::BuildingState::STARTED) amount = b.DecreaseMaintenance(amount, random);
}
