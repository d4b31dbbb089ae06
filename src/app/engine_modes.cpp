#include "app/engine_modes.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/scenes.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/gallery.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/sdl/raster_file.h"
#include "engine/sdl/text_render.h"
#include "persist/helper.h"
#include "game/save_data_manager.h"
#include "services/analytics_log.h"
#include "services/play_games_manager.h"
#include "game/session.h"
#include "game/headless_play.h"
#include "ui/colony_scene.h"
#include "ui/sound_manager.h"
#include "ui/colony_script_commands.h"

namespace fs = std::filesystem;

namespace {

constexpr int kOffscreenWidth = 1080, kOffscreenHeight = 1920;
constexpr int kWindowWidth = 540, kWindowHeight = 960;

// The installed assets next to the executable (<prefix>/share/regolith/assets), else the source tree's.
fs::path AssetRoot() {
    if (char* base = SDL_GetBasePath()) {
        const fs::path installed = fs::path(base) / REGOLITH_INSTALLED_ASSETS;
        SDL_free(base);
        std::error_code ec;
        if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec);
    }
    return REGOLITH_SOURCE_ASSETS;
}

int Fail(const std::string& message) {
    std::cerr << "regolith: " << message << '\n';
    return 1;
}

// A run whose last save failed has lost play, whatever else went well: it must not end with 0.
int SaveStatus(const GameSession& session, int status) {
    const auto& failure = session.saves.LastFailure();
    if (!failure) return status;
    const int failed = Fail("the colony could not be saved in " + Helper::DataDir().string() + ": " + failure->message);
    return status == 0 ? failed : status;
}

std::unique_ptr<engine::Backend> MakeWindow(const Options& o, std::string& error) {
    return engine::WindowBackend::Create(o.width ? o.width : kWindowWidth, o.height ? o.height : kWindowHeight, error);
}

// Scripts and screenshots play on the colony itself; the window opens on the title screen.
int SceneIndex(const Options& o) { return o.demo ? kDemoSceneIndex : kColonySceneIndex; }

int Screenshot(const Options& o) {
    std::string error;
    auto backend = engine::OffscreenBackend::Create(o.width ? o.width : kOffscreenWidth,
                                                    o.height ? o.height : kOffscreenHeight, error);
    if (!backend) return Fail(error);
    // A picture of the colony as it stands: no save, no rotation, no settings or other file written.
    Helper::SetWritesEnabled(false);
    SoundManager::SetMusicHeard(false);
    engine::App app(std::move(backend));
    if (!app.Start(o.title ? kTitleSceneIndex : SceneIndex(o))) return Fail("no scene to draw");
    for (int i = 0; i < o.frames; ++i) app.Frame();
    const bool ok = app.Screenshot(*o.screenshot, error);
    app.Shutdown();
    return ok ? 0 : Fail(error);
}

int Script(const Options& o, GameSession& session) {
    std::string error;
    bool refused = false;
    const auto text = engine::ReadScriptFile(*o.script, error, refused);
    if (!text) {
        Fail(error);
        return refused ? 2 : 1;  // a path that is no script file is refused as a bad argument is
    }
    const auto script = engine::ParseScript(*o.script, *text, error);
    if (!script) return Fail(error);

    std::unique_ptr<engine::Backend> backend;
    if (o.headless) {
        SoundManager::SetMusicHeard(false);
        backend = std::make_unique<engine::HeadlessBackend>(o.width ? o.width : kOffscreenWidth,
                                                            o.height ? o.height : kOffscreenHeight);
    } else {
        backend = MakeWindow(o, error);
        if (!backend) return Fail(error + " (try --headless)");
        engine::Audio::Open();
    }
    engine::App app(std::move(backend));
    if (!app.Start(SceneIndex(o))) return Fail("no scene to run the script on");
    engine::ScriptRunner runner(app, std::cout);
    return SaveStatus(session, runner.Run(*script, std::cerr));
}

// The game from its title screen (or with --demo the engine's demo scene) in a window until it is
// closed.
int Window(const Options& o, GameSession& session) {
    std::string error;
    auto backend = MakeWindow(o, error);
    if (!backend) return Fail(error);
    engine::Audio::Open();
    engine::App app(std::move(backend));
    if (!app.Start(o.demo ? kDemoSceneIndex : kTitleSceneIndex)) return Fail("no scene to show");
    return SaveStatus(session, app.Run());
}

// --headless --seconds N: the colony scene without a window (and without slot pictures, which
// nobody sees), N steps of play at 30 frames per second of scene time, of which only the clock and
// the rules run (nobody sees the scene), then what the window's closing does (the settings and
// the game saved). No text is measured either: no font is opened.
int Seconds(const Options& o, GameSession& session) {
    session.withMapViews = false;
    SoundManager::SetMusicHeard(false);
    engine::TextRenderer::SetUnseen(true);
    struct Seen {
        ~Seen() { engine::TextRenderer::SetUnseen(false); }
    } seenAfter;
    engine::App app(std::make_unique<engine::HeadlessBackend>(o.width ? o.width : kOffscreenWidth,
                                                              o.height ? o.height : kOffscreenHeight));
    if (!app.Start(kColonySceneIndex)) return Fail("no colony scene");
    ColonyScene* colony = ColonyScene::Active();
    if (!colony || !colony->StartedUp()) return Fail("the colony did not start");
    ColonyScene::RunStepsUnseen(app, *o.seconds);
    app.Shutdown();
    std::cout << HeadlessPlay::Summary(colony->colony().data) << "\n";
    return SaveStatus(session, 0);
}

}  // namespace

bool WantsEngine(const Options& o) { return !o.tables; }

int RunEngine(const Options& o) {
    const fs::path root = AssetRoot();
    engine::Assets::SetRoot(root);
    Helper::SetAssetDir(root);
    // The local games service and analytics, for the whole run.
    PlayGamesManager games;
    AnalyticsLog analytics;
    GameSession session;
    session.seed = o.seed;
    session.resetGame = o.reset;
    session.games = &games;
    session.analytics = &analytics;
    RegisterScenes(session);
    RegisterGameScriptCommands();
    // Temporary files of writes that a crash cut short; a screenshot leaves the folder alone.
    if (!o.screenshot && !o.gallery) Helper::RemoveLeftovers();
    // Large pictures rasterised once are read back by later runs; a screenshot only reads them.
    engine::raster_file::SetFolder(Helper::DataDir() / "cache", !o.screenshot && !o.gallery);
    int status = 0;
    if (o.gallery) {
        std::string error;
        status = engine::RenderGallery(*o.gallery, error) ? 0 : Fail(error);
    } else if (o.screenshot) {
        status = Screenshot(o);
    } else if (o.script) {
        status = Script(o, session);
    } else if (o.seconds) {
        status = Seconds(o, session);
    } else {
        status = Window(o, session);
    }
    // Scenes go while SDL is still up, then the sound device.
    engine::SceneManager::Reset();
    engine::Audio::Reset();
    return status;
}
