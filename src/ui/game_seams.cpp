#include "ui/game_seams.h"

#include "persist/save_data_manager.h"
#include "progress/objective_check.h"
#include "sim/game_manager.h"
#include "sim/save_data.h"

void InstallGameSeams() {
    LoopSeams::LoadGame = [](bool reset) { SaveDataManager::LoadGame(reset); };
    LoopSeams::SaveGame = [] { SaveDataManager::SaveGame(); };
    LoopSeams::UpdateSpaceships = [] { SaveData::Instance().UpdateSpaceships(); };
    LoopSeams::CheckObjectives = [] { ObjectiveCheck::CheckObjectives(); };
}
