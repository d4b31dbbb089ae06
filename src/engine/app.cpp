#include "engine/app.h"

#include <thread>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace engine {

namespace {
double Seconds(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
}  // namespace

App::App(std::unique_ptr<Backend> backend) : backend_(std::move(backend)), last_(std::chrono::steady_clock::now()) {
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
    last_ = std::chrono::steady_clock::now();
    return ok;
}

void App::Frame() {
    backend_->PollEvents();
    if (backend_->CloseRequested()) Application::Quit();
    Screen::SetSize(backend_->Width(), backend_->Height());
    SceneManager::BeginFrame();

    const auto now = std::chrono::steady_clock::now();
    Time::BeginFrame(std::chrono::duration<double>(now - last_).count());
    last_ = now;
    Input::BeginFrame();
    if (Scene* scene = SceneManager::ActiveScene()) scene->RunFrame();
    SceneManager::StepLoads();
    if (Scene* scene = SceneManager::ActiveScene()) backend_->Present(*scene);

    if (backend_->RealTime() && !hostPaced_) {
        const int rate = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : kWindowRate;
        const double sleep = limiter_.SleepAfterFrame(Seconds(std::chrono::steady_clock::now()), rate);
        if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    }
}

int App::Run() {
    while (!Application::QuitRequested()) {
        if (backend_->RealTime() && !backend_->Focused() && !Application::runInBackground()) {
            // Paused while another window has the focus; only watch for focus and closing.
            backend_->PollEvents();
            if (backend_->CloseRequested()) Application::Quit();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last_ = std::chrono::steady_clock::now();
            continue;
        }
        Frame();
    }
    Shutdown();
    return 0;
}

void App::Shutdown() {
    if (shutDown_) return;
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
