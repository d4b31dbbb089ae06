// The save-file reader fed with arbitrary bytes through the game's own path: the bytes become
// "save0.dat" in a scratch data folder and SaveDataManager::Load reads them. A file that loads must
// be a whole colony: 484 linked slots, and once a colony holds it, text that encodes and reads back
// unchanged, a checksum that its own sealed text passes, and totals and ships that can run on it.
// The seeds are mostly files without a checksum (as older builds wrote them), so that mutations
// reach the colony reader; a sealed seed and one whose checksum does not match keep the check
// itself covered. Every input is also read through nlohmann's tree alone, which loading must
// match: the same colony, the same log lines and the same reason for a refusal.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/save_checksum.h"
#include "game/save_data_manager.h"
#include "game/save_json.h"
#include "persist/settings.h"
#include "sim/colony.h"
#include "trade/orders.h"
#include "workdir.h"

namespace {
void Require(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::string> lines;

std::string Encoded(const std::unique_ptr<SaveData>& data) {
    return data ? SaveJson::Encode(*data) : std::string();
}

// Decoding, then the same through nlohmann's tree alone.
void RequireTheTreesReading(const std::string& text) {
    lines.clear();
    std::string quickError;
    const std::string quick = Encoded(SaveJson::Decode(text, &quickError));
    const auto quickLines = lines;
    lines.clear();
    std::string treeError = "not valid JSON";
    std::unique_ptr<SaveData> byTree;
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    if (!tree.is_discarded()) {
        treeError.clear();
        byTree = SaveJson::FromJson(tree, &treeError);
    }
    Require(quick == Encoded(byTree));
    Require(quick.empty() ? quickError == treeError : quickError.empty());
    Require(quickLines == lines);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Memory-backed when possible (every input is written as a file), and gone at exit.
    Helper::SetDataDir(FuzzWorkDir());
    Settings::Values = Setting{};
    Logger::SetSink([](const std::string& line) { lines.push_back(line); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(Helper::DataDir() / SaveDataManager::savefile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto loaded = SaveDataManager::Load(SaveDataManager::savefile);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        const auto tree = nlohmann::json::parse(bytes, nullptr, false);
        Require((loaded != nullptr) ==
                (!tree.is_discarded() && SaveChecksum::Check(bytes, tree) && SaveJson::FromJson(tree) != nullptr));
    }
    RequireTheTreesReading(bytes);
    if (!loaded) return 0;
    // As the reader gives it, before a colony links it again.
    Require(loaded->Buildings.size() == static_cast<size_t>(Core::GridTotal));
    for (int i = 0; i < Core::GridTotal; ++i) {
        Require(loaded->Buildings[i].Index == i);
        Require(loaded->Buildings[i].Data != nullptr);
    }
    Colony colony{1};
    colony.Load(std::move(loaded));
    const std::string text = SaveJson::Encode(colony.data);
    const auto again = SaveJson::Decode(text);
    Require(again != nullptr);
    Require(SaveJson::Encode(*again) == text);
    const std::string sealed = SaveChecksum::Seal(text);
    Require(SaveChecksum::Check(sealed, nlohmann::json::parse(sealed)));

    colony.UpdateResources();
    for (int i = 0; i < 12; ++i) UpdateSpaceships(colony);
    return 0;
}
