// The construction menu on the colony scene: tabs, entry texts and icons, cost colours, the
// walkthrough's flash, and a chosen type reaching grid editing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/input.h"
#include "engine/sdl/text_render.h"
#include "persist/helper.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "support/recording_hud.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_construction.h"
#include "ui/sound_manager.h"
#include "ui/text_fit.h"

using R = Enums::Resource;
using Menu = Enums::Menu;

namespace {

// The starting colony on the scene with its map; the loop held, so that the figures the test sets
// stay as set.
class MenuConstruction : public ColonySceneTest {
protected:
    void SetUp() override {
        ColonySceneTest::SetUp();
        Start(true, ScreenWidth(), ScreenHeight());
        Game().IsStarted = false;
        data = &Data();
        menu = colony->constructionMenu();
        ASSERT_NE(menu, nullptr);
        hud.emplace(TheColony());
    }
    void TearDown() override {
        hud.reset();
        ColonySceneTest::TearDown();
    }

    virtual int ScreenWidth() const { return 1080; }
    virtual int ScreenHeight() const { return 1920; }
    MenuManager& Menus() { return colony->menus(); }
    Resource& Res(R type) { return TheColony().resources.Get(type); }
    // The menu opened as its HUD button opens it.
    void Open() {
        Menus().OpenMenu(Menu::Construction);
        ASSERT_EQ(Menus().CurrentMenu(), Menu::Construction);
        Frames(1);
    }
    engine::Node& Entry(int i) { return *menu->BtnItems[static_cast<size_t>(i)]; }
    std::string EntryPath(int i) { return "MenuConstruction/" + Entry(i).name; }
    engine::Node& Child(int i, const char* name) {
        engine::Node* n = Entry(i).Find(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
    engine::Node& Items() { return *menu->node().Find("Items"); }
    std::string Text(int i, const char* name) { return Child(i, name).text->text; }
    std::string SpriteName(int i, const char* name) {
        const auto* sprite = Child(i, name).image->sprite;
        return sprite ? sprite->path : "";
    }
    engine::Color Colour(int i, const char* name) { return Child(i, name).text->color; }
    static std::string TabSprite(const engine::Node* tab) {
        return tab->image->sprite ? tab->image->sprite->name : "";
    }
    int Param(int i) { return Entry(i).animator->GetInteger("Param"); }
    engine::Node& Panel() { return Node("MenuConstruction/HudPanelConstruction"); }
    engine::Node& List() { return Node("MenuConstruction/ItemList"); }
    // The top and bottom edges of a node on the screen (origin bottom left).
    std::pair<float, float> Edges(const engine::Node& n) {
        colony->UpdateView();
        float scale = colony->CanvasScale();
        for (const engine::Node* p = n.parent(); p; p = p->parent()) scale *= p->localScale.y;
        const float centre = colony->ScreenCenter(n).y, half = n.Size().y * n.localScale.y * scale / 2;
        return {centre + half, centre - half};
    }
    // Wholly inside the list's frame, and a tap at its centre reaches it.
    bool InView(int i) {
        const auto [top, bottom] = Edges(Entry(i));
        const auto [listTop, listBottom] = Edges(List());
        const auto hits = colony->RaycastAll(colony->ScreenCenter(Entry(i)));
        return top <= listTop + 0.5f && bottom >= listBottom - 0.5f && !hits.empty() &&
               hits.front()->IsInside(Entry(i));
    }
    // A finger pressed at `from`, moved to `to` over ten frames and lifted.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        engine::Input::QueueDown(1, from);
        Frames(1);
        for (int k = 1; k <= 10; ++k) {
            engine::Input::QueueMove(1, from + (to - from) * (static_cast<float>(k) / 10));
            Frames(1);
        }
        engine::Input::QueueUp(1, to);
        Frames(1);
    }
    // Drags over the middle of the list, `pixels` upwards in all (downwards when negative), each
    // starting and ending on the list.
    void DragList(float pixels) {
        const auto [top, bottom] = Edges(List());
        const float stroke = (top - bottom) * 0.8f;
        const engine::Vec2 centre = colony->ScreenCenter(List());
        for (float left = std::fabs(pixels); left > 0; left -= stroke) {
            const float d = std::copysign(std::min(left, stroke), pixels);
            Drag({centre.x, centre.y - d / 2}, {centre.x, centre.y + d / 2});
        }
    }
    // The slots the map marks as places for the building being placed.
    std::set<int> Marks() {
        std::set<int> marks;
        for (int i = 0; i < static_cast<int>(View().BuildingViews.size()); ++i)
            if (View().BuildingViews[i]->imgMark->activeSelf()) marks.insert(i);
        return marks;
    }
    // Everything a player could afford: tools, concrete, credit and CPU to spare.
    void Wealthy() {
        Res(R::Tools).Stored = 10000;
        Res(R::Concrete).Stored = 10000;
        Res(R::CPU).SetStorage(1000);
        Res(R::CPU).Stored = 0;
        data->credit = 100000;
    }

    // Every label of every entry, drawn as the renderer draws it on this screen, stays inside its
    // box, in every language, locked and unlocked; with too little CPU the shares run past 100 %.
    void EveryLabelFits() {
        Frames(1);
        const float pixels = menu->CanvasPixels() * Items().localScale.y;
        engine::TextRenderer renderer;
        Res(R::CPU).SetStorage(12);
        for (const char* language : Settings::LanguageCodes) {
            Settings::Values->Language = language;
            Labels::Reset();
            for (const int level : {1, 30}) {
                data->Xp.Level = level;
                for (int tab = 0; tab < 4; ++tab) {
                    menu->Set(tab);
                    for (int i = 0; i < MenuScriptConstruction::kItems; ++i) {
                        if (!Entry(i).activeSelf()) continue;
                        for (const char* name : {"TextTitle", "TextDesc", "TextValueConsp0", "TextValueConsp1",
                                                 "TextValueProd0", "TextValueProd1", "TextTime", "TextMemory",
                                                 "TextTools", "TextConcrete", "TextCredit"})
                            LabelFits(renderer, Child(i, name), pixels, language);
                    }
                }
            }
        }
    }
    static void LabelFits(engine::TextRenderer& renderer, const engine::Node& label, float pixels,
                          const char* language) {
        engine::Text shown = *label.text;
        if (shown.text.empty()) return;
        shown.text.erase(shown.text.find_last_not_of(' ') + 1);  // padding draws nothing
        const engine::Vec2 box = label.Size();
        SDL_Surface* s = renderer.Render(shown, pixels, shown.wrap ? box.x * pixels : 0);
        ASSERT_NE(s, nullptr) << shown.text;
        EXPECT_LE(s->w, box.x * pixels) << language << " " << shown.text;
        EXPECT_LE(s->h, box.y * pixels) << language << " " << shown.text;
        SDL_FreeSurface(s);
    }

    SaveData* data = nullptr;
    MenuScriptConstruction* menu = nullptr;
    std::optional<RecordingHud> hud;
};

constexpr engine::Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};

}  // namespace

TEST_F(MenuConstruction, OpensOnTheFirstTabAndKeepsTheTabShownAcrossReopening) {
    const int turn = colony->sound().indexSourceSound;
    menu->Set(-1);
    EXPECT_EQ(menu->currentSet, 0);
    EXPECT_EQ(Text(0, "TextTitle"), "SOLAR ARRAY");
    EXPECT_EQ(TabSprite(menu->btnSet0), "btn_nav_build_general1");
    EXPECT_EQ(TabSprite(menu->btnSet1), "btn_nav_build_production0");
    EXPECT_EQ(menu->txtTitle->text->text, "BUILDINGS");
    EXPECT_EQ(colony->sound().LastPlayed(), "sfx_beep");
    EXPECT_EQ(colony->sound().indexSourceSound, (turn + 1) % SoundManager::kEffectSources) << "one effect";

    menu->btnSet2->button->Click();
    EXPECT_EQ(menu->currentSet, 2);
    EXPECT_EQ(Text(0, "TextTitle"), "CONCRETE FACTORY");
    EXPECT_EQ(TabSprite(menu->btnSet0), "btn_nav_build_general0");
    EXPECT_EQ(TabSprite(menu->btnSet2), "btn_nav_build_storageA1");
    EXPECT_EQ(TabSprite(menu->btnSet3), "btn_nav_build_storageB0");

    Open();
    menu->BtnClose->button->Click();
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
    Open();
    menu->BtnClose2->button->Click();
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
    menu->Set(-1);
    EXPECT_EQ(menu->currentSet, 2);
    EXPECT_EQ(Text(0, "TextTitle"), "CONCRETE FACTORY");
}

TEST_F(MenuConstruction, EachTabShowsItsEntriesAndHidesTheRest) {
    struct Case {
        int tab;
        int shown;
        const char* first;
    };
    for (const Case c : {Case{0, 10, "SOLARARRAY"}, Case{1, 4, "MINERALMINER"}, Case{2, 6, "CONCRETEFACTORY"},
                         Case{3, 11, "MINERALSTORAGE"}}) {
        menu->Set(c.tab);
        EXPECT_EQ(menu->buildingIDs[0], c.first);
        for (int i = 0; i < MenuScriptConstruction::kItems; ++i)
            EXPECT_EQ(Entry(i).activeSelf(), i < c.shown) << "tab " << c.tab << " entry " << i;
    }
}

TEST_F(MenuConstruction, ChoosingAnIronMinerEntersGridEditingWithTheEmptyIronDepositsMarked) {
    data->Xp.Level = 4;
    Wealthy();
    int taken = -1;
    for (int i = 0; i < Core::GridTotal && taken < 0; ++i)
        if (Core::Cell(i) == 8) taken = i;
    Place(TheColony(), taken, "IRONMINER");
    std::set<int> expected;
    for (int i = 0; i < Core::GridTotal; ++i)
        if (Core::Cell(i) == 8 && i != taken) expected.insert(i);
    ASSERT_GT(expected.size(), 10u);

    Open();
    menu->Set(1);
    ASSERT_EQ(menu->buildingIDs[1], "IRONMINER");
    Entry(1).button->Click();
    EXPECT_EQ(View().currentGridMode, Enums::GridMode::CONSTRUCTION);
    EXPECT_EQ(View().currentBuildingID, "IRONMINER");
    EXPECT_EQ(Marks(), expected);
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None) << "the menu closed for the map";
    EXPECT_FALSE(menu->node().activeSelf());
}

TEST_F(MenuConstruction, ARealTapOnAnEntryAndOnTheCloseButtonsReachTheirHandlers) {
    Wealthy();
    Open();
    menu->Set(0);
    TapNode(EntryPath(0));
    EXPECT_EQ(View().currentBuildingID, "SOLARARRAY");

    View().DeactiveGridEdit();
    Open();
    TapNode("MenuConstruction/BtnClose");
    EXPECT_EQ(Menus().CurrentMenu(), Menu::None);
}

TEST_F(MenuConstruction, AnUnpayableChoiceWarnsAndStaysInTheMenu) {
    Wealthy();
    Res(R::Tools).Stored = 10;  // the solar array needs 25
    Open();
    menu->Set(0);
    Entry(0).button->Click();
    EXPECT_EQ(hud->calls,
              (std::vector<std::string>{"alert:" + Labels::Get("NOT_ENOUGH_TOOLS"), "help:Tools"}));
    EXPECT_EQ(View().currentGridMode, Enums::GridMode::NONE);
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(Menus().CurrentMenu(), Menu::Construction);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(MenuConstruction, AnEntryUnlocksExactlyAtItsLevel) {
    const int unlock = BuildingDatas::Get("MINERALMINER")->LevelUnlocked;
    Wealthy();
    data->Xp.Level = unlock - 1;
    data->buildMenuFlashSet = 1;
    data->buildMenuFlashItem = 0;
    menu->Set(1);
    EXPECT_EQ(Text(0, "TextDesc"), "Unlocks at level " + std::to_string(unlock));
    for (const char* value : {"TextValueConsp0", "TextValueConsp1", "TextValueProd0", "TextValueProd1", "TextTime",
                              "TextMemory", "TextTools", "TextConcrete", "TextCredit"})
        EXPECT_EQ(Text(0, value), "--") << value;
    for (const char* icon : {"ImageIconConsp0", "ImageIconConsp1", "ImageIconProd0", "ImageIconProd1"})
        EXPECT_EQ(SpriteName(0, icon), "Sprites/icon/icon_None") << icon;
    EXPECT_EQ(SpriteName(0, "ImageIcon"), "Sprites/buildings/building_locked");
    // A locked entry ignores the tap and leaves the hint alone.
    Entry(0).button->Click();
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(data->buildMenuFlashItem, 0);

    data->Xp.Level = unlock;
    menu->Set(1);
    EXPECT_EQ(Text(0, "TextDesc"), Helper::FixTextLenght(Labels::Get("MINERALMINER_DESC"), 100));
    EXPECT_EQ(Text(0, "TextValueConsp0"), "-8");
    EXPECT_EQ(Text(0, "TextValueConsp1"), "-1");
    EXPECT_EQ(Text(0, "TextValueProd0"), "+7");
    EXPECT_EQ(Text(0, "TextValueProd1"), "");
    EXPECT_EQ(SpriteName(0, "ImageIconProd0"), "Sprites/icon/icon_Mineral");
    EXPECT_EQ(SpriteName(0, "ImageIconProd1"), "Sprites/icon/icon_None");
    EXPECT_EQ(SpriteName(0, "ImageIcon"), "Sprites/building/miners/building_mineralminer");
    EXPECT_EQ(Text(0, "TextTime"), "20s");
    EXPECT_EQ(Text(0, "TextTools"), "-30");
    EXPECT_EQ(Text(0, "TextConcrete"), "0");
    EXPECT_EQ(Text(0, "TextCredit"), "-800");
    Entry(0).button->Click();
    EXPECT_EQ(View().currentBuildingID, "MINERALMINER");
}

TEST_F(MenuConstruction, AStorageShowsItsStoreInPlaceOfTheFirstConsumption) {
    struct Case {
        int tab, item;
        const char* icon;
        const char* value;
    };
    data->Xp.Level = 30;
    for (const Case c : {Case{0, 2, "icon_Electricity", "400"}, Case{0, 3, "icon_Workers", "10"},
                         Case{0, 4, "icon_CPU", "60"}, Case{3, 0, "icon_Mineral", "500"},
                         Case{3, 10, "icon_Pantenite", "400"}}) {
        menu->Set(c.tab);
        EXPECT_EQ(SpriteName(c.item, "ImageIconConsp0"), std::string("Sprites/icon/") + c.icon) << menu->buildingIDs[c.item];
        EXPECT_EQ(Text(c.item, "TextValueConsp0"), c.value) << menu->buildingIDs[c.item];
    }
    // Nothing consumed: both slots empty, the product shown.
    menu->Set(0);
    EXPECT_EQ(Text(0, "TextValueConsp0"), "");
    EXPECT_EQ(SpriteName(0, "ImageIconConsp0"), "Sprites/icon/icon_None");
    EXPECT_EQ(Text(0, "TextValueProd0"), "+15");
    // Two products.
    menu->Set(2);
    EXPECT_EQ(menu->buildingIDs[3], "OXYGENGENERATOR");
    EXPECT_EQ(SpriteName(3, "ImageIconProd1"), "Sprites/icon/icon_Hydrogen");
    EXPECT_EQ(Text(3, "TextValueProd1"), "+5");
}

TEST_F(MenuConstruction, TheMemoryShareIsOfTheColonysCapacity) {
    Res(R::CPU).SetStorage(60);
    menu->Set(0);
    EXPECT_EQ(Text(0, "TextMemory"), "33%");  // 20 of 60
    EXPECT_EQ(Text(4, "TextMemory"), "0%");   // a server needs none

    Res(R::CPU).SetStorage(0);
    menu->Set(0);
    for (int i = 0; i < 10; ++i) {
        const std::string& id = menu->buildingIDs[static_cast<size_t>(i)];
        if (BuildingDatas::CanConstruct(id, data->Xp.Level)) {
            // No capacity: every entry that needs memory is short of it, and signed so.
            EXPECT_EQ(Text(i, "TextMemory"), BuildingDatas::Get(id)->ConstructionCPU > 0 ? "! 0%" : "0%") << id;
        }
    }
}

TEST_F(MenuConstruction, CostsTheColonyCannotPayTurnRedAndSignedOnTheNextTick) {
    Wealthy();
    menu->Set(0);  // the solar array: 20 CPU, 25 tools, 75 concrete, 300 credits
    for (const char* cost : {"TextMemory", "TextTools", "TextConcrete", "TextCredit"})
        EXPECT_EQ(Colour(0, cost), kWhite) << cost;

    struct Case {
        const char* text;
        float enough, shortOf;
        void (*set)(Colony&, float);
    };
    const Case cases[] = {
        {"TextTools", 25, 24.9f, [](Colony& c, float v) { c.resources.Get(R::Tools).Stored = v; }},
        {"TextConcrete", 75, 74.9f, [](Colony& c, float v) { c.resources.Get(R::Concrete).Stored = v; }},
        {"TextCredit", 300, 299, [](Colony& c, float v) { c.data.credit = v; }},
        {"TextMemory", 20, 19.5f, [](Colony& c, float v) { c.resources.Get(R::CPU).Stored = 1000 - v; }},
    };
    for (const Case& c : cases) {
        c.set(TheColony(), c.enough);
        menu->Tick();
        EXPECT_EQ(Colour(0, c.text), kWhite) << c.text;
        EXPECT_NE(Text(0, c.text).front(), '!') << c.text;
        c.set(TheColony(), c.shortOf);
        menu->Tick();
        EXPECT_EQ(Colour(0, c.text), kRed) << c.text;
        EXPECT_EQ(Text(0, c.text).front(), '!') << c.text;
        c.set(TheColony(), 100000);
        if (std::string(c.text) == "TextMemory") Res(R::CPU).Stored = 0;
        menu->Tick();
    }
    // No free CPU at all: a server, which needs none, stays white.
    Res(R::CPU).Stored = 1000;
    menu->Tick();
    EXPECT_EQ(Colour(0, "TextMemory"), kRed);
    EXPECT_EQ(Colour(4, "TextMemory"), kWhite);
    // A tick recolours only: the share stays as the last Set wrote it until the next one.
    Res(R::CPU).SetStorage(20);
    menu->Tick();
    EXPECT_EQ(Text(0, "TextMemory"), "! 2%");
    menu->Set(-1);
    EXPECT_EQ(Text(0, "TextMemory"), "! 100%");
}

TEST_F(MenuConstruction, TheWalkthroughsEntryFlashesOnItsTabOnlyUntilAnUnlockedEntryIsTapped) {
    data->buildMenuFlashSet = 0;
    data->buildMenuFlashItem = 3;
    menu->Set(0);
    for (int i = 0; i < MenuScriptConstruction::kItems; ++i) EXPECT_EQ(Param(i), i == 3 ? 1 : 0) << i;
    EXPECT_EQ(Child(3, "ImageFlash").animator->GetInteger("Param"), 1);
    EXPECT_EQ(menu->buildingIDs[3], "WORKERHAB");

    menu->Set(1);
    for (int i = 0; i < MenuScriptConstruction::kItems; ++i) EXPECT_EQ(Param(i), 0) << i;

    // A tap on an unlocked entry uses the hint up, even when the costs stop the placing.
    menu->Set(0);
    Res(R::Tools).Stored = 0;
    Entry(0).button->Click();
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(data->buildMenuFlashItem, -1);
    menu->Set(0);
    for (int i = 0; i < MenuScriptConstruction::kItems; ++i) EXPECT_EQ(Param(i), 0) << i;
}

TEST_F(MenuConstruction, EntriesTakeTheDesignSizeOnTheCanvasAndFitInsideThePanel) {
    Open();
    menu->Set(0);
    Frames(1);
    EXPECT_FLOAT_EQ(Entry(0).Size().x, MenuScriptConstruction::kItemWidth);
    EXPECT_FLOAT_EQ(Entry(0).Size().y, MenuScriptConstruction::kItemHeight);
    // With every position shown and the list dragged to its end, the last ends above the panel's
    // bottom edge, and every entry is within its sides.
    engine::Node* panel = colony->Find("MenuConstruction/HudPanelConstruction");
    ASSERT_NE(panel, nullptr);
    engine::Node& last = Entry(MenuScriptConstruction::kItems - 1);
    last.SetActive(true);
    Frames(1);
    DragList(2000);  // the list scrolls to hold them
    colony->UpdateView();
    const float scale = colony->CanvasScale();
    const float panelBottom = colony->ScreenCenter(*panel).y - panel->Size().y * scale / 2;
    const float itemScale = Items().localScale.x;
    const float lastBottom = colony->ScreenCenter(last).y - last.Size().y * itemScale * scale / 2;
    EXPECT_GT(lastBottom, panelBottom);
    EXPECT_LT(last.Size().x * itemScale, panel->Size().x);
    // The menu bar below stays free: the panel starts above its 200 units.
    EXPECT_GE(panelBottom, 200 * scale - 0.5f);
}

TEST_F(MenuConstruction, AShortTabLeavesTheMapAboveItFree) {
    Open();
    menu->Set(0);
    Frames(1);
    engine::Node* panel = colony->Find("MenuConstruction/HudPanelConstruction");
    menu->Set(1);  // four entries
    // The panel keeps the height of every tab, low enough to leave the map above the point free.
    EXPECT_LT(Edges(*panel).first, 1400);
    EXPECT_FALSE(Shown("MenuConstruction/ScrollBar")) << "nothing to scroll";
    colony->UpdateView();
    for (const engine::Node* n : colony->RaycastAll({540, 1400}))
        EXPECT_FALSE(n->IsInside(menu->node())) << n->Path();
    // Every shown entry is inside the panel.
    const float scale = colony->CanvasScale();
    const float panelBottom = colony->ScreenCenter(*panel).y - panel->Size().y * scale / 2;
    const float itemScale = Items().localScale.y;
    engine::Node& fourth = Entry(3);
    EXPECT_GT(colony->ScreenCenter(fourth).y - fourth.Size().y * itemScale * scale / 2, panelBottom);
}

TEST_F(MenuConstruction, ThePanelsTopStaysAtOneHeightOnEveryTab) {
    Open();
    TapNode("MenuConstruction/btnSet0");
    const float top = Edges(Panel()).first;
    for (const int tab : {1, 2, 3, 0}) {
        TapNode("MenuConstruction/btnSet" + std::to_string(tab));
        ASSERT_EQ(menu->currentSet, tab);
        EXPECT_NEAR(Edges(Panel()).first, top, 0.5f) << "tab " << tab;
    }
}

TEST_F(MenuConstruction, ADragScrollsALongTabInsideItsEndsAndATapOnTheLastEntryChoosesIt) {
    data->Xp.Level = 30;
    Wealthy();
    Open();
    TapNode("MenuConstruction/btnSet3");
    constexpr int last = 10;  // the storages' last entry
    ASSERT_EQ(menu->buildingIDs[last], "PANTENITESTORAGE");
    EXPECT_TRUE(InView(0));
    EXPECT_FALSE(InView(last)) << "a long tab does not fit the panel";
    engine::Node& bar = Node("MenuConstruction/ScrollBar");
    EXPECT_NEAR(Edges(bar).first, Edges(List()).first, 1.f) << "the bar starts at the top";
    const engine::Vec3 camera = colony->camera().position;

    DragList(400);
    EXPECT_FALSE(InView(0));
    DragList(400);
    DragList(400);
    EXPECT_TRUE(InView(last));
    // Held at its end: the last entry's bottom stays on the list's bottom edge.
    EXPECT_NEAR(Edges(Entry(last)).second, Edges(List()).second, 1.f);
    EXPECT_NEAR(Edges(bar).second, Edges(List()).second, 1.f) << "and the bar with it";
    DragList(-3000);
    EXPECT_TRUE(InView(0));
    EXPECT_NEAR(Edges(Entry(0)).first, Edges(List()).first, 1.f) << "held at its start";

    // The drags chose nothing and left the map where it was.
    EXPECT_TRUE(View().currentBuildingID.empty());
    EXPECT_EQ(Menus().CurrentMenu(), Menu::Construction);
    EXPECT_EQ(colony->camera().position.x, camera.x);
    EXPECT_EQ(colony->camera().position.y, camera.y);

    DragList(3000);
    TapNode(EntryPath(last));
    EXPECT_EQ(View().currentBuildingID, "PANTENITESTORAGE");
    EXPECT_EQ(View().currentGridMode, Enums::GridMode::CONSTRUCTION);
}

TEST_F(MenuConstruction, TheWalkthroughsEntryIsInViewWhenItsTabOpens) {
    struct Case {
        int tab, item;
        bool firstInView;  // the list starts at its top when the entry is there
    };
    for (const Case c : {Case{3, 10, false}, Case{0, 9, false}, Case{0, 3, true}}) {
        data->buildMenuFlashSet = c.tab;
        data->buildMenuFlashItem = c.item;
        Open();
        TapNode("MenuConstruction/btnSet" + std::to_string(c.tab));
        EXPECT_EQ(Param(c.item), 1);
        EXPECT_TRUE(InView(c.item)) << "tab " << c.tab << " entry " << c.item;
        EXPECT_EQ(InView(0), c.firstInView) << "tab " << c.tab << " entry " << c.item;
        Menus().CloseMenu();
    }
}

// A smaller phone with a taller screen: ratioWidth shrinks in step with the canvas, so an entry
// keeps its size in canvas units.
class MenuConstructionSmallScreen : public MenuConstruction {
protected:
    int ScreenWidth() const override { return 540; }
    int ScreenHeight() const override { return 1200; }
};

TEST_F(MenuConstructionSmallScreen, EntriesKeepTheirSizeInCanvasUnits) {
    Frames(1);
    ASSERT_NE(colony->camera2d(), nullptr);
    ASSERT_NEAR(colony->camera2d()->ratioWidth, 0.5f, 1e-4f);
    Open();
    EXPECT_NEAR(Entry(0).Size().x, MenuScriptConstruction::kItemWidth, 0.01f);
    EXPECT_NEAR(Entry(0).Size().y, MenuScriptConstruction::kItemHeight, 0.01f);
    // And a tap on the letterboxed screen still reaches the entry.
    Wealthy();
    TapNode(EntryPath(2));
    EXPECT_EQ(View().currentBuildingID, "BATTERY");
}

TEST_F(MenuConstruction, EveryLabelFitsItsBoxInEveryLanguage) { EveryLabelFits(); }

TEST_F(MenuConstructionSmallScreen, EveryLabelFitsItsBoxInEveryLanguage) { EveryLabelFits(); }

TEST(FitFontSize, ShrinksOnlyTextsTooBigForTheBox) {
    EXPECT_FLOAT_EQ(FitFontSize("SOLAR ARRAY", 38, {585, 50}, true, false, 26), 38);
    const float wide = FitFontSize("ТЕХНОЛОГИЧЕСКИЙ ИНСТИТУТ", 38, {585, 50}, true, false, 20);
    EXPECT_LT(wide, 38);
    EXPECT_GT(wide, 20);
    EXPECT_FLOAT_EQ(FitFontSize(std::string(200, 'W'), 38, {585, 50}, true, false, 26), 26);
    // Wrapped: more lines at a smaller size; padding spaces take no room.
    const std::string text = "Turns sunlight into electricity. It needs no workers and no supplies, but yields only a little power.";
    EXPECT_FLOAT_EQ(FitFontSize(text + std::string(60, ' '), 27, {585, 130}, false, true, 20), 27);
    EXPECT_LT(FitFontSize(text, 27, {585, 60}, false, true, 10), 27);
    // Fewer screen pixels round the font up relatively more: a tight box shrinks sooner.
    EXPECT_LE(FitFontSize(text, 27, {585, 128}, false, true, 10, 0.3f), FitFontSize(text, 27, {585, 128}, false, true, 10, 1));
}
