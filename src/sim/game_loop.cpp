// The colony scene's start-up and loop: frames become one-second steps; every second step runs
// the production cycle, every tenth spreads the maintenance centres' repair points.

#include <cstddef>

#include "persist/settings.h"
#include "rules/resources.h"
#include "sim/game_manager.h"
#include "sim/ports.h"
#include "sim/save_data.h"
#include "sim/time_manager.h"

using R = Enums::Resource;
using S = Enums::BuildingState;
using A = Enums::AlertType;

std::function<void()> LoopSeams::UpdateSpaceships;
std::function<void()> LoopSeams::CheckObjectives;
std::function<void(bool)> LoopSeams::LoadGame;
std::function<bool()> LoopSeams::SaveGame;

void LoopSeams::Reset() {
    UpdateSpaceships = nullptr;
    CheckObjectives = nullptr;
    LoadGame = nullptr;
    SaveGame = nullptr;
}

namespace {
GameManager* instance = nullptr;
}

GameManager::GameManager() {
    if (!instance) instance = this;
}

GameManager::~GameManager() {
    // A second manager alive at that moment does not take over: Instance() answers null until
    // another manager is constructed.
    if (instance == this) instance = nullptr;
}

GameManager* GameManager::Instance() { return instance; }

void GameManager::StartUp() {
    Settings::Initialize();
    LoadColony();
    // The slots are drawn after the load, so the map shows the loaded colony. Start comes last
    // because Frame does nothing before it.
    for (int n = 0; n < Core::GridTotal; ++n) Ports::Map().SetBuildingImage(n);
    Start();
}

void GameManager::LoadColony() {
    if (LoopSeams::LoadGame) LoopSeams::LoadGame(ResetGame);
    SaveData::Instance().UpdateResources();
}

void GameManager::Start() {
    // Only the step clock goes back to 0, so the first frame at scene time 0 already runs a step.
    // The counts towards the next production cycle and maintenance spread are left as they are.
    timeKeeper = 0.0f;
    IsStarted = true;
}

void GameManager::Frame(float sceneTime, bool backKey) {
    if (!IsStarted) return;
    // Handled before the time test, so the key also works in a frame where no step is due.
    if (backKey) Ports::Menu().OpenMenu(Enums::Menu::Settings);
    // timeKeeper grows by one per step: after a stall the loop catches up one step per frame.
    if (sceneTime < timeKeeper) return;
    Step();
}

void GameManager::Step() {
    SaveData::Instance().Time.Tick();
    // Each seam is tested before its call because calling an empty std::function throws.
    if (LoopSeams::UpdateSpaceships) LoopSeams::UpdateSpaceships();
    if (TimeManager* clock = TimeManager::Instance()) clock->Tick();

    timeKeeper += 1.0f;
    timeKeeper2 += 1.0f;
    timeKeeper10 += 1.0f;

    SaveData& data = SaveData::Instance();
    // The loop goes by index because the map port addresses a building by its slot number.
    for (size_t i = 0; i < data.Buildings.size(); ++i) {
        Building& b = data.Buildings[i];
        if (b.UpdateClock()) Ports::Map().SetBuildingFill(static_cast<int>(i), b.TimePercent());
    }

    // Counting from 0, the cycle runs on steps 2, 4, 6 and so on. The totals are recounted after
    // the objectives check, so the menu and HUD updates at the end of the step come after both.
    if (timeKeeper2 >= 2.0f) {
        timeKeeper2 = 0.0f;
        ProductionCycle();
        if (LoopSeams::CheckObjectives) LoopSeams::CheckObjectives();
        SaveData::Instance().UpdateResources();
    }
    // On a step where both are due, the cycle has already run, so new maintenance figures reach
    // the low maintenance alert one cycle later, two steps on.
    if (timeKeeper10 >= 10.0f) {
        SpreadMaintenance();
        timeKeeper10 = 0.0f;
    }

    Ports::Menu().UpdateCurrentMenu();
    Ports::Hud().UpdateHUD();
}

// Walks the slots in ascending order and books each building's goods before it checks the next, so
// lower slots get first call on idle workers, stock and storage room. A continue leaves the
// building out of this cycle with nothing consumed or produced.
void GameManager::ProductionCycle() {
    SaveData& data = SaveData::Instance();
    const int total = static_cast<int>(data.Buildings.size());
    bool recounted = false;
    for (int i = 0; i < total; ++i) {
        Building& b = data.Buildings[i];
        if (!b.IsAvailable()) continue;

        // The alert is raised only where no other stands. A value exactly at the limit neither
        // raises nor clears it.
        if (b.Maintenance < static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT) && b.Alert.Type == A::NONE)
            SetBuildingAlert(i, A::LOW_MAINTENANCE, R::Maintenance);
        else if (b.Maintenance > static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT))
            ClearBuildingAlert(i, A::LOW_MAINTENANCE);

        if (b.ConsumptionWorker() >= 1) {
            const float before = b.WorkerBusy;
            b.WorkersAdd(Resources::WorkersIdle());
            // Nothing else in the cycle changes a building's workers, so a recount over unchanged
            // figures would give exactly what the last one gave, tip included.
            if (!recounted || b.WorkerBusy != before) {
                data.UpdateWorkers();
                recounted = true;
            }
            // Only a building with no workers at all is left out. One with 3 of 5 gets the
            // NOT_ENOUGH_WORKERS alert and still goes on to the checks of its goods.
            if (b.WorkerBusy == 0.0f) {
                SetBuildingAlert(i, A::ZERO_WORKERS, R::Workers);
                continue;
            }
            if (b.WorkerBusy == static_cast<float>(b.ConsumptionWorker()))
                ClearBuildingAlert(i, A::NOT_ENOUGH_WORKERS);
            else
                SetBuildingAlert(i, A::NOT_ENOUGH_WORKERS, R::Workers);
        }

        // The first input that fails ends the check, so the alert names that one even when several
        // are short. Nothing is booked until the checks are through.
        bool inputsMet = true;
        for (const auto& in : b.Consumptions()) {
            const Resource& r = Resources::Get(in.ResourceType);
            if (r.Storage() == 0.0f) {
                SetBuildingAlert(i, A::CANT_CONSUME, in.ResourceType);
                inputsMet = false;
            } else if (b.State == S::PAUSED) {
                // A paused building waits for its stores to refill a little before it runs again.
                if (r.StoredPercent() < 10.0f) {
                    SetBuildingAlert(i, A::STORAGES_EMPTY, in.ResourceType);
                    inputsMet = false;
                }
            } else if (!Resources::CanConsume(in.ResourceType, b.Consumption(in.ResourceType))) {
                SetBuildingAlert(i, A::STORAGES_EMPTY, in.ResourceType);
                inputsMet = false;
            }
            if (!inputsMet) break;
        }
        if (!inputsMet) continue;

        // A type has at most two products; each blocked one clears its flag, none stops the others.
        bool room[2] = {true, true};
        const auto& outputs = b.Productions();
        for (size_t p = 0; p < outputs.size() && p < 2; ++p) {
            const R type = outputs[p].ResourceType;
            const Resource& r = Resources::Get(type);
            if (r.Storage() == 0.0f) {
                SetBuildingAlert(i, A::CANT_STORE, type);
                room[p] = false;
            } else if (b.State == S::PAUSED) {
                // A paused building needs 10 percent of free room, while a running one needs only
                // room for this cycle's output. The gap keeps a building from flipping between the
                // two states at a nearly full store.
                if (r.AvailablePercent() < 10.0f) {
                    SetBuildingAlert(i, A::STORAGES_FULL, type);
                    room[p] = false;
                }
            } else if (!Resources::CanStore(type, b.Production(type))) {
                SetBuildingAlert(i, A::STORAGES_FULL, type);
                room[p] = false;
            }
        }
        // With a single product room[1] stays true, so that case needs its own test. A building
        // without products passes, and one with two is held back only when both are blocked.
        if ((outputs.size() == 1 && !room[0]) || (!room[0] && !room[1])) continue;

        ClearBuildingAlert(i, A::START_PRODUCTION);
        for (const auto& in : b.Consumptions()) data.UpdateStorages(in.ResourceType, b.Consumption(in.ResourceType));
        for (const auto& out : b.Productions())
            data.UpdateStorages(out.ResourceType, b.Production(out.ResourceType));
    }
}

void GameManager::SpreadMaintenance() {
    SaveData& data = SaveData::Instance();
    // Two available centres give 20 points for the round. With none the loop still visits every
    // building, with 0 points to share.
    float amount = static_cast<float>(data.BuildingAvailableCount("MAINTENANCECENTER")) * 10.0f;
    // The lowest slots are repaired first; once the points are used up the rest wear instead.
    for (auto& b : data.Buildings) amount = b.DecreaseMaintenance(amount);
}
