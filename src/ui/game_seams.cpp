/*
 * Fills LoopSeams with the calls the game loop makes for loading, saving, ships and objectives,
 * and turns failed saves into a banner. Saves from the loop and from direct callers share one
 * flag, so together they warn once per scene.
 */
#include "ui/game_seams.h"

#include <cerrno>

#include "persist/labels.h"
#include "progress/objective_check.h"
#include "game/game_manager.h"
#include "sim/ports.h"
#include "sim/save_data.h"

namespace {
bool warnedThisScene = false;
}  // namespace

void InstallGameSeams() {
    warnedThisScene = false;
    LoopSeams::LoadGame = [](bool reset) { SaveDataManager::LoadGame(reset); };
    LoopSeams::SaveGame = [] { return SaveColony(); };
    LoopSeams::UpdateSpaceships = [] { SaveData::Instance().UpdateSpaceships(); };
    LoopSeams::CheckObjectives = [] { ObjectiveCheck::CheckObjectives(); };
}

bool SaveColony(bool* warnedNow) {
    if (warnedNow) *warnedNow = false;
    if (SaveDataManager::SaveGame()) return true;
    // Every minute would drown the other warnings; the log keeps each failure.
    if (!warnedThisScene && SaveDataManager::LastFailure()) {
        warnedThisScene = true;
        if (warnedNow) *warnedNow = true;
        Ports::Hud().ShowAlert(SaveFailureText(*SaveDataManager::LastFailure()));
    }
    return false;
}

std::string SaveFailureText(const SaveDataManager::Failure& failure) {
    // Error codes with the same remedy share a text; one not listed gets the general message.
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
