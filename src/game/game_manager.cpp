// The colony scene's start-up and loop: frames become one-second steps; every second step runs
// the production cycle, every tenth spreads the maintenance centres' repair points.

#include "game/game_manager.h"

#include <cerrno>

#include "persist/labels.h"
#include "persist/settings.h"
#include "progress/objective_check.h"
#include "sim/colony.h"
#include "trade/orders.h"

GameManager::GameManager(Colony& colony, SaveDataManager* saves) : colony_(colony), saves_(saves) {
    colony_.sceneTime.autosave = [this] { Autosave(); };
}

void GameManager::StartUp() {
    Settings::Initialize();
    LoadColony();
    Start();
}

void GameManager::LoadColony() {
    if (saves_) {
        if (auto loaded = SaveDataManager::LoadGame(ResetGame)) colony_.Load(std::move(loaded));
    }
    if (!colony_.HasData()) colony_.StartNew();
    colony_.UpdateResources();
}

void GameManager::Start() {
    timeKeeper = 0.0f;
    IsStarted = true;
}

void GameManager::Frame(float sceneTime) {
    if (saves_ && saves_->HasNews()) TellFailure();
    if (!IsStarted) return;
    // timeKeeper grows by one per step: after a stall the loop catches up one step per frame.
    if (sceneTime < timeKeeper) return;
    Step();
}

void GameManager::Step() {
    Colony& colony = colony_;
    colony.data.Time.Tick();
    UpdateSpaceships(colony);
    colony.sceneTime.Tick();

    timeKeeper += 1.0f;
    timeKeeper2 += 1.0f;
    timeKeeper10 += 1.0f;

    colony.TickBuildings();

    if (timeKeeper2 >= 2.0f) {
        timeKeeper2 = 0.0f;
        colony.ProductionCycle();
        ObjectiveCheck::CheckObjectives(colony);
        colony.UpdateResources();
    }
    if (timeKeeper10 >= 10.0f) {
        colony.SpreadMaintenance();
        timeKeeper10 = 0.0f;
    }

    colony.events().Stepped();
}

bool GameManager::Save(bool* warnedNow) {
    if (warnedNow) *warnedNow = false;
    if (!saves_) return false;
    const bool saved = saves_->SaveGame(colony_.data);
    if (TellFailure() && warnedNow) *warnedNow = true;
    return saved;
}

void GameManager::Autosave() {
    if (!saves_) return;
    saves_->SaveGameInBackground(colony_.data);
    TellFailure();  // the save before, which it waited for
}

void GameManager::FinishSaving() {
    if (!saves_) return;
    SaveDataManager::FinishWriting();
    TellFailure();
}

bool GameManager::TellFailure() {
    const auto failure = saves_->FailureToTell();
    // Every minute would drown the other warnings; the log keeps each failure.
    if (!failure || warned_) return false;
    warned_ = true;
    colony_.Warn(SaveFailureText(*failure));
    return true;
}

std::string SaveFailureText(const SaveDataManager::Failure& failure) {
    switch (failure.code) {
        case ENOSPC:
        case EDQUOT: return Labels::Get("MSG_SAVE_FAILED_DISK_FULL");
        case EACCES:
        case EPERM:
        case EROFS: return Labels::Get("MSG_SAVE_FAILED_NO_ACCESS");
        case EFBIG: return Labels::Get("MSG_SAVE_FAILED_TOO_LARGE");
        default: return Labels::Get("MSG_SAVE_FAILED");
    }
}
