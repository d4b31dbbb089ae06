// The renderer keeps its pictures within a budget, least recently drawn first out; a picture let go
// is made again, the same, when it is drawn again.

#include <gtest/gtest.h>

#include <vector>

#include "engine/sdl/backend.h"
#include "engine/sdl/renderer.h"
#include "engine_fixture.h"

namespace {

constexpr int kW = 216, kH = 384;  // 0.2 pixels a canvas unit

class PictureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(kW, kH);
        std::string error;
        target_ = engine::OffscreenTarget::Create(kW, kH, error);
        ASSERT_TRUE(target_) << error;
        scene_.camera().background = engine::Color::Bytes(20, 20, 20);
        for (const char* path : {"Sprites/mainmenu/logo", "Sprites/mainmenu/btn_play"}) {
            engine::Node& n = scene_.canvas().CreateChild(path);
            n.sizeDelta = {900, 450};
            n.image.emplace();
            n.image->SetSprite(engine::Assets::GetSprite(path));
            ASSERT_NE(n.image->sprite, nullptr) << path;
            pictures_.push_back(&n);
        }
    }

    // Frames showing only picture `shown`; the pictures made meanwhile (and those let go in evicted_).
    int Show(size_t shown, int frames) {
        for (size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->SetActive(i == shown);
        int made = 0;
        evicted_ = 0;
        for (int f = 0; f < frames; ++f) {
            target_->Draw(scene_);
            made += target_->renderer().stats().rasterised;
            evicted_ += target_->renderer().stats().evicted;
        }
        return made;
    }

    std::vector<engine::Color> Pixels() const {
        std::vector<engine::Color> out;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) out.push_back(target_->PixelAt(x, y));
        return out;
    }

    static int Differences(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a;
        return n;
    }

    std::unique_ptr<engine::OffscreenTarget> target_;
    engine::Scene scene_;
    std::vector<engine::Node*> pictures_;
    int evicted_ = 0;
};

TEST_F(PictureCacheTest, AnEvictedPictureIsMadeAgainTheSame) {
    engine::Renderer& renderer = target_->renderer();
    ASSERT_GT(Show(0, 3), 0);
    const auto first = Pixels();
    const long one = renderer.stats().pictureBytes;
    ASSERT_GT(one, 0);
    // Room for about one picture: showing the other for a second and more lets the first go.
    renderer.pictureBudget = one + one / 2;
    Show(1, 31);
    EXPECT_GT(evicted_, 0);
    EXPECT_LE(renderer.stats().pictureBytes, renderer.pictureBudget);
    EXPECT_GT(Show(0, 3), 0) << "made again";
    EXPECT_EQ(Differences(Pixels(), first), 0);
    EXPECT_NE(Differences(Pixels(), std::vector<engine::Color>(first.size())), 0) << "something is drawn";
}

TEST_F(PictureCacheTest, WithinTheBudgetOrDrawnLatelyAPictureStays) {
    ASSERT_GT(Show(0, 3), 0);
    const long one = target_->renderer().stats().pictureBytes;
    struct Case {
        long budget;
        int framesAway;
    };
    for (const Case c : {Case{0, 31}, Case{one, 20}}) {  // four screenfuls hold both; 20 frames is lately
        target_->renderer().pictureBudget = c.budget;
        Show(1, c.framesAway);
        EXPECT_EQ(evicted_, 0) << c.budget;
        EXPECT_EQ(Show(0, 3), 0) << c.budget << ": kept, not made again";
    }
}

}  // namespace
