/*
 * Drives AdManager with a scripted service whose advertisements load, close or fail just when a
 * test fires the callbacks it was handed. The manager owns the advertisement objects, while the
 * test shares an AdState with each, so it can still look at one that the manager has destroyed.
 * Play time comes from a hook that reads a plain number, which lets the delay between
 * interstitials be tested without waiting. Further tests hand the manager to a colony, let the
 * colony scene bring its own, and run it on LocalAdService, where a rewarded video loads and pays
 * within the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "progress/experience.h"
#include "services/ad_manager.h"
#include "sim/colony.h"
#include "support/log_capture.h"
#include "ui/colony_fixture.h"

namespace {

// An advertising service driven by the test: loads and shows answer only when told to.
struct AdState {
    // One state type serves both kinds of advertisement: an interstitial fills icb and a rewarded
    // one fills rcb.
    InterstitialCallbacks icb;
    RewardedCallbacks rcb;
    // Set by the test, and read by the manager through IsLoaded. It has to be true before the
    // loaded callback is fired, or the two would contradict each other.
    bool loaded = false;
    bool loadAsked = false;
    int shows = 0;
    // Set by the advertisement's destructor, and readable afterwards because the fixture's list
    // shares this state.
    bool destroyed = false;
};

struct ScriptedAds : AdService {
    struct Interstitial : InterstitialAd {
        std::shared_ptr<AdState> s;
        // The destructor dereferences s, so whoever creates an advertisement must give it a state;
        // the Create methods below do so at once.
        ~Interstitial() override { s->destroyed = true; }
        void Load() override { s->loadAsked = true; }
        bool IsLoaded() const override { return s->loaded; }
        void Show() override { ++s->shows; }
    };
    struct Rewarded : RewardedAd {
        std::shared_ptr<AdState> s;
        ~Rewarded() override { s->destroyed = true; }
        void Load() override { s->loadAsked = true; }
        bool IsLoaded() const override { return s->loaded; }
        void Show() override { ++s->shows; }
    };

    // Both lists belong to the fixture and have no default here: SetUp must set the pointers
    // before the service goes to the manager, since the Create methods append through them.
    std::vector<std::shared_ptr<AdState>>* interstitials;
    std::vector<std::shared_ptr<AdState>>* rewarded;

    // Reports completion within the call, so the manager does not have to wait for its service.
    void Initialize(std::function<void()> done) override { done(); }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string&, InterstitialCallbacks cb) override {
        auto ad = std::make_unique<Interstitial>();
        ad->s = std::make_shared<AdState>();
        ad->s->icb = std::move(cb);
        // The list grows by one for each advertisement created, so its size counts the requests
        // that got through to the service.
        interstitials->push_back(ad->s);
        return ad;
    }
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string&, RewardedCallbacks cb) override {
        auto ad = std::make_unique<Rewarded>();
        ad->s = std::make_shared<AdState>();
        ad->s->rcb = std::move(cb);
        rewarded->push_back(ad->s);
        return ad;
    }
};

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto service = std::make_unique<ScriptedAds>();
        service->interstitials = &interstitials;
        service->rewarded = &rewarded;
        ads = std::make_unique<AdManager>(std::move(service));
        // Read when the manager asks, so a test moves play time simply by assigning now.
        ads->playTime = [this] { return now; };
        ads->onRewardedLoaded = [this] { ++buttonShown; };
        ads->onRewardEarned = [this](float amount) { earned.push_back(amount); };
    }
    // Requests an interstitial and lets it load.
    AdState& LoadedInterstitial() {
        ads->RequestInterstitial();
        // The last entry is a new advertisement just if none was pending; otherwise the request is
        // ignored and this is the earlier one. The reference stays valid when the list grows, as
        // the state lives on the heap.
        AdState& s = *interstitials.back();
        s.loaded = true;
        s.icb.loaded();
        return s;
    }
    // A banner closes at this play time; the shown interstitial closes at once.
    bool BannerClosedAt(float t) {
        now = t;
        AdState& s = LoadedInterstitial();
        // The show counter tells whether the manager went through to the advertisement or held it
        // back because of the delay.
        const int before = s.shows;
        ads->ShowInterstitial();
        const bool shown = s.shows > before;
        // Closing frees the manager to request again; one that was not shown stays loaded and has
        // nothing to close.
        if (shown) s.icb.closed();
        return shown;
    }

    // Declared before ads, so they are destroyed after the manager and the service that points at
    // them.
    std::vector<std::shared_ptr<AdState>> interstitials, rewarded;
    std::unique_ptr<AdManager> ads;
    float now = 0.0f;
    int buttonShown = 0;
    std::vector<float> earned;
};

// A colony near its next level asks its advertising for both advertisements.
void NearTheNextLevel(Colony& colony) {
    // 95 percent of the level's limit is near enough for the pour to ask for advertisements, and a
    // queue above 0 gives it experience to pour.
    colony.data.Xp.Value = 0.95f * colony.data.Xp.UpperLimit();
    colony.xpQueue = 1.0f;
}

TEST_F(AdManagerTest, OnlyAColonyHandedTheManagerAsksIt) {
    Colony colony{1};
    NearTheNextLevel(colony);
    Experience::PourFrame(colony);  // the do-nothing default
    EXPECT_TRUE(rewarded.empty());
    colony.services.SetAds(ads.get());
    // Filled again because the frame above has already poured from the queue.
    colony.xpQueue = 1.0f;
    Experience::PourFrame(colony);
    EXPECT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(interstitials.size(), 1u);
}

// The colony scene's own manager is its colony's advertising; the local video loads at once and
// shows the HUD's reward button.
using ColonySceneAdsTest = ColonySceneTest;

TEST_F(ColonySceneAdsTest, TheSceneHandsItsManagerToItsColony) {
    ColonyScene& scene = Start(false);
    // Addresses are compared, since an equal but separate manager would not drive this scene's
    // button.
    EXPECT_EQ(&scene.colony().services.Ads(), &scene.ads());
    EXPECT_FALSE(Shown("btnReward"));
    NearTheNextLevel(scene.colony());
    Frames(1);
    EXPECT_TRUE(scene.ads().HasRewarded());
    EXPECT_TRUE(Shown("btnReward"));
}

// A colony scene loaded again is built before the old one goes; its colony asks its own manager.
TEST_F(ColonySceneAdsTest, ASceneLoadedAgainBringsItsOwnManager) {
    Start(false);
    const auto load = engine::SceneManager::LoadSceneAsync(ColonyScene::BuildIndex);
    // Loading is spread over frames. The bound of 1000 turns a load that does not finish into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 1000 && !load->isDone; ++i) Frames(1);
    ASSERT_TRUE(load->isDone);
    ColonyScene* newer = ColonyScene::Active();
    ASSERT_NE(newer, nullptr);
    colony = newer;
    EXPECT_EQ(&newer->colony().services.Ads(), &newer->ads());
    NearTheNextLevel(newer->colony());
    Frames(1);
    EXPECT_TRUE(newer->ads().HasRewarded());
    EXPECT_TRUE(Shown("btnReward"));
}

TEST_F(AdManagerTest, OneInterstitialAtATimeUntilItFailsOrCloses) {
    ads->RequestInterstitial();
    // Ignored while the first is still loading, so the service is asked to create just one.
    ads->RequestInterstitial();
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_TRUE(ads->IsAdRequested);
    EXPECT_TRUE(interstitials[0]->loadAsked);

    // A failed load has to clear the request, or no interstitial could be asked for again.
    interstitials[0]->icb.failedToLoad();
    EXPECT_FALSE(ads->IsAdRequested);
    EXPECT_FALSE(ads->HasInterstitial());
    ads->RequestInterstitial();
    ASSERT_EQ(interstitials.size(), 2u);
    EXPECT_TRUE(interstitials[0]->destroyed);  // the failed one is let go
}

TEST_F(AdManagerTest, ShowingNothingLoadedDoesNothing) {
    ads->RequestInterstitial();
    now = 50.0f;
    ads->ShowInterstitial();
    EXPECT_EQ(interstitials[0]->shows, 0);
    // The timestamp stays at 0 although play time is 50: a show that did not happen must not start
    // the delay.
    EXPECT_EQ(ads->interstitialTimestamp, 0.0f);
}

// Banners closed at these play times, with an interstitial loaded each time.
struct DelayCase {
    float first, second;
    bool secondShown;
};

class InterstitialDelay : public AdManagerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InterstitialDelay, WaitsTheDelayAfterTheLastOne) {
    const DelayCase c = GetParam();
    // The first one is shown whatever the play time, because a timestamp of 0 means that none was
    // shown yet.
    EXPECT_TRUE(BannerClosedAt(c.first));
    EXPECT_EQ(ads->interstitialTimestamp, c.first);
    EXPECT_EQ(BannerClosedAt(c.second), c.secondShown);
}

// The delay is 600 seconds and the limit itself counts as waited: 699 - 100 = 599 is refused, 700
// - 100 = 600 is shown. In the last case the first is shown at play time 0, which leaves the
// timestamp at 0, so the second follows after 10 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialDelay,
                         ::testing::Values(DelayCase{100.0f, 400.0f, false},   // five minutes apart
                                           DelayCase{100.0f, 699.0f, false},
                                           DelayCase{100.0f, 700.0f, true},    // exactly the delay
                                           DelayCase{100.0f, 1900.0f, true},
                                           DelayCase{0.0f, 10.0f, true}));     // at 0 none counts yet

TEST_F(AdManagerTest, RewardedLoadShowsTheButtonAndTheRewardPays) {
    ads->RequestRewarded();
    ads->RequestRewarded();
    ASSERT_EQ(rewarded.size(), 1u);
    // Asking is not enough to show the button; it waits for the loaded callback.
    EXPECT_EQ(buttonShown, 0);
    AdState& s = *rewarded[0];
    s.loaded = true;
    s.rcb.loaded();
    EXPECT_EQ(buttonShown, 1);

    ads->ShowRewarded();
    EXPECT_EQ(s.shows, 1);
    s.rcb.opening();
    // 12.625 is exact in binary, so it can be compared for equality after it reaches the hook as a
    // float.
    s.rcb.earned(12.625);
    s.rcb.closed();
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0], 12.625f);
    EXPECT_FALSE(ads->rewardedInitiated);
    // After closing, the slot is free and a request creates a second advertisement.
    ads->RequestRewarded();
    EXPECT_EQ(rewarded.size(), 2u);
}

TEST_F(AdManagerTest, RewardedThatFailsToShowPaysNothingAndFreesTheSlot) {
    ads->RequestRewarded();
    AdState& s = *rewarded[0];
    s.loaded = true;
    s.rcb.loaded();
    ads->ShowRewarded();
    // Neither earned nor closed follows a failed show, so this callback alone has to free the
    // slot.
    s.rcb.failedToShow();
    EXPECT_TRUE(earned.empty());
    EXPECT_FALSE(ads->rewardedInitiated);
    ads->RequestRewarded();
    EXPECT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(buttonShown, 1);  // not until the new one loads
}

TEST_F(AdManagerTest, RewardedNotLoadedIsNotShown) {
    ads->RequestRewarded();
    // Still loading, so the manager must not pass the call on to the advertisement.
    ads->ShowRewarded();
    EXPECT_EQ(rewarded[0]->shows, 0);
    rewarded[0]->rcb.failedToLoad();
    EXPECT_FALSE(ads->rewardedInitiated);
    EXPECT_EQ(buttonShown, 0);
}

TEST(LocalAdService, RewardedVideoLoadsAtOnceAndGrantsItsAmount) {
    LogCapture capture;
    AdManager ads(std::make_unique<LocalAdService>(LocalAdService::kRewardAmount));
    int shown = 0;
    std::vector<float> paid;
    ads.onRewardedLoaded = [&] { ++shown; };
    ads.onRewardEarned = [&](float v) { paid.push_back(v); };
    ads.RequestRewarded();
    // The loaded callback has already run inside RequestRewarded, so no frame or wait is needed
    // before the check.
    EXPECT_EQ(shown, 1);
    // Opening, paying and closing also happen within this call, which is why the amount can be
    // read on the next line.
    ads.ShowRewarded();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], static_cast<float>(LocalAdService::kRewardAmount));
    EXPECT_FALSE(ads.rewardedInitiated);  // closed: the next drain may ask again
    ads.ShowRewarded();                   // nothing loaded any more
    EXPECT_EQ(paid.size(), 1u);

    ads.RequestInterstitial();
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.IsAdRequested);  // shown and closed at once
}

}  // namespace
