// The text size, chosen in the settings panel: every shown label grows with it as far as its box
// lets it and never shrinks below its size at 100 %; entries that grow with their text grow.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "persist/settings.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_construction.h"

namespace {

class TextSizeTest : public ColonySceneTest {
protected:
    // The font size of every shown label on the canvas, as it is drawn now.
    std::map<const engine::Node*, float> ShownSizes() {
        colony->UpdateView();
        std::map<const engine::Node*, float> sizes;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.activeSelf()) return;
            if (n.text && !n.text->text.empty()) sizes[&n] = n.text->fontSize;
            for (const auto& child : n.children()) walk(*child);
        };
        walk(colony->canvas());
        return sizes;
    }
    void Run(const std::string& lines) { ASSERT_EQ(Script(lines), 0) << err.str(); }
    // The next text size, chosen as a player chooses it, with the settings panel closed again.
    void StepTextSize(int times) {
        std::string taps = "open Settings\n";
        for (int i = 0; i < times; ++i) taps += "tap MenuSettings/btnTextSize\n";
        Run(taps + "tap MenuSettings/btnClose\n");
    }
    float ConstructionEntryHeight() {
        Run("open Construction\ntap btnSet0\nframes 2\n");
        colony->UpdateView();
        const float height = colony->constructionMenu()->BtnItems[0]->Size().y;
        return height;
    }
};

TEST_F(TextSizeTest, EachTapStepsTheSizeAndEveryShownLabelFollowsWithinItsBox) {
    Start();
    Run("open Settings\n");
    ASSERT_EQ(TextOf("MenuSettings/btnTextSize/txtTextSizeState"), "100%");
    const auto base = ShownSizes();
    ASSERT_GT(base.size(), 10u);

    const struct {
        float factor;
        const char* shown;
    } steps[] = {{1.25f, "125%"}, {1.5f, "150%"}, {1, "100%"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        Run("tap MenuSettings/btnTextSize\n");
        EXPECT_EQ(TextOf("MenuSettings/btnTextSize/txtTextSizeState"), step.shown);
        EXPECT_EQ(Settings::Values->TextSize, static_cast<int>(step.factor * 100));
        const auto now = ShownSizes();
        int grown = 0, grownFully = 0;
        for (const auto& [label, size] : base) {
            ASSERT_TRUE(now.count(label)) << label->Path();
            const float drawn = now.at(label);
            EXPECT_GE(drawn, size) << label->Path() << " below its size at 100 %";
            EXPECT_LE(drawn, size * step.factor) << label->Path();
            if (drawn > size) ++grown;
            if (drawn == size * step.factor) ++grownFully;
        }
        if (step.factor > 1) {
            EXPECT_GT(grown * 2, static_cast<int>(base.size())) << "most labels have some room to grow";
            for (const char* row : {"btnSound/txtSound", "btnMusic/txtMusic", "btnTextSize/txtTextSize"})
                EXPECT_EQ(now.at(&Node(std::string("MenuSettings/") + row)), base.at(&Node(std::string("MenuSettings/") + row)) * step.factor)
                    << row << " has the room";
        } else {
            EXPECT_EQ(grownFully, static_cast<int>(base.size())) << "all back as they were";
        }
    }
}

TEST_F(TextSizeTest, ConstructionEntriesGrowWithTheirText) {
    Start();
    const float atBase = ConstructionEntryHeight();
    StepTextSize(2);
    EXPECT_GT(ConstructionEntryHeight(), atBase * 1.2f);
    StepTextSize(1);
    EXPECT_EQ(ConstructionEntryHeight(), atBase) << "back to 100 %";
}

// The choice is in the settings file save-and-exit writes and comes back in the next colony.
TEST_F(TextSizeTest, SaveAndExitKeepsTheSizeForTheNextColony) {
    Start();
    Run("wait 6\ncontinue\nopen Settings\ntap MenuSettings/btnTextSize\ntap MenuSettings/btnTextSize\n"
        "tap MenuSettings/btnExit\nframes 3\n");
    ASSERT_NE(TitleMenu(), nullptr);
    Settings::Reset();  // a new run: only the file knows
    EnterColonyFromTitle();
    EXPECT_EQ(Settings::Values->TextSize, 150);
    Run("open Settings\n");
    EXPECT_EQ(TextOf("MenuSettings/btnTextSize/txtTextSizeState"), "150%");
    colony->UpdateView();
    EXPECT_EQ(Node("MenuSettings/txtSound").text->fontSize, 44 * 1.5f);
}

}  // namespace
