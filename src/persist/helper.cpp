/*
 * Reads and replaces files in one data folder, reads JSON text assets, and turns numbers and short
 * texts into display strings. File names pass IsPlainName first. Reads then go through ReadWhole,
 * while new contents go through Prepare, which fills a locked temporary file, and PendingFile,
 * which renames it over the target. WriteDataFile and CopyDataFile run both halves in one call;
 * PrepareDataFile hands the pending file to the caller, so several files can change together
 * through Place and MoveDataFile, with one Commit at the end. The two folders, the write switch
 * and the after-write hook are shared by the whole process.
 */
#include "persist/helper.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "persist/format.h"
#include "persist/logger.h"

namespace fs = std::filesystem;

namespace {

fs::path DefaultDataDir() {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    return tmp / "regolith";
}

// Filled on first use, so a call made before SetDataDir still gets a usable folder. DataDir hands
// out this same object, so a reference kept by a caller sees a later change of folder.
fs::path& DataDirRef() {
    static fs::path dir = DefaultDataDir();
    return dir;
}

fs::path& AssetDirRef() {
    static fs::path dir = REGOLITH_SOURCE_ASSETS;
    return dir;
}

// The game names its own files; anything that could leave the folder is refused.
bool IsPlainName(const std::string& name, const char* operation) {
    // ".." is refused anywhere in the name, so "a..b" fails too. A NUL matters because the system
    // calls take C strings: a name with "save0.dat", a NUL and more text would reach save0.dat.
    const bool ok = !name.empty() && name.find('/') == std::string::npos &&
                    name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
    if (!ok) {
        // The copy swaps each NUL for '?', so the log line shows the full length of the refused
        // name.
        std::string shown = name;
        for (char& c : shown)
            if (c == '\0') c = '?';
        Logger::Error(std::string("Helper.") + operation + ": refused file name '" + shown + "'");
    }
    return ok;
}

void Report(const std::string& message, std::string* error) {
    if (error)
        *error = message;
    else
        Logger::Error(message);
}

std::string ErrnoText(int err) {
    return std::generic_category().message(err);
}

// Whole content of a file; nothing when it is missing (missing set), unreadable or too large
// (reason set). Only a regular file is opened, and without waiting, so a FIFO put in its place
// between the look and the open cannot hang the game.
// With read false, only whether it could be read: an empty text when it could.
std::optional<std::string> ReadWhole(const fs::path& path, std::uintmax_t maxBytes, bool& missing,
                                     std::string& reason, bool read = true) {
    missing = false;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Tested before ec, because status may set ec for a missing file as well. Links are followed
    // here, so a link whose target is gone also counts as missing.
    if (status.type() == fs::file_type::not_found) {
        missing = true;
        return std::nullopt;
    }
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        reason = fs::is_directory(status) ? "a folder, not a file" : "not a regular file";
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot open: " + std::generic_category().message(errno);
        return std::nullopt;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asked again of the open descriptor: the path may have come to name something else since the
    // first look, and the size must belong to the file that is really read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        return std::nullopt;
    }
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > maxBytes) {
        reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // The size check has already run, so a file over maxBytes counts as unreadable in this mode
    // too.
    if (!read) return std::string();
    std::string text;
    text.resize(static_cast<size_t>(size));
    size_t have = 0;
    // One byte more than the size, to notice a file that grew since its size was taken.
    char extra;
    // Each pass reads into the unfilled rest of text, and once that is full, into extra. For a
    // 10-byte file read in one go, the second pass asks for one more byte and gets 0, which ends
    // the loop. An empty file goes straight to that probe.
    for (;;) {
        const bool intoText = have < text.size();
        const ssize_t n = intoText ? ::read(fd, text.data() + have, text.size() - have) : ::read(fd, &extra, 1);
        if (n < 0) {
            // A signal interrupted the call before any byte came; nothing was consumed, so the
            // same read is repeated.
            if (errno == EINTR) continue;
            reason = "read error: " + std::generic_category().message(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        if (!intoText) {
            reason = "changed while being read";
            return std::nullopt;
        }
        have += static_cast<size_t>(n);
    }
    // A file that shrank meanwhile ends early; this cuts off the zero bytes that resize had put in
    // the unfilled part.
    text.resize(have);
    return text;
}

// A single write may take only part of the text, so p and left advance by what was accepted until
// nothing is left. On false, errno still holds the reason, and the caller must read it before
// making another call.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A write past a file-size limit (ulimit -f) must fail that write, not kill the game: with the
// signal's default action the kernel ends the process at the first oversized save.
void IgnoreFileSizeSignal() {
    // The initialiser of a local static runs once, so later saves skip the system calls. Only the
    // default action is replaced; a handler installed elsewhere stays. With the signal ignored,
    // the oversized write returns an error that WriteAll passes on.
    static const bool once = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)once;
}

// WriteDataFile, MoveDataFile, CopyDataFile and DeleteDataFile look at this after their name
// check, so a refused name is still reported while writes are off.
bool& WritesEnabledRef() {
    static bool enabled = true;
    return enabled;
}

// Writes the text to a new temporary file next to the target and flushes it to disk.
std::unique_ptr<Helper::PendingFile> Prepare(const fs::path& dir, const std::string& filename, const std::string& text,
                                             std::string& reason, int& code) {
    IgnoreFileSizeSignal();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        code = ec.value();
        reason = "cannot create the folder " + dir.string() + ": " + ec.message();
        return nullptr;
    }
    // The temporary must share the target's folder, because rename cannot cross file systems.
    // mkostemp overwrites the six X in place, so tmp afterwards holds the real name, such as
    // ".save0.dat.a1B2c3". RemoveLeftovers recognises files by this pattern, so both must change
    // together.
    std::string tmp = (dir / ("." + filename + ".XXXXXX")).string();
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        code = errno;
        reason = "cannot create a temporary file for " + filename + ": " + ErrnoText(code);
        return nullptr;
    }
    // The lock lives on a second descriptor until the rename: the start-up cleaning of another
    // instance of the game then knows this temporary is no leftover.
    ::flock(fd, LOCK_EX);
    // A flock lock belongs to the open file, not to one descriptor, so the duplicate keeps it
    // after fd is closed below. If the duplication fails, lockFd is -1 and the lock ends with that
    // close.
    const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool ok = WriteAll(fd, text);
    int err = ok ? 0 : errno;
    // The contents must reach the disk before the rename does; otherwise a crash could leave the
    // target's name on a file whose data was never stored.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // Some file systems report a failed write only at close, so its result counts as well. An
    // earlier error is kept, since it is the first cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // From here the pending file owns both the temporary and lockFd. It is built before the result
    // is checked so that the failure path is cleaned up by its destructor.
    auto pending = std::make_unique<Helper::PendingFile>(tmp, (dir / filename).string(), lockFd);
    if (!ok) {
        code = err;
        reason = "cannot write " + filename + ": " + ErrnoText(err);
        return nullptr;  // the pending file removes its temporary
    }
    return pending;
}

// Replaces a file crash-safely: a temporary file in the same folder, flushed, renamed over the
// target, so a crash leaves either the old or the new file, never a torn one.
bool ReplaceFile(const fs::path& dir, const std::string& filename, const std::string& text, std::string& reason) {
    // The errno value is dropped here; callers of ReplaceFile get only the text in reason. Passing
    // reason to Commit also keeps Commit from logging, so a failure is reported once, by the
    // caller.
    int code = 0;
    auto pending = Prepare(dir, filename, text, reason, code);
    return pending && pending->Commit(&reason);
}

}  // namespace

namespace {
void (*afterWrite)() = nullptr;

// Runs the hook only after success and hands ok back unchanged. Commit and DeleteDataFile end
// here; Place and MoveDataFile do not, so the hook is not run halfway through a larger change.
bool Written(bool ok) {
    if (ok && afterWrite) afterWrite();
    return ok;
}
}  // namespace

void Helper::SetAfterWrite(void (*hook)()) { afterWrite = hook; }

// The new folder is kept even when it cannot be created. Prepare tries to create it again at each
// write, so saving can start to work later.
void Helper::SetDataDir(const fs::path& dir) {
    DataDirRef() = dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Logger::Error("Helper.SetDataDir: cannot create " + dir.string() + ": " + ec.message());
}

const fs::path& Helper::DataDir() {
    return DataDirRef();
}

void Helper::SetAssetDir(const fs::path& dir) {
    AssetDirRef() = dir;
}

const fs::path& Helper::AssetDir() {
    return AssetDirRef();
}

// Besides the folders, this turns writing back on, so a test that switched it off does not affect
// the next one.
void Helper::Reset() {
    WritesEnabledRef() = true;
    DataDirRef() = DefaultDataDir();
    AssetDirRef() = REGOLITH_SOURCE_ASSETS;
}

std::optional<std::string> Helper::ReadDataFile(const std::string& filename, std::uintmax_t maxBytes) {
    if (!IsPlainName(filename, "ReadDataFile")) return std::nullopt;
    bool missing = false;
    std::string reason;
    auto text = ReadWhole(DataDir() / filename, maxBytes, missing, reason);
    // missing is tested first because ReadWhole leaves reason empty in that case.
    if (missing)
        Logger::Error("Helper.ReadDataFile.FILE_NOT_FOUND " + filename);
    else if (!text)
        Logger::Error("Helper.ReadDataFile: cannot read " + filename + ": " + reason);
    return text;
}

Helper::PendingFile::PendingFile(std::string tmp, std::string target, int lockFd)
    : tmp_(std::move(tmp)), target_(std::move(target)), lockFd_(lockFd) {}

// The temporary is removed before the lock is released, so it is never left unlocked under its own
// name. After a rename tmp_ no longer names this file, and done_ prevents the unlink.
Helper::PendingFile::~PendingFile() {
    if (!done_) ::unlink(tmp_.c_str());
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool Helper::PendingFile::Place(std::string* error, int* errorCode) {
    if (done_) return true;
    if (::rename(tmp_.c_str(), target_.c_str()) != 0) {
        // errno is saved at once, since building the message can change it. done_ stays false, so
        // the caller may try again as long as the object lives.
        const int err = errno;
        if (errorCode) *errorCode = err;
        const std::string reason = "cannot write " + fs::path(target_).filename().string() + ": " + ErrnoText(err);
        if (error)
            *error = reason;
        else
            Logger::Error("Helper.PendingFile.Commit: " + reason);
        return false;
    }
    done_ = true;
    return true;
}

// Once Place has succeeded, Commit returns at once and neither flushes the folder nor runs the
// hook. The Commit that ends a larger change must therefore be called on a pending file that has
// not been placed.
bool Helper::PendingFile::Commit(std::string* error, int* errorCode) {
    if (done_) return true;
    if (!Place(error, errorCode)) return false;
    // Make the rename (and any moves before it) durable; a failure here loses nothing already written.
    const int dfd = ::open(fs::path(target_).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return Written(true);
}

// Both names lie in the same folder, so this is a single rename that also replaces an existing
// file called to. While writes are off it returns true, so the caller's sequence goes on as if the
// move had happened.
bool Helper::MoveDataFile(const std::string& from, const std::string& to, std::string* error, int* errorCode) {
    if (!IsPlainName(from, "MoveDataFile") || !IsPlainName(to, "MoveDataFile")) {
        if (error) *error = "refused file name";
        if (errorCode) *errorCode = EINVAL;
        return false;
    }
    if (!WritesEnabled()) {
        Logger::Info("Helper.MoveDataFile: left " + from + " as it is (this run writes nothing)");
        return true;
    }
    if (::rename((DataDir() / from).c_str(), (DataDir() / to).c_str()) == 0) return true;
    const int err = errno;
    if (errorCode) *errorCode = err;
    Report("Helper.MoveDataFile: cannot move " + from + " to " + to + ": " + ErrnoText(err), error);
    return false;
}

std::unique_ptr<Helper::PendingFile> Helper::PrepareDataFile(const std::string& text, const std::string& filename,
                                                             std::string* error, int* errorCode) {
    if (!IsPlainName(filename, "PrepareDataFile")) {
        if (error) *error = "refused file name";
        if (errorCode) *errorCode = EINVAL;
        return nullptr;
    }
    std::string reason;
    int code = 0;
    // Nothing is visible under the real name yet: the target keeps its old contents until the
    // returned object is placed or committed.
    auto pending = Prepare(DataDir(), filename, text, reason, code);
    if (!pending) {
        if (errorCode) *errorCode = code;
        if (error)
            *error = reason;
        else
            Logger::Error("Helper.PrepareDataFile: " + reason);
    }
    return pending;
}

Helper::FileState Helper::InspectDataFile(const std::string& filename, std::uintmax_t maxBytes, bool withText) {
    FileState state;
    if (!IsPlainName(filename, "InspectDataFile")) {
        state.reason = "refused file name";
        state.replaceable = false;
        return state;
    }
    const fs::path path = DataDir() / filename;
    std::error_code ec;
    // rename replaces a symbolic link itself, whatever it points at, but never a folder.
    const auto own = fs::symlink_status(path, ec);
    // own describes the entry itself. A link to a folder therefore counts as replaceable, and a
    // missing file does too.
    state.replaceable = !fs::is_directory(own);
    state.text = ReadWhole(path, maxBytes, state.missing, state.reason, withText);
    state.readable = state.text.has_value();
    // ReadWhole answered a mere check with an empty string; dropping it keeps that from being
    // taken for the contents of an empty file.
    if (!withText) state.text.reset();
    state.plain = state.readable && fs::is_regular_file(own);
    return state;
}

void Helper::SetWritesEnabled(bool enabled) {
    WritesEnabledRef() = enabled;
}

bool Helper::WritesEnabled() {
    return WritesEnabledRef();
}

// RemoveLeftovers deletes temporaries only for names in this list. A new data file has to be added
// here, or what its interrupted writes leave behind stays in the folder.
const std::vector<std::string>& Helper::GameFiles() {
    static const std::vector<std::string> names = {"save0.dat",        "save1.bak",        "save2.bak",
                                                   "Settings.json",    "Leaderboard.json", "Leaderboard.bad",
                                                   "Analytics.log",    "Analytics.old"};
    return names;
}

int Helper::RemoveLeftovers() {
    // A temporary made in the last seconds may belong to another instance's write in progress.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(10);
    const std::string folder = DataDir().string();
    DIR* d = ::opendir(folder.c_str());
    if (!d) return 0;
    // Names are gathered first and deleted after closedir, so the folder does not change while it
    // is being listed.
    std::vector<std::string> leftovers;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // "." NAME "." and the six letters or digits of mkostemp.
        if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') continue;
        // For ".save0.dat.a1B2c3", 17 characters long, this takes 9 characters from index 1,
        // giving "save0.dat"; the second dot is at index 10 and the suffix starts at 11. The
        // minimum of 9 above leaves room for a one-letter base.
        const std::string base = name.substr(1, name.size() - 8);
        const std::string suffix = name.substr(name.size() - 6);
        const auto& own = GameFiles();
        if (std::find(own.begin(), own.end(), base) == own.end()) continue;
        // The cast is needed because isalnum is undefined for negative char values, which bytes
        // above 127 can be.
        if (!std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        leftovers.push_back(name);
    }
    ::closedir(d);
    int removed = 0;
    for (const auto& name : leftovers) {
        const std::string path = folder + "/" + name;
        // O_NOFOLLOW makes open fail on a link, and O_NONBLOCK keeps a FIFO of that name from
        // holding up the start.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;  // a symbolic link, or gone already
        struct stat st {};
        const bool old = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                         std::chrono::system_clock::from_time_t(st.st_mtime) < before;
        // Held while deleting, so a write that locks it now finds its temporary gone, not torn.
        if (old && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0) {
            Logger::Info("Helper.RemoveLeftovers: removed " + name + " (" + std::to_string(st.st_size) +
                         " bytes), left by a write that did not finish");
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

bool Helper::WriteDataFile(const std::string& text, const std::string& filename, std::string* error) {
    if (!IsPlainName(filename, "WriteDataFile")) {
        if (error) *error = "refused file name";
        return false;
    }
    if (!WritesEnabled()) {
        Logger::Info("Helper.WriteDataFile: left " + filename + " as it is (this run writes nothing)");
        return true;
    }
    Logger::Info("Helper.WriteDataFile.FILE_WRITE_OK " + filename);
    std::string reason;
    if (ReplaceFile(DataDir(), filename, text, reason)) return true;  // Commit told the hook
    Report("Helper.WriteDataFile: " + reason, error);
    return false;
}

// Links are followed, and a folder of that name or a failed look gives false.
bool Helper::DataFileExists(const std::string& filename) {
    if (!IsPlainName(filename, "DataFileExists")) return false;
    std::error_code ec;
    return fs::is_regular_file(DataDir() / filename, ec);
}

void Helper::DeleteDataFile(const std::string& filename) {
    if (!IsPlainName(filename, "DeleteDataFile")) return;
    if (!WritesEnabled()) {
        Logger::Info("Helper.DeleteDataFile: left " + filename + " as it is (this run writes nothing)");
        return;
    }
    std::error_code ec;
    // remove gives false without an error when there was no such file, so the hook runs only if
    // something was really deleted.
    const bool removed = fs::remove(DataDir() / filename, ec);
    if (ec) Logger::Error("Helper.DeleteDataFile: cannot delete " + filename + ": " + ec.message());
    Written(removed);
}

bool Helper::CopyDataFile(const std::string& filename0, const std::string& filename1, std::string* error) {
    if (!IsPlainName(filename0, "CopyDataFile") || !IsPlainName(filename1, "CopyDataFile")) {
        if (error) *error = "refused file name";
        return false;
    }
    if (!WritesEnabled()) {
        Logger::Info("Helper.CopyDataFile: left " + filename1 + " as it is (this run writes nothing)");
        return true;
    }
    bool missing = false;
    std::string reason;
    const auto text = ReadWhole(DataDir() / filename0, NoLimit, missing, reason);
    // A missing source counts as success and leaves an existing filename1 untouched.
    if (missing) return true;
    if (!text) {
        Report("Helper.CopyDataFile: cannot read " + filename0 + ": " + reason, error);
        return false;
    }
    // Replacing the target in one rename leaves no moment without a filename1.
    if (ReplaceFile(DataDir(), filename1, *text, reason)) return true;  // Commit told the hook
    Report("Helper.CopyDataFile: " + reason, error);
    return false;
}

std::optional<std::string> Helper::ReadAssetFile(const std::string& filename, std::uintmax_t maxBytes) {
    if (!IsPlainName(filename, "ReadAssetFile")) return std::nullopt;
    bool missing = false;
    std::string reason;
    auto text = ReadWhole(AssetDir() / "text" / (filename + ".json"), maxBytes, missing, reason);
    if (missing)
        Logger::Error("Helper.ReadTextFile.FILE_NOT_FOUND " + filename);
    else if (!text)
        Logger::Error("Helper.ReadAssetFile: cannot read " + filename + ": " + reason);
    return text;
}

// Negative zero also equals 0.0f, so it gives "0" and not a signed text. NaN has to be caught
// first, as it equals nothing.
std::string Helper::FloatToString(float val, const std::string& format) {
    if (std::isnan(val)) {
        Logger::Error("FloatToString IsNaN " + Format::General(val));
        return "0.0";
    }
    if (val == 0.0f) return "0";
    return Format::Number(val, format);
}

// The sign is split off so that the divisions work on a positive number: -75 becomes 75, then 1
// minute and 15 seconds, giving "-01:15". Hours appear only when above zero and are not padded, so
// 45 gives "00:45" and 36000 gives "10:00:00".
std::string Helper::ToTimeString(int seconds) {
    // Wide enough for the most negative int.
    long long total = seconds;
    std::string sign;
    if (total < 0) {
        sign = "-";
        total = -total;
    }
    const long long hours = total / 3600;
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string text = two(minutes) + ":" + two(secs);
    if (hours > 0) text = std::to_string(hours) + ":" + text;
    return sign + text;
}

std::string Helper::FixTextLenght(const std::string& txt, int lenght) {
    const size_t have = Format::Utf16Length(txt);
    // lenght is tested for zero or less before the cast, since a negative value would turn into a
    // huge size. "abc" with lenght 5 gets two spaces.
    if (lenght <= 0 || have >= static_cast<size_t>(lenght)) return txt;
    return txt + std::string(static_cast<size_t>(lenght) - have, ' ');
}
