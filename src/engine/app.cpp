/*
 * Runs the engine frame by frame on a backend that supplies the clock, events, size and drawing.
 * The constructor resets the shared time, input and application state, Start loads the first
 * scene, and Run repeats Frame until a quit is requested, then shuts down. Elapsed time is
 * measured from last_, so code that spends time outside a frame has to refresh it.
 */
#include "engine/app.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

// last_ reads the clock through backend_, as the parameter is already moved from; this needs
// backend_ declared before last_.
App::App(std::unique_ptr<Backend> backend) : backend_(std::move(backend)), last_(backend_->Now()) {
    Time::Reset();
    if (backend_->RealTime()) {
        Time::UseRealTime();
    } else {
        Time::UseFixedStep(kHeadlessRate);
    }
    Input::Reset();
    Application::Reset();
    Screen::SetSize(backend_->Width(), backend_->Height());
}

App::~App() = default;

bool App::Start(int buildIndex) {
    Screen::SetSize(backend_->Width(), backend_->Height());
    const bool ok = SceneManager::LoadNow(buildIndex);
    // Read again after loading, so the load time is not counted in the first frame.
    last_ = backend_->Now();
    return ok;
}

void App::Frame() {
    backend_->PollEvents();
    if (backend_->CloseRequested()) Application::Quit();
    Screen::SetSize(backend_->Width(), backend_->Height());
    SceneManager::BeginFrame();

    const double now = backend_->Now();
    Time::BeginFrame(now - last_);
    last_ = now;
    Input::BeginFrame();
    if (Scene* scene = SceneManager::ActiveScene()) scene->RunFrame();
    SceneManager::StepLoads();
    // Asked for again because StepLoads may have changed the active scene.
    if (Scene* scene = SceneManager::ActiveScene()) backend_->Present(*scene);

    if (backend_->RealTime() && !hostPaced_) {
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kWindowRate;
        const double sleep = limiter_.SleepAfterFrame(backend_->Now(), rate);
        if (sleep > 0) backend_->Sleep(sleep);
    }
}

// Advances time alone: no events, input, scene update or drawing.
void App::SkipFrame() {
    if (Time::FixedStep()) {
        // The fixed step never looks at the clock: reading it would only cost.
        Time::BeginFrame(0);
    } else {
        const double now = backend_->Now();
        Time::BeginFrame(now - last_);
        last_ = now;
    }
    Time::TakeFixedSteps();
}

void App::SkipFrames(int frames) {
    if (!Time::FixedStep()) {
        for (int n = 0; n < frames; ++n) SkipFrame();
        return;
    }
    Time::SkipFixedFrames(frames);
}

int App::Run() {
    while (!Application::QuitRequested()) {
        if (backend_->RealTime() && !backend_->Focused() && !Application::runInBackground()) {
            // Paused while another window has the focus; only watch for focus and closing.
            backend_->PollEvents();
            if (backend_->CloseRequested()) Application::Quit();
            backend_->Sleep(0.05);
            // Keeps the paused time out of the next frame's elapsed time.
            last_ = backend_->Now();
            continue;
        }
        Frame();
    }
    Shutdown();
    return 0;
}

void App::Shutdown() {
    if (shutDown_) return;
    // Set before notifying, so a repeated call cannot notify the scene twice.
    shutDown_ = true;
    if (Scene* scene = SceneManager::ActiveScene()) scene->NotifyQuit();
}

bool App::Screenshot(const std::string& file, std::string& error) {
    Scene* scene = SceneManager::ActiveScene();
    if (!scene) {
        error = "no scene to draw";
        return false;
    }
    return backend_->SavePng(*scene, file, error);
}

}  // namespace engine
