#pragma once
// Files in the private data folder, read-only text assets, and small text helpers.
// Every file name comes from the game itself; the folder is set once at start-up.

#include <filesystem>
#include <optional>
#include <string>

struct Helper {
    // The private data folder (created when missing). Set from --data-dir or the per-user default.
    static void SetDataDir(const std::filesystem::path& dir);
    static const std::filesystem::path& DataDir();

    // The installed assets/ folder (text assets, sprites, layouts).
    static void SetAssetDir(const std::filesystem::path& dir);
    static const std::filesystem::path& AssetDir();

    // Whole text of a data-folder file; nothing (and "Helper.ReadDataFile.FILE_NOT_FOUND <name>") when missing.
    static std::optional<std::string> ReadDataFile(const std::string& filename);
    // Logs "Helper.WriteDataFile.FILE_WRITE_OK <name>", then replaces the file crash-safely
    // (temporary file in the same folder, flushed, renamed over the old one). False on failure.
    static bool WriteDataFile(const std::string& text, const std::string& filename, std::string* error = nullptr);
    static bool DataFileExists(const std::string& filename);
    static void DeleteDataFile(const std::string& filename);
    static bool CopyDataFile(const std::string& filename0, const std::string& filename1, std::string* error = nullptr);

    // Text asset by name ("Lang_ENG", "Objectives"); nothing (and "Helper.ReadTextFile.FILE_NOT_FOUND <name>") when missing.
    static std::optional<std::string> ReadAssetFile(const std::string& filename);

    // "0.0" for NaN (logged), "0" for exactly 0, otherwise the value in the given number format.
    static std::string FloatToString(float val, const std::string& format);
    // 754 -> "12:34", 3725 -> "1:02:05".
    static std::string ToTimeString(int seconds);
    // Pads with spaces at the end to lenght characters; longer texts come back unchanged.
    static std::string FixTextLenght(const std::string& txt, int lenght);
};
