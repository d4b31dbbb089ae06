#include "game/save_data_manager.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "persist/helper.h"
#include "persist/logger.h"
#include "persist/save_checksum.h"
#include "game/save_json.h"
#include "sim/save_data.h"

namespace {
// A full colony is about 120 KB; a file this large is not one of ours.
constexpr std::uintmax_t kMaxBytes = 8 * 1024 * 1024;

// What a save did, as the writer tells it: its log lines in order (the caller's thread logs them)
// and its failure.
struct Outcome {
    std::vector<std::pair<bool, std::string>> lines;  // an error line?, the message
    std::optional<SaveDataManager::Failure> failure;

    void Info(std::string line) { lines.emplace_back(false, std::move(line)); }
    void Error(std::string line) { lines.emplace_back(true, std::move(line)); }
    Outcome& Failed(std::string message, int code) {
        Error("SaveDataManager.SaveGame: " + message);
        failure = SaveDataManager::Failure{std::move(message), code};
        return *this;
    }
};

// The files of one save, text made: it logs nothing itself, it runs on the writer thread.
Outcome WriteGenerations(std::string text) {
    Outcome out;
    const std::string* names[] = {&SaveDataManager::savefile, &SaveDataManager::savefileB1, &SaveDataManager::savefileB2};
    constexpr int kSlots = 3;

    // What goes where, newest first: the colony, then the generations that can be read, in order,
    // into the slots that can take a file.
    struct Content {
        std::string text;  // a generation's only once it is to be written afresh
        int from;          // the slot that holds it already; -1 for the colony
        bool plain;        // that slot's own regular file, which can move to another slot as it is
    };
    std::vector<Content> contents;
    contents.push_back({std::move(text), -1, false});
    std::vector<int> slots;
    for (int i = 0; i < kSlots; ++i) {
        // Only looked at: a generation that moves needs no reading, one written afresh is read below.
        auto state = Helper::InspectDataFile(*names[i], kMaxBytes, false);
        if (state.replaceable) slots.push_back(i);
        if (state.readable) {
            contents.push_back({std::string(), i, state.plain});
        } else if (!state.missing) {
            out.Error("SaveDataManager.SaveGame: skipped " + *names[i] + ", which cannot be read: " + state.reason);
        }
    }
    if (slots.empty()) return std::move(out.Failed("no slot can take the save: " + *names[0] + ", " + *names[1] + " and " + *names[2] + " are folders", EISDIR));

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
        if (k == 0) out.Info("Helper.WriteDataFile.FILE_WRITE_OK " + *names[slots[k]]);
        if (k > 0) {
            auto state = Helper::InspectDataFile(*names[contents[k].from], kMaxBytes);
            if (!state.text) return std::move(out.Failed("cannot read " + *names[contents[k].from] + ": " + state.reason, EIO));
            contents[k].text = std::move(*state.text);
        }
        std::string error;
        int code = 0;
        pending[k] = Helper::PrepareDataFile(contents[k].text, *names[slots[k]], &error, &code);
        if (!pending[k]) return std::move(out.Failed(error, code));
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
        if (!ok) return std::move(out.Failed(error, code));
    }
    out.Info("GAME_SAVED");
    return out;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The one writer of the process. Its thread starts at the first save handed to it and waits for
// the next; a save is handed only once the one before has been taken back, so there is at most one.
struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
    pid_t process = ::getpid();  // a forked child has no thread of its parent's: it starts its own
    std::optional<std::string> text;  // handed, not yet begun
    std::optional<Outcome> outcome;   // written, not yet taken
    std::atomic<bool> written{false};
    bool stop = false;

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return text || stop; });
            if (!text) return;  // a save handed before the end is written first
            std::string next = std::move(*text);
            text.reset();
            lock.unlock();
            Outcome done = WriteGenerations(std::move(next));
            lock.lock();
            outcome = std::move(done);
            written.store(true, std::memory_order_release);
            changed.notify_all();
        }
    }
    ~Writer() {
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        thread.join();
    }
};

// Kept to the end of the process, whose exit waits for a save being written.
std::unique_ptr<Writer>& WriterRef() {
    static std::unique_ptr<Writer> writer;
    return writer;
}

bool useThread = kThreads;
SaveDataManager* handedBy = nullptr;  // whose save the writer has and nobody has taken back yet

// In a forked child the writer and any save it had are the parent's: its thread is not here.
void ForgetParentsWriter() {
    auto& writer = WriterRef();
    if (!writer || writer->process == ::getpid()) return;
    (void)writer.release();  // left as it is: its mutex may be held by a thread that is gone
    handedBy = nullptr;
    Logger::SetBeforeLine(nullptr);
}

Writer& TheWriter() {
    ForgetParentsWriter();
    auto& writer = WriterRef();
    if (!writer) writer = std::make_unique<Writer>();
    return *writer;
}

void Hand(SaveDataManager* by, std::string text) {
    Writer& w = TheWriter();
    handedBy = by;
    if (!useThread) {
        w.outcome = WriteGenerations(std::move(text));
        w.written.store(true, std::memory_order_release);
    } else {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
        if (!w.thread.joinable()) w.thread = std::thread([&w] { w.Run(); });
#endif
        {
            std::lock_guard lock(w.mutex);
            w.written.store(false, std::memory_order_relaxed);
            w.text = std::move(text);
        }
        w.changed.notify_all();
    }
    Logger::SetBeforeLine([] { SaveDataManager::FinishWriting(); });
}

Outcome Take() {
    Writer& w = TheWriter();
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return w.outcome.has_value(); });
    Outcome done = std::move(*w.outcome);
    w.outcome.reset();
    w.written.store(false, std::memory_order_relaxed);
    return done;
}

}  // namespace

void SaveDataManager::SetWriterThread(bool on) {
    FinishWriting();
    useThread = kThreads && on;
}

void SaveDataManager::FinishWriting() {
    ForgetParentsWriter();
    SaveDataManager* by = handedBy;
    if (!by) return;
    handedBy = nullptr;
    Logger::SetBeforeLine(nullptr);
    Outcome done = Take();
    for (const auto& [error, line] : done.lines) {
        if (error)
            Logger::Error(line);
        else
            Logger::Info(line);
    }
    by->lastFailure_ = std::move(done.failure);
    by->failureTold_ = false;
}

SaveDataManager::SaveDataManager(SaveDataManager&& other) noexcept {
    FinishWriting();
    lastFailure_ = std::move(other.lastFailure_);
    failureTold_ = other.failureTold_;
    kept_ = std::move(other.kept_);
}

SaveDataManager& SaveDataManager::operator=(SaveDataManager&& other) noexcept {
    FinishWriting();
    lastFailure_ = std::move(other.lastFailure_);
    failureTold_ = other.failureTold_;
    kept_ = std::move(other.kept_);
    return *this;
}

SaveDataManager::~SaveDataManager() {
    if (handedBy == this) FinishWriting();
}

bool SaveDataManager::Writing() const {
    return handedBy == this && !WriterRef()->written.load(std::memory_order_acquire);
}

bool SaveDataManager::HasNews() const {
    if (handedBy == this && WriterRef()->written.load(std::memory_order_acquire)) return true;
    return lastFailure_ && !failureTold_;
}

const std::optional<SaveDataManager::Failure>& SaveDataManager::LastFailure() const {
    if (handedBy == this) FinishWriting();
    return lastFailure_;
}

std::optional<SaveDataManager::Failure> SaveDataManager::FailureToTell() {
    if (handedBy == this && !Writing()) FinishWriting();
    // While a newer save is being written this is still the one before's.
    if (!lastFailure_ || failureTold_) return std::nullopt;
    failureTold_ = true;
    return lastFailure_;
}

void SaveDataManager::SaveGameInBackground(const SaveData& data) {
    if (!Helper::WritesEnabled()) {
        FinishWriting();
        Logger::Info("SaveDataManager.SaveGame: not saved, this run leaves the data folder as it is");
        lastFailure_.reset();
        return;
    }
    // Made while the save before may still be written; its files are looked at only after.
    std::string text = SaveChecksum::Seal(SaveJson::Encode(data, kept_));
    FinishWriting();
    Hand(this, std::move(text));
    if (!useThread) FinishWriting();  // in place: its lines come out now, as they always did
}

bool SaveDataManager::SaveGame(const SaveData& data) {
    SaveGameInBackground(data);
    FinishWriting();
    return !lastFailure_;
}

std::unique_ptr<SaveData> SaveDataManager::LoadGame(bool reset) {
    FinishWriting();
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
    FinishWriting();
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
