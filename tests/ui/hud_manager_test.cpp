// The HUD's figures, the message box and its queue, tips, the help button, the banners and the
// experience pour, read from the screen objects.

#include <gtest/gtest.h>

#include <limits>

#include "hud_fixture.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "rules/resources.h"
#include "sim/kpi.h"
#include "support/text_fit.h"

using R = Enums::Resource;

namespace {

// Tests call Start() themselves, because one has to prepare the session before the scene exists
// and another starts a second scene. Most then write figures into the live colony and call
// UpdateHUD() directly, so that no frame of play changes them before the text is read.
class HudManagerTest : public HudTest {
protected:
    // The box's text as UTF-16, as the box counts it.
    std::u16string BoxText() { return MenuScriptMessageBox::ToUtf16(TextOf("MessageBox/Txt")); }
    // A reference into the live colony, so what a test writes here is what the next refresh reads.
    Resource& Get(R type) { return TheColony().resources.Get(type); }
    KPI& Kpi() { return TheColony().kpi; }
};

TEST_F(HudManagerTest, CreditsAreGroupedAndZeroShowsNothing) {
    ColonyScene& scene = Start();
    struct Case {
        float credit;
        const char* shown;
    };
    // The figure is rounded before it is grouped, so 999.5 becomes 1,000 with a separator. Zero
    // leaves the field empty instead of showing a 0.
    for (const Case& c : {Case{0, ""}, Case{1234567, "1,234,567"}, Case{999.5f, "1,000"}, Case{-2500, "-2,500"}}) {
        Data().credit = c.credit;
        scene.hud().UpdateHUD();
        EXPECT_EQ(TextOf("txtCredit"), c.shown) << c.credit;
    }
}

// The debt an idle colony ran up before the credit had limits: the start-up's interest brings it
// to the floor. Both limits show in full in the field.
TEST_F(HudManagerTest, ADebtPastAnyFloatShowsAsTheFloorAndBothLimitsFit) {
    // The colony the last scene left in memory; no save is there to load over it.
    Colony carried{1};
    carried.StartNew();
    carried.data.credit = -std::numeric_limits<float>::max();
    // Has to be in the session before Start(), which takes the colony over from there.
    session.lastColony = std::make_unique<SaveData>(carried.data);
    ColonyScene& scene = Start();
    scene.hud().UpdateHUD();
    EXPECT_EQ(TextOf("txtCredit"), "-9,999,999");
    TextFitCheck fit;
    fit.Check(Node("txtCredit"), "credit at the floor");
    Data().credit = SaveData::CREDIT_MAX;
    scene.hud().UpdateHUD();
    // Floats of this size are 8 apart, so 99,999,992 is the largest one below a hundred million,
    // and it shows without any further rounding.
    EXPECT_EQ(TextOf("txtCredit"), "99,999,992");
    fit.Check(Node("txtCredit"), "credit at the ceiling");
    // Proves that both calls really measured a text.
    EXPECT_EQ(fit.checked, 2);
}

TEST_F(HudManagerTest, NetRatesShowSignsAtMostOneDecimalAndZeroAsZero) {
    ColonyScene& scene = Start();
    struct Case {
        float net;
        const char* shown;
    };
    // A fraction below one has no leading zero, a gain gets a plus sign, and 12.25 is rounded up
    // to 12.3.
    for (const Case& c : {Case{0, "0"}, Case{0.5f, "+.5"}, Case{2.5f, "+2.5"}, Case{-3, "-3"}, Case{12.25f, "+12.3"}}) {
        for (R type : {R::Electricity, R::Concrete, R::Tools, R::Pantenite}) {
            Resource& r = Get(type);
            // With no consumption the net rate is the production itself, so a loss is written as a
            // negative production.
            r.Production = c.net;
            r.Consumption = 0;
        }
        scene.hud().UpdateHUD();
        for (const char* field : {"txtElectricityProd", "txtConcreteProd", "txtToolsProd", "txtPanteniteProd"})
            EXPECT_EQ(TextOf(field), c.shown) << field << " " << c.net;
    }
}

TEST_F(HudManagerTest, StocksWorkersAndTimersShowTheColonysFigures) {
    ColonyScene& scene = Start();
    Get(R::Concrete).Stored = 412.6f;
    Get(R::Workers).Stored = 20;
    TheColony().resources.WorkersBusy = 7;
    Data().Spaceship0.TimeRemain = 754;
    Data().Spaceship2.TimeRemain = 3725;
    scene.hud().UpdateHUD();
    // 412.6 is rounded to the nearest whole number, not cut off.
    EXPECT_EQ(TextOf("txtConcrete"), "413");
    EXPECT_EQ(TextOf("txtWorkers"), Helper::FloatToString(TheColony().resources.WorkersIdle(), "0") + "/20");
    // 754 seconds are 12 minutes and 34 seconds. 3725 are 1 hour, 2 minutes and 5 seconds, and
    // only such a time gets a field for the hours.
    EXPECT_EQ(TextOf("txtSpaceshipTimer0"), "12:34");
    EXPECT_EQ(TextOf("txtSpaceshipTimer2"), "1:02:05");
    EXPECT_EQ(TextOf("txtLevel"), "1");
    EXPECT_NE(TextOf("txtTest").find("Internal Testing - Session "), std::string::npos);
}

TEST_F(HudManagerTest, HappinessIconAndColourFollowTheThresholds) {
    ColonyScene& scene = Start();
    struct Case {
        float happiness;
        const char* icon;
    };
    // Both limits are exclusive: 65 still has the middle icon and 65.5 the upper one, while 35 has
    // the lowest icon and 35.5 the middle one.
    for (const Case& c : {Case{65, "icon_Happiness1"}, Case{65.5f, "icon_Happiness"}, Case{35, "icon_Happiness2"},
                          Case{35.5f, "icon_Happiness1"}, Case{100, "icon_Happiness"}}) {
        Kpi().Happiness = c.happiness;
        scene.hud().UpdateHUD();
        ASSERT_NE(Node("imgHappiness").image->sprite, nullptr);
        EXPECT_EQ(Node("imgHappiness").image->sprite->name, c.icon) << c.happiness;
    }
    // Up to 50 the red stays full and the green rises with the value, so 25 gives a green of 25 /
    // 50 = 0.5.
    Kpi().Happiness = 25;
    scene.hud().UpdateHUD();
    const engine::Color c = Node("txtHappiness").text->color;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_EQ(TextOf("txtHappiness"), "25");
}

TEST_F(HudManagerTest, CpuAtEightyPerCentIsRedAndSignedJustBelowGreenAndPlain) {
    ColonyScene& scene = Start();
    Resource& cpu = Get(R::CPU);
    // A finite storage of 1000 gives the percentage something to be measured against: 800 stored
    // are exactly the limit of 80 per cent.
    cpu.IsStorageInfinite = false;
    cpu.SetStorage(1000);
    cpu.Stored = 800;
    scene.hud().UpdateHUD();
    EXPECT_EQ(TextOf("txtCPU"), "!80%");
    // Green is enough to tell the two colours apart, 61 against 250.
    EXPECT_EQ(Node("txtCPU").text->color.g, engine::Color::Bytes(255, 61, 59).g);
    cpu.Stored = 799;
    scene.hud().UpdateHUD();
    EXPECT_EQ(TextOf("txtCPU"), "80%");  // 79.9 rounds up, but is below the limit
    EXPECT_EQ(Node("txtCPU").text->color.g, engine::Color::Bytes(91, 250, 91).g);
    // More buildings than the servers carry: the signed figure still fits its box, legibly.
    cpu.Stored = 1280;
    scene.hud().UpdateHUD();
    EXPECT_EQ(TextOf("txtCPU"), "!128%");
    TextFitCheck fit;
    fit.Check(Node("txtCPU"), "over capacity");
    EXPECT_EQ(fit.checked, 1);
}

TEST_F(HudManagerTest, IndicatorsAreWholeNumbersColouredByTheirFill) {
    ColonyScene& scene = Start();
    Kpi().Water = 0;
    Kpi().Food = 50;
    Kpi().Oxygen = 100;
    Kpi().CarbonDioxide = 75;
    // Halves round up, so 24.5 shows as 25, while 0.4 shows as 0.
    Kpi().Health = 24.5f;
    Kpi().Education = 0.4f;
    scene.hud().UpdateHUD();
    EXPECT_EQ(TextOf("txtWater"), "0");
    EXPECT_EQ(TextOf("txtHealth"), "25");
    EXPECT_EQ(TextOf("txtEducation"), "0");
    const auto color = [&](const char* n) { return Node(n).text->color; };
    EXPECT_FLOAT_EQ(color("txtWater").g, 0.0f);
    EXPECT_FLOAT_EQ(color("txtFood").r, 1.0f);
    EXPECT_FLOAT_EQ(color("txtFood").g, 1.0f);
    EXPECT_FLOAT_EQ(color("txtOxygen").r, 0.0f);
    // Above 50 the green stays full and the red falls: 75 is halfway from 50 to 100, which leaves
    // a red of 0.5. At 50 both are full, and at 100 the red is gone.
    EXPECT_FLOAT_EQ(color("txtCarbondioxide").r, 0.5f);
}

TEST_F(HudManagerTest, MessagesSentWhileTheBoxIsOpenComeInOrderOnContinue) {
    ColonyScene& scene = Start();
    scene.hud().ShowMessageBox("open");
    scene.hud().ShowMessageBox("first");
    scene.hud().ShowMessageBox("second");
    scene.hud().ShowMessageBox("third");
    EXPECT_EQ(TheColony().ShownMessage(), "open");  // the others wait in turn
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // One letter is typed per frame, so 20 frames are enough for the longest of these words.
        Frames(20);
        const std::string shown = TextOf("MessageBox/Txt");
        // The box pads its text with spaces, so the message is what stands before the first one.
        seen.push_back(shown.substr(0, shown.find(' ')));
        TapNode("MessageBox/BtnAction");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "first", "second", "third"}));
    // The fourth tap finds nothing waiting and closes the box for good.
    EXPECT_FALSE(scene.hud().isMessageBoxActive);
    EXPECT_FALSE(Shown("MessageBox"));
    EXPECT_EQ(TextOf("MessageBox/BtnAction/Text"), "CONTINUE");
}

TEST_F(HudManagerTest, ContinueDuringTypingGoesStraightToTheNextMessage) {
    ColonyScene& scene = Start();
    scene.hud().ShowMessageBox("a long first message that is still typing");
    scene.hud().ShowMessageBox("next");
    // Far too few frames for the first message, so the tap comes in the middle of its typing.
    Frames(4);
    TapNode("MessageBox/BtnAction");
    EXPECT_TRUE(scene.hud().isMessageBoxActive);
    Frames(10);
    // The space after the word shows that nothing of the longer first message is left behind it.
    EXPECT_EQ(TextOf("MessageBox/Txt").substr(0, 5), "next ");
}

TEST_F(HudManagerTest, TheBoxTypesOneUtf16UnitPerFrameInto150Places) {
    ColonyScene& scene = Start();
    const std::string russian = "Добро пожаловать, командир!";  // 27 characters, 50 bytes
    scene.hud().ShowMessageBox(russian);
    Frames(1);  // the box shows; its controller starts
    const std::u16string full = MenuScriptMessageBox::ToUtf16(russian);
    ASSERT_EQ(full.size(), 27u);
    for (int n = 1; n <= 5; ++n) {
        const std::u16string shown = BoxText();
        EXPECT_EQ(shown.size(), 150u);
        // The typed count is read from the box itself. Up to it the text must match the message,
        // and from there on the padding must be nothing but spaces.
        const int typed = scene.hud().messageBox->msgAnimIndex;
        EXPECT_EQ(shown.substr(0, static_cast<size_t>(typed)), full.substr(0, static_cast<size_t>(typed)));
        EXPECT_EQ(shown.find_first_not_of(u' ', static_cast<size_t>(typed)), std::u16string::npos);
        Frames(1);
        EXPECT_EQ(scene.hud().messageBox->msgAnimIndex, typed + 1);
    }
    // With the frames above this is well past the 27 units of the message, so the typing has
    // ended.
    Frames(40);
    EXPECT_TRUE(scene.hud().messageBox->msgEnded);
    EXPECT_EQ(BoxText().substr(0, 27), full);
    EXPECT_EQ(Format::Utf16Length(TextOf("MessageBox/Txt")), 150u);
}

TEST_F(HudManagerTest, AMessageLongerThan150ShowsItsFirst150) {
    ColonyScene& scene = Start();
    std::string text;
    for (int i = 0; i < 20; ++i) text += "abcdefghij";  // 200 characters
    scene.hud().ShowMessageBox(text);
    // More frames than the whole text has characters, so a box that went on typing past 150 would
    // have had the time to do it.
    Frames(220);
    EXPECT_TRUE(scene.hud().messageBox->msgEnded);
    EXPECT_EQ(TextOf("MessageBox/Txt"), text.substr(0, 150));
}

TEST_F(HudManagerTest, AMessageOutsideTheBasicPlaneTypesWholeOnceBothHalvesAreIn) {
    ColonyScene& scene = Start();
    scene.hud().ShowMessageBox("\xF0\x9F\x9A\x80!");  // a rocket (two UTF-16 units), then "!"
    Frames(1);  // the box starts and types one unit: half the rocket, which shows as a space
    EXPECT_EQ(TextOf("MessageBox/Txt").substr(0, 1), " ");
    Frames(1);
    EXPECT_EQ(TextOf("MessageBox/Txt").substr(0, 4), "\xF0\x9F\x9A\x80");
    // Counted in UTF-16 units, where the rocket takes two places, so the padding is one space
    // shorter than the visible characters suggest.
    EXPECT_EQ(Format::Utf16Length(TextOf("MessageBox/Txt")), 150u);
}

TEST_F(HudManagerTest, ATipIsShownOncePerScene) {
    ColonyScene& scene = Start();
    scene.hud().ShowTip("TIP_WORKERS_REQUIRED");
    scene.hud().ShowTip("TIP_WORKERS_REQUIRED");
    EXPECT_TRUE(scene.hud().isMessageBoxActive);
    EXPECT_EQ(MenuScriptMessageBox::ToUtf8(scene.hud().messageBox->msg), Labels::Get("TIP_WORKERS_REQUIRED"));
    // Closing brings up the next message in the queue. A closed box therefore shows that the
    // second call was dropped and not queued.
    scene.colony().CloseMessage();
    EXPECT_FALSE(scene.hud().isMessageBoxActive) << "nothing was queued";

    // A new colony scene has forgotten it.
    ColonyScene& again = Start();
    ASSERT_NE(&again, &scene);
    EXPECT_EQ(ColonyScene::Active(), &again);
    // The colony reports its events to the new scene, so the sound sent below must arrive at that
    // scene's own sound.
    EXPECT_EQ(&again.colony().events(), static_cast<ColonyEvents*>(&again));
    EXPECT_EQ(SoundManager::Of(again), &again.sound());
    again.colony().events().SoundPlayed("sfx_beep");
    EXPECT_EQ(again.sound().LastPlayed(), "sfx_beep");
    again.colony().ShowTip("TIP_WORKERS_REQUIRED");
    EXPECT_TRUE(again.hud().isMessageBoxActive);
}

TEST_F(HudManagerTest, TheHelpButtonHidesItselfOnThe20thRefresh) {
    ColonyScene& scene = Start();
    EXPECT_FALSE(Shown("btnHelp"));
    scene.hud().ShowResourceHelp(R::Concrete);
    EXPECT_TRUE(Shown("btnHelp"));
    EXPECT_EQ(Node("btnHelp/ImageIcon").image->sprite->name, "icon_Concrete");
    EXPECT_EQ(Node("btnHelp").animator->GetInteger("Param"), 1);
    // Counts from 1, so these are 19 refreshes, and the call after the checks is the 20th. Showing
    // the button does not count as one.
    for (int i = 1; i < 20; ++i) scene.hud().UpdateHUD();
    EXPECT_TRUE(Shown("btnHelp"));
    scene.hud().UpdateHUD();
    EXPECT_FALSE(Shown("btnHelp"));
    EXPECT_EQ(scene.hud().helpResourceType, R::None);
    EXPECT_EQ(Node("btnHelp").animator->GetInteger("Param"), 0);
}

TEST_F(HudManagerTest, TheHelpButtonOpensThatResourcesDetail) {
    ColonyScene& scene = Start();
    scene.hud().ShowResourceHelp(R::Tools);
    scene.hud().ShowResourceHelp(R::Concrete);  // replaces the resource
    TapNode("btnHelp");
    EXPECT_EQ(scene.menus().currentMenuType, Enums::Menu::ResourceDetail);
    EXPECT_EQ(scene.menus().SelectedResource(), R::Concrete);
    EXPECT_FALSE(Shown("btnHelp"));
}

TEST_F(HudManagerTest, TheWarningBannerFlashesItsTextWithASound) {
    ColonyScene& scene = Start();
    // Marks the moment before the banner, so that sounds from the start of the scene stay out of
    // the comparison.
    const int turn = Turn();
    scene.hud().ShowAlert("Not enough concrete!");
    EXPECT_EQ(TextOf("resourceBarAlert/Text"), "Not enough concrete!");
    Frames(3);
    // The alpha is read from the drawn view, which has to be brought up to date after the frames
    // have run.
    colony->UpdateView();
    EXPECT_GT(Node("resourceBarAlert").view.alpha, 0.0f);
    EXPECT_EQ(PlayedSince(turn), std::vector<std::string>{"sfx_warning_negative"});
    Frames(120);
    colony->UpdateView();
    EXPECT_EQ(Node("resourceBarAlert").view.alpha, 0.0f);  // gone again
}

TEST_F(HudManagerTest, FiftyQueuedPointsPourAsTwentyTwentyTen) {
    ColonyScene& scene = Start();
    Frames(1);
    Game().IsStarted = false;  // no step grants experience meanwhile
    // Drops what the start of the colony may have queued, so that only the 50 points below pour.
    TheColony().xpQueue = 0.0f;
    XP& xp = Data().Xp;
    const float start = xp.Value;
    TheColony().AddXp(Enums::ExperienceType::TRADE, 100);  // 50 points
    std::vector<float> rises;
    for (int i = 0; i < 4; ++i) {
        const float before = xp.Value;
        Frames(1);
        rises.push_back(xp.Value - before);
    }
    // A frame pours at most 20 points, so 50 take three frames and the fourth adds nothing.
    EXPECT_EQ(rises, (std::vector<float>{20, 20, 10, 0}));
    EXPECT_EQ(xp.Value, start + 50);
    EXPECT_FLOAT_EQ(Node("imgLevel").image->fillAmount, xp.Ratio());
    (void)scene;
}

TEST_F(HudManagerTest, ALevelUpWritesTheLevelAndShowsTheRevealUntilClosed) {
    ColonyScene& scene = Start();
    TheColony().xpQueue = 0.0f;  // only these points pour
    const int turn = Turn();
    // 1545 and 10 points make 1555, just past the 1550 of level 2. Ten points are within what one
    // frame pours, so a single frame raises the level.
    Data().Xp.Value = 1545;
    TheColony().AddXp(Enums::ExperienceType::TRADE, 20);  // 10 points pass 1550
    Frames(1);
    EXPECT_EQ(Data().Xp.Level, 2);
    EXPECT_EQ(TextOf("txtLevel"), "2");
    EXPECT_TRUE(Shown("animReveal"));
    EXPECT_EQ(TextOf("animReveal/Text"), "LEVEL 2");
    EXPECT_EQ(Node("animReveal").animator->GetInteger("Param"), 1);
    // The level-up plays this one sound and no other.
    EXPECT_EQ(PlayedSince(turn), std::vector<std::string>{"sfx_achievement"});
    TapNode("btnAnimRevealClose");
    EXPECT_FALSE(Shown("animReveal"));
    EXPECT_EQ(Node("animReveal").animator->GetInteger("Param"), 0);
    (void)scene;
}

TEST_F(HudManagerTest, MessagesAndHelpStayOverAnOpenPanel) {
    ColonyScene& scene = Start();
    TapNode("btnMenuConstruction");
    scene.hud().ShowResourceHelp(R::Concrete);
    TapNode("btnHelp");  // fails if the panel covers it
    EXPECT_EQ(scene.menus().currentMenuType, Enums::Menu::ResourceDetail);
    scene.hud().ShowMessageBox("over the panel");
    // Gives the box time to appear before its button is tapped through the input path.
    Frames(2);
    TapNode("MessageBox/BtnAction");
    EXPECT_FALSE(scene.hud().isMessageBoxActive);
}

TEST_F(HudManagerTest, TheBoxShowsWhatTheColonyTellsAndReportsItself) {
    ColonyScene& scene = Start();
    EXPECT_FALSE(scene.hud().IsMessageBoxActive());
    // Goes through the colony and not the HUD, to show that the message reaches the box and that
    // the HUD's answer follows its opening and closing.
    scene.colony().ShowMessage("x");
    EXPECT_TRUE(scene.hud().IsMessageBoxActive());
    scene.colony().CloseMessage();
    EXPECT_FALSE(scene.hud().IsMessageBoxActive());
    EXPECT_FALSE(scene.hud().buildingSprites.empty());
    EXPECT_FALSE(scene.hud().iconSprites.empty());
}

}  // namespace
