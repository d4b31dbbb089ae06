#pragma once
// A private scratch folder for one fuzzing process, on a memory file system when there is one,
// so that the settings writes and their fsync stay cheap.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "persist/logger.h"

inline std::filesystem::path FuzzWorkDir() {
    static const std::filesystem::path dir = [] {
        const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string tmpl = base + "/regolith-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) std::abort();
        Logger::SetSink([](const std::string&) {});  // millions of log lines help nobody
        // Kept in a plain buffer: the path object is destroyed before atexit handlers run.
        static char made[256];
        tmpl.copy(made, sizeof made - 1);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return std::filesystem::path(tmpl);
    }();
    return dir;
}
