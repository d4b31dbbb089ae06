#pragma once
// The colony's save files: the newest save and two older generations in the data folder,
// rotated on every save and read newest first.

#include <memory>
#include <optional>
#include <string>

#include "sim/save_data.h"

// One per run of the game: it remembers how the last save went.
class SaveDataManager {
public:
    static inline const std::string savefile = "save0.dat";
    static inline const std::string savefileB1 = "save1.bak";
    static inline const std::string savefileB2 = "save2.bak";

    // Why the last save did not happen: the message, and the errno value behind it (0 when none).
    struct Failure {
        std::string message;
        int code = 0;
    };

    // Writes the colony as the newest generation (sealed with its checksum) and keeps the
    // older readable ones behind it: save0.dat -> save1.bak -> save2.bak. A generation that cannot
    // be read (a folder, a FIFO, a device, no permission) is skipped with a log line and is no
    // reason not to save; a folder, which nothing can replace, only takes its slot out of the
    // rotation. The older generations move down by renames, so a save writes one file and flushes
    // it and the folder. Every file is written before any is put in place, so a failing write changes
    // nothing: it logs "SaveDataManager.SaveGame: <reason>" and answers false. Logs "GAME_SAVED"
    // on success. With Helper's writes off it writes nothing and answers true.
    bool SaveGame(const SaveData& data);
    // The failure of the last SaveGame; nothing after one that saved.
    const std::optional<Failure>& LastFailure() const { return lastFailure_; }
    // The newest readable save; with reset, deletes all three instead and loads none. Nothing
    // when none can be read.
    static std::unique_ptr<SaveData> LoadGame(bool reset);
    // Loads one file: nothing when it is missing, empty, unreadable, not JSON, damaged (its
    // checksum does not match) or not a colony.
    static std::unique_ptr<SaveData> Load(const std::string& file);

private:
    std::optional<Failure> lastFailure_;
    bool Failed(std::string message, int code);
};
