// A window opens OpenGL only where a graphics device could run it; these are the folders it reads.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/backend.h"

namespace {

namespace fs = std::filesystem;

struct DeviceCase {
    std::vector<std::string> files;  // made empty below the device folder
    bool found;
};

TEST(GraphicsDevice, FoundOnlyWithARenderNodeACardOrNvidia) {
    const DeviceCase cases[] = {
        {{}, false},
        {{"dri/"}, false},
        {{"dri/by-path/"}, false},
        {{"snd/pcmC0D0p", "null"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0"}, true},
    };
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folders.
    const fs::path root = fs::temp_directory_path() / ("regolith-devices-" + std::to_string(::getpid()));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const fs::path dev = root / std::to_string(i);
        // The device folder is made even when a case lists no files, so the first case tests an
        // empty folder rather than a missing one.
        fs::create_directories(dev);
        for (const std::string& f : cases[i].files) {
            if (f.back() == '/') {
                fs::create_directories(dev / f);
            } else {
                // Opening a file for writing does not create its folders, so without this
                // "dri/card0" would never appear and its case would fail.
                fs::create_directories((dev / f).parent_path());
                std::ofstream(dev / f).put('\0');
            }
        }
        EXPECT_EQ(engine::GraphicsDeviceFound(dev), cases[i].found) << "case " << i;
    }
    fs::remove_all(root);
}

}  // namespace
