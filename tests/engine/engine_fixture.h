#pragma once
// A clean engine for each test: every static holder reset, the assets of the source tree, and a
// headless app running a scene made by the test.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/app.h"
#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/script.h"
#include "engine/time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        app_.reset();
        ResetAll();
        engine::Log::SetSink(nullptr);
    }

    static void ResetAll() {
        engine::SceneManager::Reset();
        engine::Time::Reset();
        engine::Time::UseFixedStep(30);
        engine::Input::Reset();
        engine::Application::Reset();
        engine::Screen::Reset();
        engine::ScriptCommands::Reset();
        engine::Audio::Reset();
        engine::Assets::Reset();
        engine::Animator::reducedMotion = false;
        engine::Assets::SetRoot(REGOLITH_SOURCE_ASSETS);
    }

    // Starts a headless app on a scene of type S (build index 0) and returns the scene.
    template <class S>
    S& Run(int width = 1080, int height = 1920) {
        engine::SceneManager::Register(0, [] { return std::make_unique<S>(); });
        app_ = std::make_unique<engine::App>(std::make_unique<engine::HeadlessBackend>(width, height));
        EXPECT_TRUE(app_->Start(0));
        return static_cast<S&>(*engine::SceneManager::ActiveScene());
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame();
    }

    // Screen points in Input's convention (origin bottom left).
    void Tap(engine::Vec2 p) {
        engine::Input::QueueDown(1, p);
        Frames(1);
        engine::Input::QueueUp(1, p);
        Frames(1);
    }

    // Log lines written while the test runs.
    std::vector<std::string>& CaptureLog() {
        engine::Log::SetSink([this](const std::string& line) { log_.push_back(line); });
        return log_;
    }

    std::unique_ptr<engine::App> app_;
    std::vector<std::string> log_;
};

// A flat, hit-testable rectangle under a parent.
inline engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
    engine::Node& n = parent.CreateChild(name);
    n.anchoredPosition = pos;
    n.sizeDelta = size;
    n.image.emplace();
    n.image->flat = true;
    return n;
}
