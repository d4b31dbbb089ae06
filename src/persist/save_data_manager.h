#pragma once
// The colony's save files: the newest save and two older generations in the data folder,
// rotated on every save and read newest first.

#include <string>

struct SaveDataManager {
    static inline const std::string savefile = "save0.dat";
    static inline const std::string savefileB1 = "save1.bak";
    static inline const std::string savefileB2 = "save2.bak";

    // Rotates save0.dat -> save1.bak -> save2.bak, then writes the current colony to save0.dat and
    // logs "GAME_SAVED". A failing step skips the rest and logs "SaveDataManager.SaveGame: <reason>".
    static void SaveGame();
    // Makes the newest readable save the current colony; with reset, deletes all three first. When
    // none can be read the colony in memory stays (at first start the next read makes a new one).
    static void LoadGame(bool reset);
    // Loads one file: false when it is missing, empty, unreadable, not JSON or not a colony.
    static bool Load(const std::string& file);
};
