#include "persist/save_data_manager.h"

#include <cstdint>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/save_json.h"
#include "sim/save_data.h"

namespace {
// A full colony is about 120 KB; a file this large is not one of ours.
constexpr std::uintmax_t kMaxBytes = 8 * 1024 * 1024;
}  // namespace

void SaveDataManager::SaveGame() {
    std::string error;
    const bool ok = Helper::CopyDataFile(savefileB1, savefileB2, &error) &&
                    Helper::CopyDataFile(savefile, savefileB1, &error) &&
                    Helper::WriteDataFile(SaveJson::Encode(SaveData::Instance()), savefile, &error);
    if (!ok) {
        Logger::Error("SaveDataManager.SaveGame: " + error);
        return;
    }
    Logger::Info("GAME_SAVED");
}

void SaveDataManager::LoadGame(bool reset) {
    if (reset) {
        Helper::DeleteDataFile(savefile);
        Helper::DeleteDataFile(savefileB1);
        Helper::DeleteDataFile(savefileB2);
    }
    if (!Load(savefile) && !Load(savefileB1)) Load(savefileB2);
}

bool SaveDataManager::Load(const std::string& file) {
    const auto text = Helper::ReadDataFile(file, kMaxBytes);
    if (!text || text->empty()) return false;
    Logger::Info("GAME_LOADED");

    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return false;
    std::string error;
    auto data = SaveJson::FromJson(json, &error);
    if (!data) {
        // Valid JSON that is not a colony: refused like a damaged file, but say why.
        Logger::Error("SaveDataManager.Load: " + file + " is not a colony: " + error);
        return false;
    }

    SaveData::SetInstance(std::move(data));
    for (auto& b : SaveData::Instance().Buildings) b.LoadData();
    return true;
}
