/*
 * Checks how sprites, folder listings and texts are found by path, and how an SVG's size is read
 * from its text. The fixture builds a small throwaway tree and points Assets at it, so lookups,
 * manifest order and log lines can be compared exactly. Its files hold only "x", which is enough
 * because those tests never need a decoded picture. The two SvgDeclaredSize tests do without the
 * fixture: one walks the game's real pictures, the other uses short strings.
 */
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>

#include "engine_fixture.h"

namespace fs = std::filesystem;

namespace {

class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base must come first: it resets Assets and sets the root to the source tree, which
        // would undo the SetRoot at the end.
        EngineTest::SetUp();
        // Tests run in parallel processes: each needs a folder of its own.
        root = fs::path(::testing::TempDir()) /
               (std::string("regolith_assets_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; a folder that is not there is no error.
        fs::remove_all(root);
        // "a" exists as .svg and .png but counts as one sprite, so these seven files make five
        // sprites and one text.
        for (const char* f : {"Sprites/icon/b.svg", "Sprites/icon/a.svg", "Sprites/icon/sub/c.png", "Sprites/icon/a.png",
                              "Sprites/plain/z.svg", "Sprites/plain/m/y.svg", "text/Lang_ENG.json"}) {
            // ofstream does not create folders, so the parent has to exist before the file is
            // opened.
            fs::create_directories((root / f).parent_path());
            std::ofstream(root / f) << "x";
        }
        engine::Assets::SetRoot(root);
    }
    void TearDown() override {
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    // Call this before listing the folder. The root is already set by then, so the tests also need
    // the manifest to be picked up after SetRoot.
    void Manifest(const std::string& json) { std::ofstream(root / "Sprites/icon/manifest.json") << json; }
    // A null sprite becomes "(none)", so an empty place in the list can be compared like any other
    // entry.
    static std::vector<std::string> Paths(const std::vector<engine::Sprite*>& sprites) {
        std::vector<std::string> out;
        for (auto* s : sprites) out.push_back(s ? s->path : "(none)");
        return out;
    }
    fs::path root;
};

TEST_F(AssetsTest, SpriteByPathPrefersSvg) {
    engine::Sprite* a = engine::Assets::GetSprite("Sprites/icon/a");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->svg);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(engine::Assets::GetSprite("Sprites/icon/a"), a);  // one object per path
    EXPECT_FALSE(engine::Assets::GetSprite("Sprites/icon/sub/c")->svg);
}

TEST_F(AssetsTest, FolderOrderComesFromTheManifest) {
    auto& log = CaptureLog();
    // "gone" has no file, yet it must hold place 1 so that "b" stays at 2; "a" is not listed and
    // goes to the end.
    Manifest(R"(["sub/c", "gone", "b"])");
    // Listed ones in order (a missing one keeps its place), then the rest sorted.
    EXPECT_EQ(Paths(engine::Assets::SpritesUnder("Sprites/icon")),
              (std::vector<std::string>{"Sprites/icon/sub/c", "(none)", "Sprites/icon/b", "Sprites/icon/a"}));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("missing sprite \"Sprites/icon/gone\""), std::string::npos);
}

TEST_F(AssetsTest, WithoutAManifestTheOrderIsSorted) {
    EXPECT_EQ(Paths(engine::Assets::SpritesUnder("Sprites/plain")),
              (std::vector<std::string>{"Sprites/plain/m/y", "Sprites/plain/z"}));
    EXPECT_EQ(Paths(engine::Assets::SpritesUnder("Sprites/icon")),
              (std::vector<std::string>{"Sprites/icon/a", "Sprites/icon/b", "Sprites/icon/sub/c"}));
}

TEST_F(AssetsTest, ABadManifestFallsBackToSortedOrderWithALogLine) {
    auto& log = CaptureLog();
    // Valid JSON of the wrong shape: an object where a list is expected. All three sprites must
    // still be returned.
    Manifest(R"({"order": ["b"]})");
    EXPECT_EQ(engine::Assets::SpritesUnder("Sprites/icon").size(), 3u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("bad manifest"), std::string::npos);
}

TEST_F(AssetsTest, MissingThingsAreLoggedOnceAndGiveNothing) {
    auto& log = CaptureLog();
    EXPECT_EQ(engine::Assets::GetSprite("Sprites/none"), nullptr);
    EXPECT_EQ(engine::Assets::GetSprite("Sprites/none"), nullptr);
    EXPECT_TRUE(engine::Assets::SpritesUnder("Sprites/nofolder").empty());
    EXPECT_FALSE(engine::Assets::TextAsset("Lang_XYZ"));
    EXPECT_EQ(engine::Assets::TextAsset("Lang_ENG"), "x");
    // One line each for the sprite, the folder and the text; the repeated request for the sprite
    // adds none.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(engine::Assets::AllSpritePaths().size(), 5u);
}

}  // namespace

namespace {

// The size read from the file is the size SDL2_image would rasterise it at, for every game picture.
TEST(SvgDeclaredSize, MatchesTheDecodedSizeOfEveryGamePicture) {
    size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(REGOLITH_SOURCE_ASSETS)) {
        if (entry.path().extension() != ".svg") continue;
        // Binary mode keeps line endings as they are, so both readers get the file's exact bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto declared = engine::SvgDeclaredSize(text);
        ASSERT_TRUE(declared) << entry.path();
        // SDL reads straight from this memory without copying it, so text has to outlive rw. The
        // SVG loader leaves the stream open, which is why it is closed separately.
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* s = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << entry.path();
        EXPECT_EQ(declared->x, static_cast<float>(s->w)) << entry.path();
        EXPECT_EQ(declared->y, static_cast<float>(s->h)) << entry.path();
        SDL_FreeSurface(s);
        ++checked;
    }
    // Keeps the test from passing on an empty or misplaced asset folder.
    EXPECT_GT(checked, 100u);
}

TEST(SvgDeclaredSize, ReadsOnlyPlainPixelLengths) {
    struct Case {
        const char* svg;
        float w, h;  // 0: nothing declared that can be used
    };
    // In the second case stroke-width must not be taken for the width, and 12.5 becomes 13 whole
    // pixels. In the third, a percentage in one length voids both, and the viewBox does not stand
    // in for them.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="320">)", 240, 320},
        {R"(<?xml version="1.0"?><svg stroke-width="9" width='12.5px' height="7">)", 13, 7},
        {R"(<svg viewBox="0 0 10 10" width="100%" height="50">)", 0, 0},
        {R"(<svg width="3em" height="5">)", 0, 0},
        {R"(<svg height="5">)", 0, 0},
        {R"(<svg width="-4" height="5">)", 0, 0},
        {R"(<rect width="4" height="5"/>)", 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = engine::SvgDeclaredSize(c.svg);
        // A width of 0 marks the cases that must give no size at all.
        if (c.w == 0) {
            EXPECT_FALSE(size) << c.svg;
        } else {
            ASSERT_TRUE(size) << c.svg;
            EXPECT_EQ(size->x, c.w) << c.svg;
            EXPECT_EQ(size->y, c.h) << c.svg;
        }
    }
}

}  // namespace
