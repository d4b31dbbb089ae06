// The colony scene's own advertising controller, wired to its HUD.

#include "services/ad_manager.h"
#include "sim/save_data.h"
#include "ui/colony_fixture.h"
#include "ui/hud_manager.h"

namespace {

using ColonyAds = ColonySceneTest;

TEST_F(ColonyAds, SceneInstallsItsControllerAndTheRewardReachesTheHud) {
    ServicePorts::Reset();
    Start();
    Frames(3);
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(&ServicePorts::Ads(), ads);
    engine::Node* button = colony->Find("btnReward");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy());

    ServicePorts::Ads().RequestRewarded();  // the local video loads at once
    EXPECT_TRUE(button->activeInHierarchy());
    const float credit = SaveData::Instance().credit;
    HudManager::Instance()->RewardBtnClicked();
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_EQ(SaveData::Instance().credit, credit + static_cast<float>(LocalAdService::kRewardAmount));
    EXPECT_TRUE(HudManager::Instance()->IsMessageBoxActive());

    app_.reset();
    engine::SceneManager::Reset();  // the scene goes, and its controller with it
    EXPECT_EQ(AdManager::Instance(), nullptr);
    ServicePorts::Ads().RequestRewarded();  // the do-nothing default: no crash
    ServicePorts::Reset();
}

}  // namespace
