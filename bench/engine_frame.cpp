// One offscreen frame (software renderer, 1080 x 1920) of 1,000 sprites and 100 texts: drawn
// whole, and the same scene again with nothing changed (which draws nothing).

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"

namespace {

// 1,000 small sprites in a grid over a world layer, 100 labels on the canvas.
void Fill(engine::Scene& scene) {
    const char* sprites[] = {"engine_demo/tile", "engine_demo/star", "engine_demo/gear", "engine_demo/alert"};
    scene.camera().orthographicSize = 10;
    for (int i = 0; i < 1000; ++i) {
        engine::Node& n = scene.world().CreateChild(fmt::format("s{}", i));
        n.anchoredPosition = {static_cast<float>(i % 25) * 0.45f - 5.4f, static_cast<float>(i / 25) * 0.5f - 9.8f};
        n.sizeDelta = {0.8f, 0.5f};
        n.image.emplace();
        n.image->SetSprite(engine::Assets::GetSprite(sprites[i % 4]));
    }
    for (int i = 0; i < 100; ++i) {
        engine::Node& n = scene.canvas().CreateChild(fmt::format("t{}", i));
        n.anchoredPosition = {static_cast<float>(i % 4) * 260.f - 390.f, static_cast<float>(i / 4) * 72.f - 880.f};
        n.sizeDelta = {250, 60};
        n.text.emplace();
        n.text->text = fmt::format("<b>Label</b> {} <color=#ffcc44>{}</color>", i, i * 37);
        n.text->fontSize = 30;
    }
}

void OffscreenFrames(benchmark::State& state, bool whole) {
    engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
    engine::Screen::SetSize(1080, 1920);
    std::string error;
    auto target = engine::OffscreenTarget::Create(1080, 1920, error);
    if (!target) {
        state.SkipWithError(error.c_str());
        return;
    }
    target->renderer().redrawWhole = whole;
    engine::Scene scene;
    Fill(scene);
    target->Draw(scene);  // first frame rasterises; the measured ones draw from the caches
    target->Draw(scene);
    for (auto _ : state) {
        target->Draw(scene);
        benchmark::DoNotOptimize(target->PixelAt(540, 960));
    }
    state.counters["draws"] = target->renderer().stats().draws;
    state.counters["drawn"] = target->renderer().stats().drawn;
}

void BM_OffscreenFrame(benchmark::State& state) { OffscreenFrames(state, true); }
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrameUnchanged(benchmark::State& state) { OffscreenFrames(state, false); }
BENCHMARK(BM_OffscreenFrameUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace
