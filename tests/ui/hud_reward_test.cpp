// The reward button on the HUD, with the local advertising service or one whose video fails.

#include <memory>

#include "persist/labels.h"
#include "progress/experience.h"
#include "services/ad_manager.h"
#include "ui/hud_fixture.h"

namespace {

// Loads at once, but its rewarded video never manages to show.
struct FailingShowAds : AdService {
    struct Rewarded : RewardedAd {
        RewardedCallbacks cb;
        void Load() override { cb.loaded(); }
        bool IsLoaded() const override { return true; }
        void Show() override { cb.failedToShow(); }
    };
    int created = 0;
    void Initialize(std::function<void()> done) override { done(); }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&, InterstitialCallbacks) override {
        return nullptr;
    }
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string&, RewardedCallbacks cb) override {
        ++created;
        auto ad = std::make_unique<Rewarded>();
        ad->cb = std::move(cb);
        return ad;
    }
};

class HudRewardTest : public HudTest {
protected:
    void TearDown() override {
        ads.reset();
        HudTest::TearDown();
    }
    // The scene's wiring, as the colony scene does it.
    void Install(std::unique_ptr<AdService> service) {
        Experience::Reset();  // only the test's own experience pours
        ads = std::make_unique<AdManager>(std::move(service));
        ads->onRewardedLoaded = [this] { scene_->hud->ShowRewardBtn(); };
        ads->onRewardEarned = [this](float v) { scene_->hud->RewardEarned(v); };
    }
    // Experience poured from this value on, some frames long.
    void PourFrom(float value) {
        SaveData::Instance().Xp.Value = value;
        Experience::AddXp(Enums::ExperienceType::TRADE, 1.0f);
        for (int i = 0; i < 100 && Experience::Queued() > 0.0f; ++i) Frames(1);
        ASSERT_EQ(Experience::Queued(), 0.0f);
        ASSERT_EQ(SaveData::Instance().Xp.Level, 1);
    }
    std::string Message() const { return MenuScriptMessageBox::ToUtf8(scene_->hud->messageBox->msg); }

    std::unique_ptr<AdManager> ads;
};

TEST_F(HudRewardTest, ButtonAppearsOnlyNearTheNextLevelAndPaysWhenPressed) {
    Start();
    Install(std::make_unique<LocalAdService>());
    EXPECT_FALSE(Shown("btnReward"));
    const float limit = SaveData::Instance().Xp.UpperLimit();

    PourFrom(0.5f * limit);  // far from the level: no request
    EXPECT_FALSE(ads->rewardedInitiated);
    EXPECT_FALSE(ads->IsAdRequested);
    EXPECT_FALSE(Shown("btnReward"));

    PourFrom(0.9f * limit + 1.0f);
    EXPECT_TRUE(Shown("btnReward"));
    const float before = SaveData::Instance().credit;
    TapNode("btnReward");
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_EQ(SaveData::Instance().credit, before + static_cast<float>(LocalAdService::kRewardAmount));
    EXPECT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(Message(), Labels::Get("MSG_CREDITS_EARNED", "500"));
    EXPECT_NE(Message().find("500"), std::string::npos);
}

TEST_F(HudRewardTest, FractionalRewardIsAddedExactlyAndShownRounded) {
    Start();
    Install(std::make_unique<LocalAdService>(12.6));
    SaveData::Instance().credit = 1000.0f;
    PourFrom(0.95f * SaveData::Instance().Xp.UpperLimit());
    TapNode("btnReward");
    EXPECT_EQ(SaveData::Instance().credit, 1000.0f + 12.6f);
    EXPECT_EQ(Message(), Labels::Get("MSG_CREDITS_EARNED", "13"));
}

TEST_F(HudRewardTest, VideoThatFailsToShowPaysNothingAndKeepsTheButtonHidden) {
    Start();
    auto service = std::make_unique<FailingShowAds>();
    FailingShowAds* failing = service.get();
    Install(std::move(service));
    const float credit = SaveData::Instance().credit;
    PourFrom(0.95f * SaveData::Instance().Xp.UpperLimit());
    ASSERT_TRUE(Shown("btnReward"));
    TapNode("btnReward");
    EXPECT_EQ(SaveData::Instance().credit, credit);
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_FALSE(Shown("MessageBox"));
    EXPECT_FALSE(ads->rewardedInitiated);
    EXPECT_EQ(failing->created, 1);
    PourFrom(0.95f * SaveData::Instance().Xp.UpperLimit());  // a later drain asks again
    EXPECT_EQ(failing->created, 2);
    EXPECT_TRUE(Shown("btnReward"));
}

TEST_F(HudRewardTest, ClosingTheRevealBannerShowsAnInterstitialOnlyAfterTheDelay) {
    Start();
    Install(std::make_unique<LocalAdService>());
    float now = 100.0f;
    ads->playTime = [&now] { return now; };
    ads->RequestInterstitial();
    scene_->hud->ShowRevealAnim("Level 2");
    Frames(15);  // the banner fades in
    TapNode("animReveal/btnAnimRevealClose");
    EXPECT_FALSE(Shown("animReveal"));
    EXPECT_EQ(ads->interstitialTimestamp, 100.0f);

    now = 400.0f;
    ads->RequestInterstitial();
    scene_->hud->HideRevealAnimation();
    EXPECT_EQ(ads->interstitialTimestamp, 100.0f);
    EXPECT_TRUE(ads->IsAdRequested);  // still waiting for its turn
}

TEST_F(HudRewardTest, WithoutAnAdvertisingControllerTheButtonDoesNothing) {
    Start();
    scene_->hud->ShowRewardBtn();
    const float credit = SaveData::Instance().credit;
    TapNode("btnReward");
    EXPECT_FALSE(Shown("btnReward"));
    EXPECT_EQ(SaveData::Instance().credit, credit);
}

}  // namespace
