// Writes the played full colony (full_colony.h) into a data folder through the game's own save
// path: `regolith_make_full_colony DIR` leaves DIR/save0.dat, the file kept in
// tests/data/full_colony/ for measuring headless play.

#include <filesystem>
#include <iostream>

#include "../full_colony.h"
#include "game/save_data_manager.h"
#include "persist/helper.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: regolith_make_full_colony DIR\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    Helper::SetDataDir(argv[1]);
    Helper::SetAssetDir(REGOLITH_SOURCE_ASSETS);
    Colony colony{1};
    InstallPlayedFullColony(colony);
    SaveDataManager saves;
    if (!saves.SaveGame(colony.data)) return 1;
    return 0;
}
