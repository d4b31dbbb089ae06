// Play nobody watches (--seconds) runs only the clock and the rules of each frame: the colony it
// leaves, its autosaves and its closing save are exactly those of the same play through the
// frames, experience pours between the steps included.

#include <gtest/gtest.h>

#include "app/scenes.h"

#include <fstream>
#include <sstream>

#include "game/headless_play.h"
#include "game/save_json.h"
#include "sim/actions.h"
#include "ui/colony_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Played {
    std::string json;     // the colony at the end, as the save file writes it
    std::string save;     // save0.dat after the closing save
    std::string autosaves;  // save1.bak and save2.bak: the last two before it
    std::string summary;  // the --seconds closing line
    std::string hud;      // the HUD's figures at the end
    int level = 0;
    long clockReads = 0;  // the backend's clock, read while the steps ran
};

// The headless backend, counting how often its clock is read.
class CountingBackend : public engine::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    double Now() const override {
        ++reads;
        return HeadlessBackend::Now();
    }
    mutable long reads = 0;
};

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Case {
    const char* name;
    bool fullColony;  // tests/data/full_colony's save, else a new colony
    long long steps;
    int speed = 1;
    // A building begun before the play, whose completion and objective pour mid-play.
    const char* construct = nullptr;
    int slot = 0;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UnseenPlay : public ColonySceneTest, public ::testing::WithParamInterface<Case> {
protected:
    // One run of the game in a data folder of its own: the colony scene as --seconds starts it,
    // experience queued that pours through every frame of the play (the autosaves catch a pour out of
    // its place), the steps, the closing save.
    Played Play(bool unseen) {
        app_.reset();
        ResetAll();
        Clean();
        const Case& c = GetParam();
        const fs::path folder = dir / (unseen ? "unseen" : "frames");
        fs::create_directories(folder);
        if (c.fullColony) fs::copy_file(REGOLITH_TEST_DATA "/full_colony/save0.dat", folder / "save0.dat");
        Helper::SetDataDir(folder);

        Played played;
        {
            GameSession run;
            run.seed = 11;
            run.resetGame = !c.fullColony;
            run.withMapViews = false;
            RegisterScenes(run);  // as the game registers them
            auto backend = std::make_unique<CountingBackend>(1080, 1920);
            CountingBackend* clock = backend.get();
            app_ = std::make_unique<engine::App>(std::move(backend));
            EXPECT_TRUE(app_->Start(ColonyScene::BuildIndex));
            ColonyScene* scene = ColonyScene::Active();
            EXPECT_TRUE(scene && scene->StartedUp());
            if (!scene) return played;
            scene->colony().AddXp(Enums::ExperienceType::OBJECTIVES, 2000.0f);
            if (c.construct) {
                EXPECT_TRUE(Actions::Construct(scene->colony(), c.construct, c.slot).done);
            }
            scene->view().SetSpeed(c.speed);
            const long readsBefore = clock->reads;
            if (unseen) {
                ColonyScene::RunStepsUnseen(*app_, c.steps);
            } else {
                ColonyScene::RunSteps(*app_, c.steps);
            }
            played.clockReads = clock->reads - readsBefore;
            app_->Shutdown();
            const SaveData& data = scene->colony().data;
            played.json = SaveJson::Encode(data);
            played.summary = HeadlessPlay::Summary(data);
            played.level = data.Xp.Level;
            for (const char* name : {"txtLevel", "txtCredit", "txtCPU", "txtHappiness", "txtWorkers", "txtElectricity",
                                     "txtElectricityProd", "txtTools", "txtWater", "txtHealth", "txtSpaceshipTimer0",
                                     "txtTest"}) {
                const engine::Node* node = scene->Find(name);
                played.hud += std::string(name) + "=" + (node && node->text ? node->text->text : "<none>") + "\n";
            }
            app_.reset();
            engine::SceneManager::Reset();
        }
        played.save = FileText(folder / "save0.dat");
        played.autosaves = FileText(folder / "save1.bak") + FileText(folder / "save2.bak");
        return played;
    }
};

TEST_P(UnseenPlay, LeavesTheColonyTheFramesLeave) {
    const Played frames = Play(false);
    const Played unseen = Play(true);
    ASSERT_FALSE(frames.save.empty());
    EXPECT_GT(frames.level, 1);
    EXPECT_EQ(unseen.json, frames.json);
    EXPECT_EQ(unseen.save, frames.save) << "the closing save";
    EXPECT_EQ(unseen.autosaves, frames.autosaves);
    EXPECT_EQ(unseen.summary, frames.summary);
    EXPECT_EQ(unseen.hud, frames.hud);
}

// With the fixed step no frame depends on the real clock, so play nobody watches never reads it.
TEST_P(UnseenPlay, ReadsNoClock) {
    const Played unseen = Play(true);
    ASSERT_FALSE(unseen.save.empty());
    EXPECT_EQ(unseen.clockReads, 0);
}

INSTANTIATE_TEST_SUITE_P(Colonies, UnseenPlay,
                         ::testing::Values(Case{"NewColony", false, 1500}, Case{"FullColony", true, 1500},
                                           Case{"Building", false, 900, 1, "SOLARARRAY", 231},
                                           Case{"FourTimes", false, 900, 4, "SOLARARRAY", 231}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
