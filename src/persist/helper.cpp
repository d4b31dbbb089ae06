#include "persist/helper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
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
    const bool ok = !name.empty() && name.find('/') == std::string::npos &&
                    name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
    if (!ok) {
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
// (reason set).
std::optional<std::string> ReadWhole(const fs::path& path, std::uintmax_t maxBytes, bool& missing,
                                     std::string& reason) {
    missing = false;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        missing = true;
        return std::nullopt;
    }
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        reason = "not a regular file";
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "cannot open";
        return std::nullopt;
    }
    std::string text;
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    if (in.bad()) {
        reason = "read error";
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    // The file may have grown since its size was taken; never read past the limit.
    char extra;
    if (in.read(&extra, 1) && in.gcount() == 1) {
        reason = "changed while being read";
        return std::nullopt;
    }
    return text;
}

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

// Writes a temporary file next to the target, flushes it to disk and renames it over the
// target, so a crash leaves either the old or the new file, never a torn one.
bool ReplaceFile(const fs::path& dir, const std::string& filename, const std::string& text,
                 std::string& reason) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        reason = "cannot create the folder " + dir.string() + ": " + ec.message();
        return false;
    }
    std::string tmp = (dir / ("." + filename + ".XXXXXX")).string();
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot create a temporary file for " + filename + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteAll(fd, text);
    int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), (dir / filename).c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        reason = "cannot write " + filename + ": " + ErrnoText(err);
        return false;
    }
    // Make the rename itself durable; a failure here loses nothing already written.
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

namespace {
void (*afterWrite)() = nullptr;

bool Written(bool ok) {
    if (ok && afterWrite) afterWrite();
    return ok;
}
}  // namespace

void Helper::SetAfterWrite(void (*hook)()) { afterWrite = hook; }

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

void Helper::Reset() {
    DataDirRef() = DefaultDataDir();
    AssetDirRef() = REGOLITH_SOURCE_ASSETS;
}

std::optional<std::string> Helper::ReadDataFile(const std::string& filename, std::uintmax_t maxBytes) {
    if (!IsPlainName(filename, "ReadDataFile")) return std::nullopt;
    bool missing = false;
    std::string reason;
    auto text = ReadWhole(DataDir() / filename, maxBytes, missing, reason);
    if (missing)
        Logger::Error("Helper.ReadDataFile.FILE_NOT_FOUND " + filename);
    else if (!text)
        Logger::Error("Helper.ReadDataFile: cannot read " + filename + ": " + reason);
    return text;
}

bool Helper::WriteDataFile(const std::string& text, const std::string& filename, std::string* error) {
    if (!IsPlainName(filename, "WriteDataFile")) {
        if (error) *error = "refused file name";
        return false;
    }
    Logger::Info("Helper.WriteDataFile.FILE_WRITE_OK " + filename);
    std::string reason;
    if (ReplaceFile(DataDir(), filename, text, reason)) return Written(true);
    Report("Helper.WriteDataFile: " + reason, error);
    return false;
}

bool Helper::DataFileExists(const std::string& filename) {
    if (!IsPlainName(filename, "DataFileExists")) return false;
    std::error_code ec;
    return fs::is_regular_file(DataDir() / filename, ec);
}

void Helper::DeleteDataFile(const std::string& filename) {
    if (!IsPlainName(filename, "DeleteDataFile")) return;
    std::error_code ec;
    const bool removed = fs::remove(DataDir() / filename, ec);
    if (ec) Logger::Error("Helper.DeleteDataFile: cannot delete " + filename + ": " + ec.message());
    Written(removed);
}

bool Helper::CopyDataFile(const std::string& filename0, const std::string& filename1, std::string* error) {
    if (!IsPlainName(filename0, "CopyDataFile") || !IsPlainName(filename1, "CopyDataFile")) {
        if (error) *error = "refused file name";
        return false;
    }
    bool missing = false;
    std::string reason;
    const auto text = ReadWhole(DataDir() / filename0, NoLimit, missing, reason);
    if (missing) return true;
    if (!text) {
        Report("Helper.CopyDataFile: cannot read " + filename0 + ": " + reason, error);
        return false;
    }
    // Replacing the target in one rename leaves no moment without a filename1.
    if (ReplaceFile(DataDir(), filename1, *text, reason)) return Written(true);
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

std::string Helper::FloatToString(float val, const std::string& format) {
    if (std::isnan(val)) {
        Logger::Error("FloatToString IsNaN " + Format::General(val));
        return "0.0";
    }
    if (val == 0.0f) return "0";
    return Format::Number(val, format);
}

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
    if (lenght <= 0 || have >= static_cast<size_t>(lenght)) return txt;
    return txt + std::string(static_cast<size_t>(lenght) - have, ' ');
}
