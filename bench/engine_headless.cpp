// Frames of the headless backend: the same tree, input and behaviours, no pixels.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/app.h"
#include "engine/assets.h"
#include "engine/input.h"
#include "engine/scene.h"

namespace {

// A behaviour that does a little work every frame, as a screen controller would.
class Ticker : public engine::Behaviour {
public:
    void Update() override {
        if (node().text) node().text->text = fmt::format("{}", ++ticks_);
    }

private:
    int ticks_ = 0;
};

// 1,000 sprites (some animated), 100 labels with a behaviour each, 100 buttons.
class BenchScene : public engine::Scene {
public:
    void Build() override {
        for (int i = 0; i < 1000; ++i) {
            engine::Node& n = world().CreateChild(fmt::format("s{}", i));
            n.anchoredPosition = {static_cast<float>(i % 25) * 0.45f - 5.4f, static_cast<float>(i / 25) * 0.5f - 9.8f};
            n.sizeDelta = {0.8f, 0.5f};
            n.image.emplace();
            n.image->flat = true;
            if (i % 10 == 0) {
                n.animator.emplace();
                engine::AnimBinding flash;
                flash.param = "Flash";
                n.animator->bindings.push_back(flash);
                n.animator->SetInteger("Flash", 1);
            }
        }
        for (int i = 0; i < 100; ++i) {
            engine::Node& n = canvas().CreateChild(fmt::format("t{}", i));
            n.anchoredPosition = {static_cast<float>(i % 4) * 260.f - 390.f, static_cast<float>(i / 4) * 72.f - 880.f};
            n.sizeDelta = {250, 60};
            n.text.emplace();
            n.button.emplace();
            n.button->AddListener([this] { ++clicks; });
            AddBehaviour<Ticker>(n);
        }
    }
    int clicks = 0;
};

void BM_HeadlessFrame(benchmark::State& state) {
    engine::SceneManager::Reset();
    engine::SceneManager::Register(0, [] { return std::make_unique<BenchScene>(); });
    engine::App app(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    app.Start(0);
    int frame = 0;
    for (auto _ : state) {
        // A tap every 30 frames keeps the input path busy.
        if (frame % 30 == 0) engine::Input::QueueDown(1, {540, 960});
        if (frame % 30 == 1) engine::Input::QueueUp(1, {540, 960});
        app.Frame();
        ++frame;
    }
    app.Shutdown();
    engine::SceneManager::Reset();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
