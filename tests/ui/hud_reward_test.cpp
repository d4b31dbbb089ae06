// The reward button on the HUD, with the colony scene's own advertising controller on the local
// advertising service.

#include "persist/labels.h"
#include "services/ad_manager.h"
#include "ui/hud_fixture.h"

namespace {

class HudRewardTest : public HudTest {
protected:
    AdManager& Begin() {
        Start();
        TheColony().xpQueue = 0.0f;  // only the test's own experience pours
        return colony->ads();
    }
    // Experience poured from this value on, some frames long.
    void PourFrom(float value) {
        Data().Xp.Value = value;
        TheColony().AddXp(Enums::ExperienceType::TRADE, 1.0f);
        for (int i = 0; i < 100 && TheColony().xpQueue > 0.0f; ++i) Frames(1);
        ASSERT_EQ(TheColony().xpQueue, 0.0f);
        ASSERT_EQ(Data().Xp.Level, 1);
    }
    std::string Message() { return MenuScriptMessageBox::ToUtf8(Hud().messageBox->msg); }
};

TEST_F(HudRewardTest, ButtonAppearsOnlyNearTheNextLevelAndPaysWhenPressed) {
    AdManager& ads = Begin();
    EXPECT_FALSE(Shown("btnReward"));
    const float limit = Data().Xp.UpperLimit();

    PourFrom(0.5f * limit);  // far from the level: no request
    EXPECT_FALSE(ads.rewardedInitiated);
    EXPECT_FALSE(ads.IsAdRequested);
    EXPECT_FALSE(Shown("btnReward"));

    PourFrom(0.9f * limit + 1.0f);
    EXPECT_TRUE(Shown("btnReward"));
    const float before = Data().credit;
    TapNode("btnReward");
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_EQ(Data().credit, before + static_cast<float>(LocalAdService::kRewardAmount));
    EXPECT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(Message(), Labels::Get("MSG_CREDITS_EARNED", "500"));
    EXPECT_NE(Message().find("500"), std::string::npos);
}

// The scene's service always pays 500, so the reward of another amount comes in as the service
// would report it.
TEST_F(HudRewardTest, FractionalRewardIsAddedExactlyAndShownRounded) {
    AdManager& ads = Begin();
    Data().credit = 1000.0f;
    ads.HandleUserEarnedReward(12.6);
    EXPECT_EQ(Data().credit, 1000.0f + 12.6f);
    EXPECT_EQ(Message(), Labels::Get("MSG_CREDITS_EARNED", "13"));
}

// The scene's service never fails to show, so the failure comes in as the service would report it.
TEST_F(HudRewardTest, VideoThatFailsToShowPaysNothingAndKeepsTheButtonHidden) {
    AdManager& ads = Begin();
    const float credit = Data().credit;
    PourFrom(0.95f * Data().Xp.UpperLimit());
    ASSERT_TRUE(Shown("btnReward"));
    ads.HandleRewardedAdFailedToShow();
    TapNode("btnReward");
    EXPECT_EQ(Data().credit, credit);
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_FALSE(Shown("MessageBox"));
    EXPECT_FALSE(ads.rewardedInitiated);
    EXPECT_FALSE(ads.HasRewarded());
    PourFrom(0.95f * Data().Xp.UpperLimit());  // a later drain asks again
    EXPECT_TRUE(ads.HasRewarded());
    EXPECT_TRUE(Shown("btnReward"));
}

TEST_F(HudRewardTest, ClosingTheRevealBannerShowsAnInterstitialOnlyAfterTheDelay) {
    AdManager& ads = Begin();
    float now = 100.0f;
    ads.playTime = [&now] { return now; };
    ads.RequestInterstitial();
    Hud().ShowRevealAnim("Level 2");
    Frames(15);  // the banner fades in
    TapNode("animReveal/btnAnimRevealClose");
    EXPECT_FALSE(Shown("animReveal"));
    EXPECT_EQ(ads.interstitialTimestamp, 100.0f);

    now = 400.0f;
    ads.RequestInterstitial();
    Hud().HideRevealAnimation();
    EXPECT_EQ(ads.interstitialTimestamp, 100.0f);
    EXPECT_TRUE(ads.IsAdRequested);  // still waiting for its turn
}

TEST_F(HudRewardTest, WithoutALoadedVideoTheButtonDoesNothing) {
    AdManager& ads = Begin();
    ASSERT_FALSE(ads.HasRewarded());
    Hud().ShowRewardBtn();
    const float credit = Data().credit;
    TapNode("btnReward");
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_EQ(Data().credit, credit);
}

}  // namespace
