#pragma once
// The colony's save files: the newest save and two older generations in the data folder,
// rotated on every save and read newest first.

#include <memory>
#include <optional>
#include <string>

#include "game/save_json.h"
#include "sim/save_data.h"

// One per run of the game: it remembers how the last save went.
//
// The files are written on one writer thread (in the browser build, which has no threads, in
// place): the caller makes the save's text, the writer writes, flushes and rotates, one save
// after another in the order they were made. Everything that reads or deletes the save files,
// asks how a save went, or ends the run first waits for the save being written, and that save's
// log lines come out then, on the caller's thread, before any later line (Logger::SetBeforeLine).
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

    SaveDataManager() = default;
    // Both wait for a save of theirs being written.
    SaveDataManager(SaveDataManager&& other) noexcept;
    SaveDataManager& operator=(SaveDataManager&& other) noexcept;
    ~SaveDataManager();

    // Writes the colony as the newest generation (sealed with its checksum) and keeps the
    // older readable ones behind it: save0.dat -> save1.bak -> save2.bak. A generation that cannot
    // be read (a folder, a FIFO, a device, no permission) is skipped with a log line and is no
    // reason not to save; a folder, which nothing can replace, only takes its slot out of the
    // rotation. The older generations move down by renames, so a save writes one file and flushes
    // it and the folder. Every file is written before any is put in place, so a failing write changes
    // nothing: it logs "SaveDataManager.SaveGame: <reason>" and answers false. Logs "GAME_SAVED"
    // on success. With Helper's writes off it writes nothing and answers true.
    // Waits until the files are written.
    bool SaveGame(const SaveData& data);
    // The same save, but only its text is made now (after waiting for the save before it): the
    // writer does the rest while the game goes on. LastFailure, FinishWriting or the next save
    // give its outcome.
    void SaveGameInBackground(const SaveData& data);
    // Waits for the save being written, if any, logs its lines and keeps its outcome.
    static void FinishWriting();
    // Whether a save of this manager is still being written; never waits.
    bool Writing() const;
    // The failure of the last SaveGame; nothing after one that saved. Waits for the save being written.
    const std::optional<Failure>& LastFailure() const;
    // The last save's failure once, for telling the player, when it is known and has not been
    // asked for so; a save that works drops it. Never waits.
    std::optional<Failure> FailureToTell();
    // Whether FailureToTell has something, or a save of this manager has just been written; never waits.
    bool HasNews() const;

    // The newest readable save; with reset, deletes all three instead and loads none. Nothing
    // when none can be read.
    static std::unique_ptr<SaveData> LoadGame(bool reset);
    // Loads one file: nothing when it is missing, empty, unreadable, not JSON, damaged (its
    // checksum does not match) or not a colony.
    static std::unique_ptr<SaveData> Load(const std::string& file);

    // Off: every save is written on the caller's thread, as the browser build always does (tests
    // compare the two). On by default where threads are.
    static void SetWriterThread(bool on);

private:
    std::optional<Failure> lastFailure_;
    bool failureTold_ = false;
    SaveJson::Kept kept_;  // the building records' texts of this manager's last save
};
