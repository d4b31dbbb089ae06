#pragma once
// Files in the private data folder, read-only text assets, and small text helpers.
// Every file name comes from the game itself; the folder is set once at start-up.

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// File names are plain names inside the folder: a name that is empty or holds '/', ".." or a
// NUL byte is refused with an error log line (the operation then does nothing).
struct Helper {
    static constexpr std::uintmax_t NoLimit = std::numeric_limits<std::uintmax_t>::max();

    // The private data folder (created when missing). Set from --data-dir or the per-user default;
    // until then a "regolith" folder under the system's temporary folder.
    static void SetDataDir(const std::filesystem::path& dir);
    static const std::filesystem::path& DataDir();

    // The assets/ folder (text assets, sprites, layouts); by default the source tree's.
    static void SetAssetDir(const std::filesystem::path& dir);
    static const std::filesystem::path& AssetDir();

    // Whole text of a data-folder file; nothing (and "Helper.ReadDataFile.FILE_NOT_FOUND <name>") when
    // missing. A file that cannot be read, or is larger than maxBytes, gives nothing with an error line.
    static std::optional<std::string> ReadDataFile(const std::string& filename,
                                                   std::uintmax_t maxBytes = NoLimit);
    // Logs "Helper.WriteDataFile.FILE_WRITE_OK <name>", then replaces the file crash-safely
    // (temporary file in the same folder, flushed, renamed over the old one). False on failure:
    // the reason goes to *error when given, otherwise to an error log line.
    static bool WriteDataFile(const std::string& text, const std::string& filename,
                              std::string* error = nullptr);
    static bool DataFileExists(const std::string& filename);
    // A missing file is no error.
    static void DeleteDataFile(const std::string& filename);
    // Replaces filename1 by a copy of filename0 (crash-safely); nothing happens when filename0 is
    // missing. False on failure, reported as WriteDataFile does.
    static bool CopyDataFile(const std::string& filename0, const std::string& filename1,
                             std::string* error = nullptr);

    // What a data-folder file holds, without logging: missing, its text, or the reason it cannot
    // be read (a folder, a FIFO, a device, no permission, larger than maxBytes). Never blocks on a
    // FIFO. replaceable is false when nothing can be renamed over it (a folder).
    // Without withText, only whether it can be read (readable), as a move of the file needs.
    struct FileState {
        bool missing = false;
        bool readable = false;
        std::optional<std::string> text;
        std::string reason;
        bool replaceable = true;
        bool plain = false;  // a regular file itself, not a link to one: it can move to another name as it is
    };
    static FileState InspectDataFile(const std::string& filename, std::uintmax_t maxBytes = NoLimit,
                                     bool withText = true);

    // A new content of a data-folder file, already written to a temporary file next to it and
    // flushed to disk; Commit renames it over the file. Dropped uncommitted, the temporary goes.
    class PendingFile {
    public:
        PendingFile(std::string tmp, std::string target, int lockFd);
        PendingFile(const PendingFile&) = delete;
        PendingFile& operator=(const PendingFile&) = delete;
        ~PendingFile();
        bool Commit(std::string* error = nullptr, int* errorCode = nullptr);
        // Only the rename, as one step of a larger change: neither flushed to disk nor told to the
        // after-write hook; the change's last Commit does both.
        bool Place(std::string* error = nullptr, int* errorCode = nullptr);

    private:
        std::string tmp_, target_;
        int lockFd_;  // holds a lock on the temporary so that a start-up cleaning leaves it alone
        bool done_ = false;
    };
    // Null on failure, with the reason in *error and the errno value in *errorCode.
    static std::unique_ptr<PendingFile> PrepareDataFile(const std::string& text, const std::string& filename,
                                                        std::string* error = nullptr, int* errorCode = nullptr);

    // Renames a data-folder file over another, as one step of a larger change that a Commit ends
    // (that makes it durable and tells the hook). False on failure, with the reason and errno.
    static bool MoveDataFile(const std::string& from, const std::string& to, std::string* error = nullptr,
                             int* errorCode = nullptr);

    // Off for runs that must leave the data folder as they found it (a screenshot): writes,
    // copies and deletions then do nothing, log an information line and count as done.
    static void SetWritesEnabled(bool enabled);
    static bool WritesEnabled();

    // Every file the game keeps in its data folder. Their temporary files (".NAME.XXXXXX") are
    // left over only by a write that a crash cut short.
    static const std::vector<std::string>& GameFiles();
    // Deletes such leftovers: regular files of that pattern for a name of GameFiles() that no
    // running write holds and that are older than the call. Returns how many went (each logged).
    static int RemoveLeftovers();

    // Text asset by name ("Lang_ENG", "Objectives"): assets/text/<name>.json; nothing (and
    // "Helper.ReadTextFile.FILE_NOT_FOUND <name>") when missing, nothing with an error line when
    // unreadable or larger than maxBytes.
    static std::optional<std::string> ReadAssetFile(const std::string& filename,
                                                    std::uintmax_t maxBytes = NoLimit);

    // "0.0" for NaN (logged), "0" for exactly 0, otherwise the value in the given number format.
    static std::string FloatToString(float val, const std::string& format);
    // 754 -> "12:34", 3725 -> "1:02:05".
    static std::string ToTimeString(int seconds);
    // Pads with spaces at the end to lenght characters; longer texts come back unchanged.
    // Characters are counted in UTF-16 units, as the message box counts them.
    static std::string FixTextLenght(const std::string& txt, int lenght);

    // Called after each write, copy or delete in the data folder has completed; the browser build
    // copies the folder to lasting storage then. None by default; Reset keeps it.
    static void SetAfterWrite(void (*hook)());

    static void Reset();  // tests: both folders back to their defaults
};
