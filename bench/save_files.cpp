// Saving and loading a full colony (every buildable slot built), as the autosave and the
// colony scene's start-up do. The data folder is memory-backed where possible, so the figures
// are the game's own work rather than the disk's; BM_SaveGameToDisk saves into the system's
// temporary folder instead, flushes to the disk included.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "persist/helper.h"
#include "persist/logger.h"
#include "game/save_data_manager.h"
#include "game/save_json.h"
#include "persist/settings.h"
#include "rules/core.h"
#include "sim/colony.h"

namespace {

// A new colony with every empty buildable slot built by the player, made once.
const SaveData& FullColony() {
    static Colony colony{1};
    static bool done = false;
    if (done) return colony.data;
    done = true;
    Logger::SetSink([](const std::string&) {});
    Settings::Values = Setting{};
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                  : std::filesystem::temp_directory_path();
    Helper::SetDataDir(base / ("regolith-bench-save-" + std::to_string(::getpid())));
    colony.StartNew();
    SaveData& d = colony.data;
    const char* types[] = {"WATERMINER", "MINERALMINER", "IRONMINER", "PANTENITEOREMINER", "PANTENITEORESTORAGE"};
    for (auto& b : d.Buildings) {
        if (!b.ID.empty()) continue;
        for (const char* id : types)
            if (Core::CanConstruct(b.Index, id)) {
                b.StartConstruction(id, d.BuildingLastCount(id) + 1);
                b.CompleteConstruction();
                colony.AddXp(Enums::ExperienceType::CONSTRUCTION, 1.0f);
                b.Stored = 123.456f;
                b.WorkerBusy = 3.0f;
                b.Maintenance = 57.333336f;
                break;
            }
    }
    return colony.data;
}

void BM_Encode(benchmark::State& state) {
    const SaveData& data = FullColony();
    for (auto _ : state) benchmark::DoNotOptimize(SaveJson::Encode(data));
    state.counters["bytes"] = static_cast<double>(SaveJson::Encode(data).size());
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

// The autosave's next text, as a writer that keeps its buildings' texts makes it: of the colony
// unchanged (0), or with that many buildings' stores moved since the save before (between two
// autosaves of a full colony some eight of its records change).
void BM_EncodeKept(benchmark::State& state) {
    SaveData data = FullColony();
    SaveJson::Kept kept;
    benchmark::DoNotOptimize(SaveJson::Encode(data, kept));
    const auto changed = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        for (size_t k = 0; k < changed; ++k) data.Buildings[(k * 61) % data.Buildings.size()].Stored += 1.0f;
        benchmark::DoNotOptimize(SaveJson::Encode(data, kept));
    }
}
BENCHMARK(BM_EncodeKept)->Arg(0)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_SaveGame(benchmark::State& state) {
    const SaveData& data = FullColony();
    SaveDataManager saves;
    for (auto _ : state) saves.SaveGame(data);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

// For one bench, a data folder on the disk (the system's temporary folder) holding three
// generations of the full colony, as a game long under way has; then back to memory.
struct OnDisk {
    const std::filesystem::path memory = Helper::DataDir();
    const std::filesystem::path disk =
        std::filesystem::temp_directory_path() / ("regolith-bench-disk-" + std::to_string(::getpid()));
    SaveDataManager saves;
    OnDisk() {
        Helper::SetDataDir(disk);
        for (int i = 0; i < 3; ++i) saves.SaveGame(FullColony());
    }
    ~OnDisk() {
        SaveDataManager::FinishWriting();
        std::filesystem::remove_all(disk);
        Helper::SetDataDir(memory);
    }
};

void BM_SaveGameToDisk(benchmark::State& state) {
    const SaveData& data = FullColony();
    OnDisk folder;
    for (auto _ : state) folder.saves.SaveGame(data);
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMillisecond);

// The minute's autosave as play feels it: the text is made and handed over, and the writer
// flushes it to the disk while the game goes on (a minute of play lies between two of them, so
// each starts with the writer idle).
void BM_AutosaveToDisk(benchmark::State& state) {
    const SaveData& data = FullColony();
    OnDisk folder;
    for (auto _ : state) {
        folder.saves.SaveGameInBackground(data);
        state.PauseTiming();
        SaveDataManager::FinishWriting();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AutosaveToDisk)->Unit(benchmark::kMillisecond);

void BM_LoadGame(benchmark::State& state) {
    SaveDataManager saves;
    saves.SaveGame(FullColony());
    for (auto _ : state) SaveDataManager::LoadGame(false);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace
