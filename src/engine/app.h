#pragma once
// The frame loop. Each frame, in this order: window events into Input; a scene switch asked for
// during the last frame; the clock; the queued input applied; the scene's frame (pointer events to
// buttons, behaviours' Start, FixedUpdate, the scene's and the behaviours' Update, animation, timed
// removals); one step of a background scene load; drawing; in a window, a sleep that holds the
// target frame rate.

#include <memory>
#include <string>

#include "engine/sdl/backend.h"
#include "engine/time.h"

namespace engine {

class App {
public:
    static constexpr int kHeadlessRate = 30;  // frames per second of the fixed step
    static constexpr int kWindowRate = 60;    // the window's rate while the game sets none

    // Resets the clock, the input and the application settings for a fresh run.
    explicit App(std::unique_ptr<Backend> backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads a scene by build index and runs its start-up (before frame 0). False if unknown.
    bool Start(int buildIndex);
    void Frame();
    // The clock of one frame without the frame, for play nobody watches: scene time moves as
    // Frame would move it (fixed steps are dropped), and nothing is updated, animated or drawn.
    void SkipFrame();
    // That many frames' clocks at once; with a fixed step without going through them one by one.
    void SkipFrames(int frames);
    // Frames until the application quits (window closed, Application::Quit), then Shutdown.
    int Run();
    // Tells the scene that the application ends (OnApplicationQuit), once.
    void Shutdown();
    // Draws the active scene as it stands and writes it to a PNG file.
    bool Screenshot(const std::string& file, std::string& error);
    Backend& backend() { return *backend_; }
    // The host calls Frame at its own pace (the browser's animation frames): no sleeping then.
    void PaceByHost() { hostPaced_ = true; }
    // The time until now is not owed to the scene, as while the window is unfocused: the host
    // calls this when it comes back after pausing the frames (a hidden page).
    void Resume() { last_ = backend_->Now(); }

private:
    std::unique_ptr<Backend> backend_;
    FrameLimiter limiter_;
    double last_ = 0;  // the backend's clock at the start of the last frame
    bool shutDown_ = false;
    bool hostPaced_ = false;
};

}  // namespace engine
