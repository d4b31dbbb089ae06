// Behaviours, timed removal, scene switching and background loading, quitting.

#include <gtest/gtest.h>

#include "engine_fixture.h"

using engine::Node;

namespace {

// Points at the running test's list and is null outside a SceneTest. Recorder and Lifecycle write
// through it unchecked, so they may only run between SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;  // what the behaviours of a test did, in order

// Logs its callbacks under its own name, so that one list shows the order across several objects.
// Fixed steps are only counted, which keeps them out of the order checks.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string name) : name_(std::move(name)) {}
    void Start() override { g_calls->push_back(name_ + ".Start"); }
    void Update() override { g_calls->push_back(name_ + ".Update"); }
    void FixedUpdate() override { ++fixed; }
    void OnApplicationQuit() override { g_calls->push_back(name_ + ".Quit"); }
    int fixed = 0;

private:
    std::string name_;
};

// Adds b, hidden and a in that order, across the canvas and the world, so the logs tell the order
// of adding from order by name.
class Lifecycle : public engine::Scene {
public:
    void Build() override {
        b = &AddBehaviour<Recorder>(canvas(), "b");
        hidden = &AddBehaviour<Recorder>(canvas().CreateChild("Hidden"), "hidden");
        // Switched off after the behaviour is added: it belongs to the scene but must not start or
        // update yet.
        canvas().Find("Hidden")->SetActive(false);
        AddBehaviour<Recorder>(world(), "a");
    }
    void Start() override { g_calls->push_back("scene.Start"); }
    void Update() override { g_calls->push_back("scene.Update"); }
    void OnApplicationQuit() override { g_calls->push_back("scene.Quit"); }
    Recorder* b = nullptr;
    Recorder* hidden = nullptr;
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
    }
    // The list is let go last, since a behaviour called while the base class cleans up would still
    // write to it.
    void TearDown() override {
        EngineTest::TearDown();
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(SceneTest, StartOnceThenUpdateInTheOrderAdded) {
    Lifecycle& s = Run<Lifecycle>();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene.Start", "b.Start", "a.Start"}));  // before frame 0
    calls.clear();
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene.Update", "b.Update", "a.Update", "scene.Update", "b.Update",
                                               "a.Update"}));
    calls.clear();
    s.canvas().Find("Hidden")->SetActive(true);  // starts the first frame it is shown
    Frames(1);
    // The late Start comes ahead of the scene's Update, and hidden then updates in its place
    // between b and a.
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.Start", "scene.Update", "b.Update", "hidden.Update", "a.Update"}));
}

TEST_F(SceneTest, ShutdownTellsTheSceneOnce) {
    Run<Lifecycle>();
    calls.clear();
    app_->Shutdown();
    app_->Shutdown();
    // The hidden behaviour is told too, although it never started; the second Shutdown adds
    // nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"scene.Quit", "b.Quit", "hidden.Quit", "a.Quit"}));
}

class Quitter : public engine::Scene {
public:
    void Update() override {
        // Asks to quit during the fifth Update; the test expects that frame to be the last.
        if (++frames == 5) engine::Application::Quit();
    }
    void OnApplicationQuit() override { told = true; }
    int frames = 0;
    bool told = false;
};

TEST_F(SceneTest, QuitEndsTheRunAfterTheFrameAndTellsTheScene) {
    Quitter& s = Run<Quitter>();
    EXPECT_EQ(app_->Run(), 0);
    EXPECT_EQ(s.frames, 5);
    EXPECT_TRUE(s.told);
}

// A backend whose window the user closes after three frames.
class ClosingWindow : public engine::HeadlessBackend {
public:
    ClosingWindow() : HeadlessBackend(100, 100) {}
    void PollEvents() override { ++polls_; }
    // True from the third poll on, and the frame of that poll still runs.
    bool CloseRequested() const override { return polls_ >= 3; }

private:
    int polls_ = 0;
};

TEST_F(SceneTest, ClosingTheWindowAsksTheSceneFirst) {
    engine::SceneManager::Register(0, [] { return std::make_unique<Quitter>(); });
    engine::App app(std::make_unique<ClosingWindow>());
    ASSERT_TRUE(app.Start(0));
    // The cast relies on scene 0 being the Quitter registered above.
    auto& s = static_cast<Quitter&>(*engine::SceneManager::ActiveScene());
    app.Run();
    // Fewer than the five frames after which Quitter would stop by itself, so the window ended the
    // run.
    EXPECT_EQ(s.frames, 3);
    EXPECT_TRUE(s.told);
}

class Timed : public engine::Scene {
public:
    void Build() override {
        Node& fx = canvas().CreateChild("Effect");
        // The behaviour sits on a child of the node to be removed, so the test shows that removal
        // reaches the whole subtree.
        AddBehaviour<Recorder>(fx.CreateChild("Inner"), "inner");
        Destroy(fx, 0.5f);
        Destroy(canvas().CreateChild("Now"));
    }
};

TEST_F(SceneTest, DestroyRemovesTheNodeWithItsBehavioursWhenDue) {
    Timed& s = Run<Timed>();
    Frames(1);
    EXPECT_EQ(s.canvas().Find("Now"), nullptr);  // gone at the end of frame 0
    Frames(14);                                  // frames 1 to 14: up to 14/30 s
    ASSERT_NE(s.canvas().Find("Effect"), nullptr);
    Frames(1);  // frame 15 is at 0.5 s
    EXPECT_EQ(s.canvas().Find("Effect"), nullptr);
    // Drops the earlier entries. Timed logs nothing itself, so a new entry could only come from
    // inner.
    calls.clear();
    Frames(1);
    EXPECT_TRUE(calls.empty());  // its behaviour went with it
}

TEST_F(SceneTest, FixedUpdateRunsAtTheFixedStep) {
    Lifecycle& s = Run<Lifecycle>();
    Frames(31);  // frames 0 to 30: one second
    // 31 frames span 30 intervals because frame 0 is at time zero. 50 steps in that second means
    // 0.02 s each, more than one a frame on average.
    EXPECT_EQ(s.b->fixed, 50);
    EXPECT_EQ(s.hidden->fixed, 0);  // not while its node is hidden
}

// Globals outlive a test, so each test that uses Counted sets them to zero first.
int g_built = 0, g_destroyed = 0;

class Counted : public engine::Scene {
public:
    Counted() { ++g_built; }
    ~Counted() override { ++g_destroyed; }
    // Two sprites, which with the building of the scene make three pieces of loading work.
    std::vector<std::string> Preload() const override { return {"engine_demo/tile", "engine_demo/star"}; }
};

TEST_F(SceneTest, LoadSceneSwitchesAtTheNextFrame) {
    g_built = g_destroyed = 0;
    engine::SceneManager::Register(1, [] { return std::make_unique<Counted>(); });
    Run<Lifecycle>();
    Frames(10);
    engine::SceneManager::LoadScene(1);
    // LoadScene only notes the request; the running scene stays active until the next frame.
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 0);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
    EXPECT_EQ(g_built, 1);
    EXPECT_EQ(engine::Time::timeSinceLevelLoad(), 0);  // scene time restarts
    engine::SceneManager::LoadScene(7);                 // no such scene: logged, nothing happens
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
    g_built = g_destroyed = 0;
    engine::SceneManager::Register(1, [] { return std::make_unique<Counted>(); });
    Run<Lifecycle>();
    auto op = engine::SceneManager::LoadSceneAsync(1);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        progress.push_back(op->progress);
    }
    // Built in the first frame, then one sprite a frame, then held.
    const float want[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f};
    // Three pieces of work share the 0.9, so each adds 0.3; the last 0.1 comes with activation.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(progress[i], want[i], 1e-6) << "frame " << i;
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 0);  // the old scene still runs
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveIndex(), 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1);
    // Still one: the scene built in the background is the one activated, not a second copy.
    EXPECT_EQ(g_built, 1);
}

}  // namespace
