// The save-file reader fed with arbitrary bytes through the game's own path: the bytes become
// "save0.dat" in a scratch data folder and SaveDataManager::Load reads them. A file that loads must
// be a whole colony: 484 linked slots, text that encodes and reads back unchanged, a checksum that
// its own sealed text passes, and totals and ships that can run on it. The seeds are mostly files
// without a checksum (as older builds wrote them), so that mutations reach the colony reader; a
// sealed seed and one whose checksum does not match keep the check itself covered.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/save_checksum.h"
#include "game/save_data_manager.h"
#include "game/save_json.h"
#include "persist/settings.h"
#include "progress/experience.h"
#include "sim/kpi.h"
#include "rules/resources.h"
#include "sim/random.h"
#include "sim/save_data.h"

namespace {
void Require(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Logger::SetSink([](const std::string&) {});
    // Memory-backed when possible: every input is written as a file.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                  : std::filesystem::temp_directory_path();
    Helper::SetDataDir(base / ("regolith-fuzz-save-" + std::to_string(::getpid())));
    Settings::Values = Setting{};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Helper::DataDir() / SaveDataManager::savefile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SaveData::Reset();
    Resources::Reset();
    KPI::Reset();
    Experience::Reset();
    Random::Seed(1);

    if (!SaveDataManager::Load(SaveDataManager::savefile)) {
        Require(!SaveData::HasInstance());  // a refused file leaves nothing behind
        return 0;
    }
    SaveData& colony = SaveData::Instance();
    Require(colony.Buildings.size() == static_cast<size_t>(Core::GridTotal));
    for (int i = 0; i < Core::GridTotal; ++i) {
        Require(colony.Buildings[i].Index == i);
        Require(colony.Buildings[i].Data != nullptr);
    }
    const std::string text = SaveJson::Encode(colony);
    const auto again = SaveJson::Decode(text);
    Require(again != nullptr);
    Require(SaveJson::Encode(*again) == text);
    const std::string sealed = SaveChecksum::Seal(text);
    Require(SaveChecksum::Check(sealed, nlohmann::json::parse(sealed)));

    colony.UpdateResources();
    for (int i = 0; i < 12; ++i) colony.UpdateSpaceships();
    return 0;
}
