// The colony scene's own advertising controller, wired to its HUD.

#include "services/ad_manager.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/hud_manager.h"

namespace {

using ColonyAds = ColonySceneTest;

// The request goes through the colony's services rather than the ads reference, so the test covers
// the whole path from that port to the scene's controller and on to the HUD's button.
TEST_F(ColonyAds, SceneInstallsItsControllerAndTheRewardReachesTheHud) {
    Start();
    Frames(3);
    AdManager& ads = colony->ads();
    EXPECT_EQ(&TheColony().services.Ads(), &ads) << "the colony's advertising is its scene's controller";
    engine::Node* button = colony->Find("btnReward");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy());

    TheColony().services.Ads().RequestRewarded();  // the local video loads at once
    EXPECT_TRUE(button->activeInHierarchy());
    // Read after the video has loaded, so the difference is what the click alone paid.
    const float credit = Data().credit;
    colony->hud().RewardBtnClicked();
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(Data().credit, credit + static_cast<float>(LocalAdService::kRewardAmount));
    EXPECT_TRUE(colony->hud().IsMessageBoxActive());
}

}  // namespace
