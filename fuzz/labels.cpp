// The language-table loader on arbitrary bytes as "Lang_DEU", with a good English table to fall
// back to, followed by lookups in whatever was loaded.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "persist/helper.h"
#include "persist/labels.h"
#include "persist/settings.h"
#include "workdir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        const auto assets = FuzzWorkDir() / "assets";
        std::filesystem::create_directories(assets / "text");
        std::ofstream(assets / "text" / "Lang_ENG.json")
            << R"({"list":[{"ID":"A","VL":"XX0 XX1","ReadCount":0}]})";
        Helper::SetDataDir(FuzzWorkDir());
        Helper::SetAssetDir(assets);
        return true;
    }();
    (void)ready;
    std::ofstream(FuzzWorkDir() / "assets" / "text" / "Lang_DEU.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings::Values = Setting{true, true, "DEU"};
    Labels::Initialize();
    // The English table is always there to fall back to.
    if (!Labels::Collection) std::abort();
    const auto& list = Labels::Collection->list;
    const std::string first = list.empty() ? "A" : list.front().ID;
    const std::string last = list.empty() ? "A" : list.back().ID;
    Labels::Get(first, "XX1", "x");
    Labels::Get(last);
    Labels::Get("");
    return 0;
}
