#include "game/save_data_manager.h"

#include <cerrno>
#include <cstdint>
#include <memory>
#include <vector>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "sim/save_data.h"

namespace {
// A full colony is about 120 KB; a file this large is not one of ours.
constexpr std::uintmax_t kMaxBytes = 8 * 1024 * 1024;

}  // namespace

bool SaveDataManager::Failed(std::string message, int code) {
    Logger::Error("SaveDataManager.SaveGame: " + message);
    lastFailure_ = Failure{std::move(message), code};
    return false;
}

bool SaveDataManager::SaveGame(const SaveData& data) {
    if (!Helper::WritesEnabled()) {
        Logger::Info("SaveDataManager.SaveGame: not saved, this run leaves the data folder as it is");
        lastFailure_.reset();
        return true;
    }
    const std::string* names[] = {&savefile, &savefileB1, &savefileB2};
    constexpr int kSlots = 3;

    // What goes where, newest first: the colony, then the generations that can be read, in order,
    // into the slots that can take a file.
    struct Content {
        std::string text;  // a generation's only once it is to be written afresh
        int from;          // the slot that holds it already; -1 for the colony
        bool plain;        // that slot's own regular file, which can move to another slot as it is
    };
    std::vector<Content> contents;
    contents.push_back({SaveChecksum::Seal(SaveJson::Encode(data)), -1, false});
    std::vector<int> slots;
    for (int i = 0; i < kSlots; ++i) {
        // Only looked at: a generation that moves needs no reading, one written afresh is read below.
        auto state = Helper::InspectDataFile(*names[i], kMaxBytes, false);
        if (state.replaceable) slots.push_back(i);
        if (state.readable) {
            contents.push_back({std::string(), i, state.plain});
        } else if (!state.missing) {
            Logger::Error("SaveDataManager.SaveGame: skipped " + *names[i] + ", which cannot be read: " + state.reason);
        }
    }
    if (slots.empty()) return Failed("no slot can take the save: " + *names[0] + ", " + *names[1] + " and " + *names[2] + " are folders", EISDIR);

    // An older generation moves down by a rename, so a save writes one file. Only what cannot
    // move is written afresh: a generation read through a link, or one going to an earlier slot
    // (past two unreadable ones), whose own slot keeps it. Every file is written and flushed
    // before anything is renamed, so a failing write (a full disk, a size limit, no access)
    // leaves every generation as it was.
    const size_t count = std::min(slots.size(), contents.size());
    std::vector<std::unique_ptr<Helper::PendingFile>> pending(count);
    std::vector<bool> moves(count, false);
    for (size_t k = 0; k < count; ++k) {
        if (contents[k].from == slots[k]) continue;  // already in its place
        if (contents[k].plain && contents[k].from < slots[k]) {
            moves[k] = true;
            continue;
        }
        if (k == 0) Logger::Info("Helper.WriteDataFile.FILE_WRITE_OK " + *names[slots[k]]);
        if (k > 0) {
            auto state = Helper::InspectDataFile(*names[contents[k].from], kMaxBytes);
            if (!state.text) return Failed("cannot read " + *names[contents[k].from] + ": " + state.reason, EIO);
            contents[k].text = std::move(*state.text);
        }
        std::string error;
        int code = 0;
        pending[k] = Helper::PrepareDataFile(contents[k].text, *names[slots[k]], &error, &code);
        if (!pending[k]) return Failed(error, code);
    }
    // Oldest first: at every moment the first readable slot holds the newest colony saved so far,
    // and each slot a generation moves out of is filled by a newer one after. The colony's own
    // file comes last; its commit makes every rename durable at once.
    for (size_t k = count; k-- > 0;) {
        std::string error;
        int code = 0;
        bool ok = true;
        if (moves[k])
            ok = Helper::MoveDataFile(*names[contents[k].from], *names[slots[k]], &error, &code);
        else if (pending[k])
            ok = k == 0 ? pending[k]->Commit(&error, &code) : pending[k]->Place(&error, &code);
        if (!ok) return Failed(error, code);
    }
    lastFailure_.reset();
    Logger::Info("GAME_SAVED");
    return true;
}

std::unique_ptr<SaveData> SaveDataManager::LoadGame(bool reset) {
    if (reset) {
        Helper::DeleteDataFile(savefile);
        Helper::DeleteDataFile(savefileB1);
        Helper::DeleteDataFile(savefileB2);
        // A new colony, even where a file could not be deleted (or this run deletes nothing).
        return nullptr;
    }
    for (const std::string* name : {&savefile, &savefileB1, &savefileB2})
        if (auto data = Load(*name)) return data;
    return nullptr;
}

std::unique_ptr<SaveData> SaveDataManager::Load(const std::string& file) {
    const auto text = Helper::ReadDataFile(file, kMaxBytes);
    if (!text || text->empty()) return nullptr;
    Logger::Info("GAME_LOADED");

    std::string error;
    auto failure = SaveJson::Failure::None;
    auto data = SaveJson::DecodeFile(*text, &error, &failure);
    if (failure == SaveJson::Failure::Damaged)
        Logger::Error("SaveDataManager.Load: " + file + " is damaged: " + error);
    // Valid JSON that is not a colony: refused like a damaged file, but say why.
    if (failure == SaveJson::Failure::NotColony)
        Logger::Error("SaveDataManager.Load: " + file + " is not a colony: " + error);
    return data;
}
