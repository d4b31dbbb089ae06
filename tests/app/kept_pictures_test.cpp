// The title's background, rasterised once, is read back from the data folder's cache by the next
// start-up, drawn the same; a damaged or outdated file is ignored and written anew.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/scenes.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/raster_file.h"
#include "game/session.h"
#include "persist/helper.h"
#include "ui/sound_manager.h"

namespace {

namespace fs = std::filesystem;

// Gives the file's bytes unchanged, or an empty string when it cannot be opened.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test an emptied data folder with the picture cache pointed at a subfolder of it. The
// cache, music and write settings outlive a test, so TearDown sets them back.
class KeptPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("regolith-kept-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Helper::SetDataDir(dir_);
        Helper::SetWritesEnabled(false);
        SoundManager::SetMusicHeard(false);
        engine::raster_file::SetFolder(dir_ / "cache", true);
    }
    void TearDown() override {
        engine::raster_file::SetFolder({}, false);
        SoundManager::SetMusicHeard(true);
        Helper::SetWritesEnabled(true);
        fs::remove_all(dir_);
    }

    // A start-up to the title's first frame, as the game makes it; the frame as a PNG file's bytes.
    std::string TitleFrame(int width = 540, int height = 960) {
        engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
        // Without a reset here, a second call in the same process could take the background from
        // memory instead of from the cache folder.
        engine::Assets::Reset();
        GameSession session;
        session.seed = 1;
        RegisterScenes(session);
        std::string error;
        auto backend = engine::OffscreenBackend::Create(width, height, error);
        EXPECT_TRUE(backend) << error;
        if (!backend) return {};
        engine::App app(std::move(backend));
        EXPECT_TRUE(app.Start(kTitleSceneIndex));
        app.Frame();
        // Lies beside the cache folder, not in it, so Kept does not count it; each call overwrites
        // the last frame.
        const fs::path png = dir_ / "frame.png";
        EXPECT_TRUE(app.Screenshot(png.string(), error)) << error;
        app.Shutdown();
        engine::SceneManager::Reset();
        return Read(png);
    }

    fs::path Kept() const {
        fs::path only;
        // Without a cache folder nothing was kept, and the caller gets the empty path.
        if (!fs::is_directory(dir_ / "cache")) return only;
        for (const auto& e : fs::directory_iterator(dir_ / "cache")) {
            EXPECT_TRUE(only.empty()) << "one file for the background";
            only = e.path();
        }
        return only;
    }

    fs::path dir_;
};

TEST_F(KeptPicturesTest, TheNextStartUpReadsTheBackgroundAndDrawsTheSame) {
    const long before = engine::raster_file::Reads();
    const std::string made = TitleFrame();
    EXPECT_EQ(engine::raster_file::Reads(), before);
    const fs::path file = Kept();
    ASSERT_FALSE(file.empty());
    // At least four bytes for each pixel of the 540 x 960 frame, which is 2,073,600 bytes.
    EXPECT_GE(static_cast<long>(fs::file_size(file)), 540L * 960 * 4);
    EXPECT_EQ(TitleFrame(), made);
    // The second start-up adds exactly one read. The equal frame alone would not prove that, since
    // a background rasterised again would look the same.
    EXPECT_EQ(engine::raster_file::Reads(), before + 1);
}

TEST_F(KeptPicturesTest, ADamagedOrOutdatedFileIsIgnoredAndWrittenAnew) {
    const std::string made = TitleFrame();
    const fs::path file = Kept();
    ASSERT_FALSE(file.empty());
    const std::string good = Read(file);
    // Each harm works on its own copy of the good bytes: one flipped bit in the middle, the last
    // four bytes gone, one flipped bit at offset 8 or 24, or only eight characters left.
    const struct {
        const char* what;
        std::function<void(std::string&)> harm;
    } cases[] = {
        {"a pixel changed", [](std::string& b) { b[b.size() / 2] ^= 0x40; }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 4); }},
        {"another SVG", [](std::string& b) { b[8] ^= 1; }},
        {"another width", [](std::string& b) { b[24] ^= 2; }},
        {"not a picture", [](std::string& b) { b = "RGLRAST1"; }},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.harm(bytes);
        // The temporary stream closes at the end of this statement, so the harmed bytes are on
        // disk before the next start-up opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        const long before = engine::raster_file::Reads();
        // Three results belong together: the same frame, no counted read, and a file that again
        // equals the good one byte for byte.
        EXPECT_EQ(TitleFrame(), made) << c.what;
        EXPECT_EQ(engine::raster_file::Reads(), before) << c.what;
        EXPECT_EQ(Read(file), good) << c.what << ": written anew";
    }
    // A window of another size rasterises its own width, and keeps that one instead.
    const long before = engine::raster_file::Reads();
    TitleFrame(600, 1000);
    EXPECT_EQ(engine::raster_file::Reads(), before);
    // Kept also checks that there is still just one file, so the picture for the 600-wide window
    // has replaced the earlier one.
    EXPECT_NE(Read(Kept()), good);
    // Back at the first size the background is rasterised again, because its picture was replaced;
    // hence no read here either.
    EXPECT_EQ(TitleFrame(), made);
    EXPECT_EQ(engine::raster_file::Reads(), before);
}

}  // namespace
