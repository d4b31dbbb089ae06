// The settings reader on arbitrary bytes as "Settings.json".

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "persist/helper.h"
#include "persist/settings.h"
#include "workdir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Helper::SetDataDir(FuzzWorkDir());
        return true;
    }();
    (void)ready;
    std::ofstream(FuzzWorkDir() / "Settings.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings::Reset();
    Settings::Read();
    // Whatever the file held, the game goes on with a usable record.
    if (!Settings::Values) std::abort();
    const std::string& lang = Settings::Values->Language;
    if (lang != "ENG" && lang != "RUS" && lang != "DEU") std::abort();
    return 0;
}
