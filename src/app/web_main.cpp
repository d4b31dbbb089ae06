// The browser build's start: the same scenes as the desktop's window, with the data folder on
// the page's IndexedDB (mounted and read by web/pre.js before main runs) and the browser as the
// host of the frame loop. The desktop's main() is in main.cpp.

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <iostream>

#include "app/scenes.h"
#include "game/session.h"
#include "engine/app.h"
#include "engine/assets.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/web_host.h"
#include "persist/helper.h"
#include "services/analytics_log.h"
#include "services/play_games_manager.h"

namespace {

constexpr const char* kDataDir = "/regolith";                  // IndexedDB, see web/pre.js
constexpr const char* kAssetDir = "/share/regolith/assets";    // packed into regolith.data

// Each completed write is copied to IndexedDB; web/pre.js runs one copy at a time.
void Persist() {
    EM_ASM({ regolithPersist(); });
}

}  // namespace

int main() {
    Helper::SetDataDir(kDataDir);
    Helper::SetAfterWrite(Persist);
    engine::Assets::SetRoot(kAssetDir);
    Helper::SetAssetDir(kAssetDir);
    // The local games service and analytics live as long as the page, and the session with them.
    static PlayGamesManager games;
    static AnalyticsLog analytics;
    static GameSession session;
    session.games = &games;
    session.analytics = &analytics;
    RegisterScenes(session);

    std::string error;
    // The canvas takes the page's size; these only matter where the page sets none.
    auto backend = engine::WindowBackend::Create(540, 960, error);
    if (!backend) {
        std::cerr << "regolith: " << error << '\n';
        EM_ASM({ regolithFailed('WebNoWebGL'); });
        return 1;
    }
    auto app = std::make_unique<engine::App>(std::move(backend));
    if (!app->Start(kTitleSceneIndex)) {
        std::cerr << "regolith: no scene to show\n";
        return 1;
    }
    engine::RunInBrowser(std::move(app));
    return 0;
}

#endif
