#pragma once
// The colony's save files: the newest save and two older generations in the data folder,
// rotated on every save and read newest first.

#include <optional>
#include <string>

struct SaveDataManager {
    static inline const std::string savefile = "save0.dat";
    static inline const std::string savefileB1 = "save1.bak";
    static inline const std::string savefileB2 = "save2.bak";

    // Why the last save did not happen: the message, and the errno value behind it (0 when none).
    struct Failure {
        std::string message;
        int code = 0;
    };

    // Writes the current colony as the newest generation (sealed with its checksum) and keeps the
    // older readable ones behind it: save0.dat -> save1.bak -> save2.bak. A generation that cannot
    // be read (a folder, a FIFO, a device, no permission) is skipped with a log line and is no
    // reason not to save; a folder, which nothing can replace, only takes its slot out of the
    // rotation. Every file is written before any is put in place, so a failing write changes
    // nothing: it logs "SaveDataManager.SaveGame: <reason>" and answers false. Logs "GAME_SAVED"
    // on success. With Helper's writes off it writes nothing and answers true.
    static bool SaveGame();
    // The failure of the last SaveGame; nothing after one that saved.
    static const std::optional<Failure>& LastFailure();
    // Makes the newest readable save the current colony; with reset, deletes all three instead and
    // loads none (a new colony starts). When none can be read the colony in memory stays (at first
    // start the next read makes a new one).
    static void LoadGame(bool reset);
    // Loads one file: false when it is missing, empty, unreadable, not JSON, damaged (its checksum
    // does not match) or not a colony.
    static bool Load(const std::string& file);

    static void Reset();  // tests: forget the last failure
};
