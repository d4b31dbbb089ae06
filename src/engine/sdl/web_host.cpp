#include "engine/sdl/web_host.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/application.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/parts.h"
#include "engine/scene.h"

namespace engine {

namespace {

std::unique_ptr<App> host;
double lastFrame = 0;
// For the page and its test: frames run and the time the last one took.
int frames = 0;
double frameMs = 0;

// The page's frames come at the display's rate (60, 90, 120 Hz); the game's own is kept.
void Step() {
    const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : App::kWindowRate;
    const double now = emscripten_get_now();
    if (now - lastFrame < 1000.0 / rate - 2.0) return;
    lastFrame = now;
    host->Frame();
    frameMs = emscripten_get_now() - now;
    if (++frames == 1) EM_ASM({ Module["firstFrameAt"] = performance.now(); });
    if (Application::QuitRequested()) {
        host->Shutdown();
        emscripten_cancel_main_loop();
    }
}

// Whatever the scene keeps when the application ends, it keeps now: the page may never come back.
void PageHidden() {
    if (Scene* scene = SceneManager::ActiveScene()) scene->NotifyQuit();
}

// A hidden page gets no frames; as on the desktop's unfocused window, that time is not played.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden)
        PageHidden();
    else if (host)
        host->Resume();
    return EM_FALSE;
}

// pagehide (the tab closed or navigated away), the back gesture and the first touch have no
// html5.h callback.
EM_JS(void, InstallPageListeners, (), {
    window.addEventListener("pagehide", function() { Module["_regolith_page_hidden"](); });
    history.replaceState({regolith: "base"}, "");
    history.pushState({regolith: "game"}, "");
    window.addEventListener("popstate", function() {
        history.pushState({regolith: "game"}, "");
        Module["_regolith_back"]();
    });
    // Browsers allow sound only from a touch, click or key; the device opens at the first.
    var kinds = ["pointerdown", "touchend", "keydown"];
    var open = function() {
        kinds.forEach(function(k) { window.removeEventListener(k, open, true); });
        Module["_regolith_open_audio"]();
    };
    kinds.forEach(function(k) { window.addEventListener(k, open, true); });
});

}  // namespace

void RunInBrowser(std::unique_ptr<App> app) {
    host = std::move(app);
    host->PaceByHost();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    InstallPageListeners();
    emscripten_set_main_loop(Step, 0, 0);
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void regolith_page_hidden() { engine::PageHidden(); }
EMSCRIPTEN_KEEPALIVE void regolith_back() { engine::Input::QueueBack(); }
EMSCRIPTEN_KEEPALIVE void regolith_open_audio() { engine::Audio::Open(); }
EMSCRIPTEN_KEEPALIVE int regolith_frames() { return engine::frames; }
EMSCRIPTEN_KEEPALIVE double regolith_frame_ms() { return engine::frameMs; }

// Where a node by name path is on the canvas, in its pixels from the top left: "x y", or "" when
// there is no such node or it is hidden. The browser test taps there through the page's input.
EMSCRIPTEN_KEEPALIVE const char* regolith_node_at(const char* path) {
    static std::string out;
    out.clear();
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::Node* node = scene ? scene->Find(path) : nullptr;
    if (!node) return out.c_str();
    scene->UpdateView();
    if (!node->view.shown || node->view.alpha <= 0) return out.c_str();
    const engine::Vec2 c = scene->ScreenCenter(*node);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", static_cast<double>(c.x),
                  static_cast<double>(static_cast<float>(engine::Screen::height()) - c.y));
    out = buf;
    return out.c_str();
}

// A node's text, or "" when it has none.
EMSCRIPTEN_KEEPALIVE const char* regolith_node_text(const char* path) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    engine::Node* node = scene ? scene->Find(path) : nullptr;
    return node && node->text ? node->text->text.c_str() : "";
}
}

#endif
