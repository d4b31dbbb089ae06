/*
 * Holds the application and screen settings in two function-local statics that other engine code
 * sets and polls; nothing here acts on them, so Quit just raises a flag that stays up until Reset.
 */
#include "engine/application.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {
struct AppState {
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool quit = false;
};
AppState& A() {
    static AppState s;
    return s;
}

struct ScreenState {
    int width = 1080, height = 1920;
    bool neverSleep = false;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int rate) { A().targetFrameRate = rate; }
bool Application::runInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool run) { A().runInBackground = run; }
void Application::Quit() { A().quit = true; }
bool Application::QuitRequested() { return A().quit; }
void Application::Reset() { A() = AppState{}; }

// A page in the browser cannot end its own process, so the answer is false there; strcmp gives 0
// on a match.
bool Application::CanQuit() { return std::strcmp(SDL_GetPlatform(), "Emscripten") != 0; }

bool Application::IsPhone() {
    const char* p = SDL_GetPlatform();
    return std::strcmp(p, "Android") == 0 || std::strcmp(p, "iOS") == 0;
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetSize(int w, int h) {
    S().width = w;
    S().height = h;
}
bool Screen::neverSleep() { return S().neverSleep; }
void Screen::SetNeverSleep(bool never) { S().neverSleep = never; }
// Puts back the initial values above, so the size is 1080 by 1920 again.
void Screen::Reset() { S() = ScreenState{}; }

}  // namespace engine
