// The building detail menu on the colony scene: its faces for each family and state, and its
// buttons tapped through the real input path.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "persist/labels.h"
#include "rules/building_data.h"
#include "support/recording_hud.h"
#include "support/recording_ports.h"
#include "support/text_fit.h"
#include "ui/colony_fixture.h"
#include "ui/menu_script_detail.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;
using Menu = Enums::Menu;

namespace {

// Slot 100 lies apart from slots 0 and 1, which SetUp fills, so a test can replace its building
// without touching the server or the tools. The recorded calls "demolish@100" and "float:None@100"
// spell the number out and must change with it.
constexpr int kSlot = 100;
constexpr int kToolStorage = 1;

// A colony with a server (60 CPU) on slot 0 and a tool storage on slot 1, left in memory for the
// colony scene to go on with; the loop held, so that the figures the test sets stay as set. What
// the colony tells the map and the HUD is written down.
class MenuDetail : public ColonySceneTest {
protected:
    // The order matters: the colony is built and handed to the session before Start, and the
    // pointers are taken after it, since they refer to the colony the scene runs. The recorders
    // come last, so their lists hold nothing from the start itself.
    void SetUp() override {
        ColonySceneTest::SetUp();
        Colony start;
        InstallEmptyColony(start);
        Place(start, 0, "SERVER");
        Place(start, kToolStorage, "TOOLSTORAGE").Stored = 300;
        session.lastColony = std::make_unique<SaveData>(start.data);
        Start(false);
        Game().IsStarted = false;
        data = &Data();
        menu = colony->detailMenu();
        map.emplace(TheColony());
        hud.emplace(TheColony());
    }
    // The recorders were built on the running colony, so they go before the base class takes the
    // scene down.
    void TearDown() override {
        hud.reset();
        map.reset();
        ColonySceneTest::TearDown();
    }

    // Places the building in the running colony and returns a reference to it. Tests change
    // figures through that reference after the menu is open and read back what a tap did to the
    // building.
    Building& Put(int slot, const std::string& id, S state = S::STARTED) {
        return Place(TheColony(), slot, id, state);
    }
    // The menu set up for the slot's building: opened as a tap on the slot opens it, or shown for
    // another slot while it is open.
    MenuScriptDetail& Show(int slot = kSlot) {
        // Tests write stocks and buildings straight into the data, so the colony's figures are
        // brought up to date before the menu reads them.
        TheColony().UpdateResources();
        if (colony->menus().CurrentMenu() == Menu::Detail)
            colony->menus().SetDetail(slot);
        else
            View().SlotClicked(slot);
        // One frame passes on either route, so the scene has taken in the change before a test
        // reads or taps anything.
        Frames(1);
        return *menu;
    }
    // Turns a node into the path TapNode expects, which starts below the canvas:
    // "Canvas/MenuDetail/X" becomes "MenuDetail/X". A path without a slash stays whole, because
    // npos + 1 is 0. The ASSERT leaves only this helper, so the test goes on after a null node,
    // with a failure recorded and no tap made.
    void TapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const std::string path = node->Path();
        TapNode(path.substr(path.find('/') + 1));  // below the canvas
    }
    // Asks for the state in the hierarchy, so a node that is itself active counts as hidden under
    // a hidden parent. A null node counts as hidden too.
    static bool Visible(const engine::Node* n) { return n && n->activeInHierarchy(); }
    // The alarm strip's colour is told by the alert's sign as well, shown beside its text.
    void ExpectSign(const std::string& path) {
        const engine::Node* sign = menu->pnlAlarm->Find("Sign");
        ASSERT_TRUE(Visible(sign));
        ASSERT_TRUE(sign->image && sign->image->sprite);
        EXPECT_EQ(sign->image->sprite->path, path);
    }
    // The marker text makes a missing node or label fail a comparison readably, and keeps it
    // distinct from a label that is there but empty.
    static std::string TextOf(const engine::Node* n) { return n && n->text ? n->text->text : "<no text>"; }
    static std::string RowValue(const engine::Node* row) { return TextOf(row->Find("TextValue")); }
    // Reads the fill without any check, so the row must have an ImageFill child that carries an
    // image.
    static float RowFill(const engine::Node* row) { return row->Find("ImageFill")->image->fillAmount; }
    static std::string Icon(const engine::Node* row) {
        const auto* img = row->Find("ImageIcon")->image ? &*row->Find("ImageIcon")->image : nullptr;
        return img && img->sprite ? img->sprite->name : "<none>";
    }
    // The texts the message box showed.
    std::vector<std::string> Boxes() const {
        // Keeps only the calls that begin with "box:" and cuts off those four characters, in the
        // order they came: "box:Hello" gives "Hello", while "help:Tools" is passed over.
        std::vector<std::string> texts;
        for (const auto& c : hud->calls)
            if (c.rfind("box:", 0) == 0) texts.push_back(c.substr(4));
        return texts;
    }
    // Matches the whole recorded string, slot number included, among the calls since SetUp or
    // since the test last cleared the list.
    bool MapDid(const std::string& call) const {
        return std::find(map->calls.begin(), map->calls.end(), call) != map->calls.end();
    }
    // The order is the one on screen from left to right, which ShownButtonsShareTheWidth relies on
    // when it compares neighbours.
    std::vector<engine::Node*> ActionButtons() const {
        return {menu->btnPower, menu->btnMove, menu->btnMaintenance, menu->btnDemolish};
    }
    // The left column: three fixed rows, then the three input rows that are filled as far as the
    // building type has inputs.
    std::vector<engine::Node*> ConsumptionRows() const {
        return {menu->objConspMaintenance, menu->objConspWorkers, menu->objConspCPU,
                menu->objConsp0,           menu->objConsp1,       menu->objConsp2};
    }

    // Both plain pointers are borrowed from the running scene and are set only once it has
    // started. The recorders are optional for the same reason: they need a colony to be built on.
    SaveData* data = nullptr;
    MenuScriptDetail* menu = nullptr;
    std::optional<RecordingMapView> map;
    std::optional<RecordingHud> hud;
};

TEST_F(MenuDetail, InstallsAHiddenPortraitPanelOverTheBottomOfTheCanvas) {
    // The panel as the scene leaves it before the first tap on a building.
    engine::Node* panel = colony->canvas().FindChild("MenuDetail");
    ASSERT_NE(panel, nullptr);
    MenuScriptDetail& m = *menu;
    EXPECT_EQ(&m.node(), panel);
    EXPECT_FALSE(panel->activeSelf());
    for (engine::Node* field :
         {m.txtTitle, m.txtDesc, m.txtTitle1, m.txtTitle2, m.imgBuilding, m.pnlStorage, m.pnlAlarm,
          m.pnlQuestion, m.txtQuestion, m.btnQuestionYes, m.btnQuestionNo, m.btnDemolish, m.btnMaintenance,
          m.btnPower, m.btnMove, m.BtnClose, m.objConsp2, m.objProd1})
        EXPECT_NE(field, nullptr);
    // The top part of the canvas stays free for the map and its selected slot.
    EXPECT_LE(panel->Size().y, 0.65f * 1920);
    // Asks for the panel's own flag: its parent is hidden here, so Visible would be false whatever
    // the flag says.
    EXPECT_FALSE(m.pnlQuestion->activeSelf());
}

// One row of the table below: whether the power button and the storage block show, how many output
// and input rows show, and the label key of the right heading.
struct Family {
    const char* id;
    bool power, storage;
    size_t products, inputs;
    const char* heading2;  // nullptr: no heading over the right column
};

TEST_F(MenuDetail, EachFamilyShowsItsBlocks) {
    const Family families[] = {
        {"SOLARARRAY", true, false, 1, 0, "生产"},
        {"BATTERY", false, true, 0, 0, "存储"},
        {"WORKERHAB", false, true, 0, 1, "存储"},
        {"SERVER", false, true, 0, 1, "存储"},
        {"MINERALMINER", true, false, 1, 2, "生产"},
        {"OXYGENGENERATOR", true, false, 2, 2, "生产"},
        {"WATERSTORAGE", false, true, 0, 1, "存储"},
        {"MEDICALCLINIC", true, false, 0, 1, nullptr},
        {"CARBONDIOXIDEREMOVER", true, false, 0, 1, nullptr},
    };
    // All families pass through the same slot and the same open menu, so each must also hide what
    // the one before it left. WATERSTORAGE, for example, follows OXYGENGENERATOR and has to clear
    // both output rows and the second input row.
    for (const Family& f : families) {
        SCOPED_TRACE(f.id);
        Building& b = Put(kSlot, f.id);
        b.Count = 3;
        Show();
        EXPECT_EQ(TextOf(menu->txtTitle), b.Title());
        EXPECT_EQ(TextOf(menu->txtDesc), Labels::Get(std::string(f.id) + "_DESC"));
        EXPECT_EQ(TextOf(menu->txtTitle1), Labels::Get("消费"));
        ASSERT_TRUE(menu->imgBuilding->image->sprite);
        EXPECT_EQ("Sprites/building/" + b.SpriteName(), menu->imgBuilding->image->sprite->path);

        EXPECT_EQ(Visible(menu->btnPower), f.power);
        EXPECT_TRUE(Visible(menu->btnMove));
        EXPECT_EQ(TextOf(menu->btnMove->Find("Text")), Labels::Get("DETAIL_MOVE"));
        EXPECT_TRUE(Visible(menu->btnDemolish));
        // The building is at full maintenance, as the row checked at the end of the loop shows, so
        // there is nothing to repair.
        EXPECT_FALSE(Visible(menu->btnMaintenance));
        EXPECT_EQ(Visible(menu->pnlStorage), f.storage);
        EXPECT_EQ(Visible(menu->objProd0), f.products >= 1);
        EXPECT_EQ(Visible(menu->objProd1), f.products >= 2);
        EXPECT_EQ(Visible(menu->txtTitle2), f.heading2 != nullptr);
        if (f.heading2) {
            EXPECT_EQ(TextOf(menu->txtTitle2), Labels::Get(f.heading2));
        }
        engine::Node* inputs[] = {menu->objConsp0, menu->objConsp1, menu->objConsp2};
        // Input rows fill from the first one on: with 2 inputs, rows 0 and 1 show and row 2 is
        // hidden. Their icons follow the order of Consumptions().
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Visible(inputs[i]), i < f.inputs) << "input row " << i;
        for (size_t i = 0; i < f.inputs; ++i)
            EXPECT_EQ(Icon(inputs[i]), "icon_" + Enums::Name(b.Consumptions()[i].ResourceType));
        EXPECT_FALSE(Visible(menu->pnlAlarm));
        EXPECT_EQ(TextOf(menu->objConspMaintenance->Find("TextName")), Labels::Get("Maintenance"));
        EXPECT_EQ(RowValue(menu->objConspMaintenance), "100");
    }
}

TEST_F(MenuDetail, RowsShowActualOverCatalogueFigures) {
    // 3 of 6 workers: 50 % efficiency, so the inputs double and the outputs halve.
    Building& b = Put(kSlot, "OXYGENGENERATOR");
    // With efficiency at 3/6 = 0.5, the input of 5 becomes 5 / 0.5 = 10 and the output of 5
    // becomes 5 * 0.5 = 2.5. Each row gives the actual figure first and the catalogue figure after
    // the slash.
    b.WorkerBusy = 3;
    Show();
    EXPECT_EQ(RowValue(menu->objConspWorkers), "3/6");
    EXPECT_FLOAT_EQ(RowFill(menu->objConspWorkers), 0.5f);
    // 7.5 / 60 is 12.5 %, which the text rounds to 13 % while the fill keeps the exact share.
    EXPECT_EQ(RowValue(menu->objConspCPU), "13%");  // 7.5 of 60
    EXPECT_FLOAT_EQ(RowFill(menu->objConspCPU), 7.5f / 60.0f);
    EXPECT_EQ(RowValue(menu->objConsp0), "-10/-5");
    EXPECT_EQ(TextOf(menu->objConsp1->Find("TextName")), Labels::Get("Water"));
    EXPECT_EQ(RowValue(menu->objProd0), "+2.5/+5");
    EXPECT_FLOAT_EQ(RowFill(menu->objProd0), 0.5f);
    EXPECT_EQ(Icon(menu->objProd1), "icon_Hydrogen");
    EXPECT_EQ(RowValue(menu->objProd1), "+2.5/+5");

    // A type without jobs.
    Put(kSlot, "SOLARARRAY");
    Show();
    EXPECT_EQ(RowValue(menu->objConspWorkers), "0/0");
    // Zero jobs must give an empty bar and not the result of 0 / 0; a NaN would fail this
    // comparison. The output below stays whole, so having no workers costs such a type nothing.
    EXPECT_EQ(RowFill(menu->objConspWorkers), 0.0f);
    EXPECT_EQ(RowValue(menu->objProd0), "+15/+15");
}

TEST_F(MenuDetail, UnderConstructionNoActionButtonsAndTheConstructionCpuNeed) {
    // The site is started directly in the data, so the menu meets a building that is neither
    // running nor worn.
    data->Buildings[kSlot].StartConstruction("GREENHOUSE", 1);
    Show();
    for (engine::Node* n : ActionButtons()) EXPECT_FALSE(Visible(n)) << n->name;
    EXPECT_EQ(RowValue(menu->objConspCPU), "20%");  // 12 of 60 while it is built (7.5 once running)
    // A site produces nothing yet, so the actual figure is a plain 0 without a sign, while the
    // catalogue figure still tells what it will give.
    EXPECT_EQ(RowValue(menu->objProd0), "0/+6");
    EXPECT_FALSE(Visible(menu->pnlAlarm));
    EXPECT_TRUE(Boxes().empty()) << "no tips for a site whose maintenance is still 0";
}

TEST_F(MenuDetail, AStorageShowsStoredOverCapacityAndNoPowerButton) {
    Building& b = Put(kSlot, "WATERSTORAGE");
    b.Stored = 320;
    Show();
    EXPECT_FALSE(Visible(menu->btnPower));
    EXPECT_TRUE(Visible(menu->pnlStorage));
    EXPECT_EQ(TextOf(menu->txtTitle2), Labels::Get("存储"));
    EXPECT_EQ(TextOf(menu->pnlStorage->Find("TextValue")), "320/500");
    // 320 / 500 = 0.64.
    EXPECT_FLOAT_EQ(menu->pnlStorage->Find("ImageFill")->image->fillAmount, 0.64f);
    EXPECT_EQ(Icon(menu->pnlStorage), "icon_Water");
    b.Stored = 500;
    // A Tick alone picks up the new stock: the menu reads the building again, without another Set.
    menu->Tick();
    EXPECT_EQ(TextOf(menu->pnlStorage->Find("TextValue")), "500/500");
}

// One case: the building's maintenance and alert go in, the repair button and the tip are expected
// to come out.
struct Wear {
    float maintenance;
    A alert;
    bool repair;
    const char* tip;  // nullptr: none
};

TEST_F(MenuDetail, WornBuildingsOfferTheRepairAndOneTip) {
    const Wear cases[] = {
        {55, A::NONE, true, "TIP_LOW_MAINTENANCE0"},
        {45, A::NONE, true, "TIP_LOW_MAINTENANCE1"},
        {60, A::NONE, false, nullptr},
        {45, A::NOT_ENOUGH_WORKERS, true, "TIP_NOT_ENOUGH_WORKERS"},  // the workers' tip comes first
        {90, A::NOT_ENOUGH_WORKERS, false, "TIP_NOT_ENOUGH_WORKERS"},
    };
    Put(kSlot, "GREENHOUSE");
    // Opened once on a building without wear or alert, so that no tip is used up before the cases
    // begin.
    Show();
    // Tips already seen in this scene. The last case expects no box for this reason: its workers'
    // tip was shown in the case before it.
    std::vector<std::string> shownTips;
    for (const Wear& w : cases) {
        SCOPED_TRACE(testing::Message() << w.maintenance << " " << Enums::Name(w.alert));
        Building& b = Put(kSlot, "GREENHOUSE");
        b.Maintenance = w.maintenance;
        b.Alert = {w.alert, R::None, 0, b.ID, b.Count};
        // Drops the calls of the case before, so Boxes() holds only what this Set brings up.
        hud->calls.clear();
        menu->Set(b);
        EXPECT_EQ(Visible(menu->btnMaintenance), w.repair);
        // Set runs SetButtons twice (itself and through Tick), one tip a call and the same one: the
        // box shows it, once a scene, with nothing queued behind it.
        std::vector<std::string> expected;
        if (w.tip && std::find(shownTips.begin(), shownTips.end(), w.tip) == shownTips.end()) {
            expected.push_back(Labels::Get(w.tip));
            shownTips.push_back(w.tip);
        }
        EXPECT_EQ(Boxes(), expected);
        // Closing once must leave no box at all; a second one waiting behind the first would come
        // up here. It also clears the way for the next case's tip.
        TheColony().CloseMessage();
        EXPECT_FALSE(TheColony().IsMessageShown());
    }
}

TEST_F(MenuDetail, ShownButtonsShareTheWidth) {
    Building& b = Put(kSlot, "GREENHOUSE");
    // Enough wear to bring up the repair button, so all four buttons show.
    b.Maintenance = 40;
    Show();
    const std::vector<engine::Node*> four = ActionButtons();
    for (size_t i = 1; i < four.size(); ++i)
        EXPECT_LT(four[i - 1]->anchoredPosition.x, four[i]->anchoredPosition.x);
    // The outer two mirror each other, so the row is centred on the panel.
    EXPECT_FLOAT_EQ(four[0]->anchoredPosition.x, -four[3]->anchoredPosition.x);
    Put(kSlot, "WATERSTORAGE");
    Show();  // move and demolish only
    // Hidden buttons take up no room: the two that are left are centred as a pair instead of
    // keeping their places in the row of four.
    EXPECT_FLOAT_EQ(menu->btnMove->anchoredPosition.x, -menu->btnDemolish->anchoredPosition.x);
    EXPECT_GT(menu->btnDemolish->anchoredPosition.x, four[3]->anchoredPosition.x / 2);
}

TEST_F(MenuDetail, RepairAsksFirstAndStaysOpenWithoutTools) {
    Building& b = Put(kSlot, "GREENHOUSE");
    b.Maintenance = 40;  // costs 71 tools
    // 30 in stock is short of the 71 needed, so the first Yes has to fail.
    data->Buildings[kToolStorage].Stored = 30;
    Show();
    // Taps go through the real input path, so the box has to be closed before the button can be
    // reached.
    TapNode("MessageBox/BtnAction");  // the worn building's tip read first
    TapOn(menu->btnMaintenance);
    // The index tells which question the Yes button answers: 2 is the repair, 1 the demolition.
    EXPECT_EQ(menu->questionIndex, 2);
    EXPECT_TRUE(Visible(menu->pnlQuestion));
    EXPECT_EQ(TextOf(menu->txtQuestion), Labels::Get("QUESTION_MAINTENANCE", "-71"));
    // The question takes the place of the left column, so all its rows give way.
    for (engine::Node* row : ConsumptionRows()) EXPECT_FALSE(Visible(row)) << row->name;
    menu->Tick();  // the question face stays through a refresh
    EXPECT_TRUE(Visible(menu->pnlQuestion));
    EXPECT_FALSE(Visible(menu->objConspMaintenance));

    TapOn(menu->btnQuestionYes);
    EXPECT_TRUE(Visible(menu->pnlQuestion)) << "lacking tools, the question stays";
    EXPECT_EQ(b.Maintenance, 40.0f);
    EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "help:Tools"), hud->calls.end())
        << "the shortage is told";

    data->Buildings[kToolStorage].Stored = 300;
    // The stock was written straight into the storage, so the colony's figures need renewing
    // before the second Yes.
    TheColony().UpdateResources();
    TapOn(menu->btnQuestionYes);
    EXPECT_EQ(b.Maintenance, 100.0f);
    EXPECT_FALSE(Visible(menu->pnlQuestion));
    EXPECT_FALSE(Visible(menu->btnMaintenance)) << "hidden at once";
    EXPECT_TRUE(Visible(menu->objConspMaintenance));
    EXPECT_EQ(RowValue(menu->objConspMaintenance), "100");
    // 300 - 71 = 229: paid once, and nothing was taken by the Yes that failed.
    EXPECT_FLOAT_EQ(data->Buildings[kToolStorage].Stored, 229.0f);
}

TEST_F(MenuDetail, DemolishAsksFirstAndNoKeepsTheBuilding) {
    Put(kSlot, "PANTENITEREFINERY");
    Show();
    TapOn(menu->btnDemolish);
    EXPECT_EQ(menu->questionIndex, 1);
    EXPECT_TRUE(Visible(menu->pnlQuestion));
    EXPECT_EQ(TextOf(menu->txtQuestion), Labels::Get("QUESTION_DEMOLISH"));
    EXPECT_TRUE(Visible(menu->objProd0)) << "the right column stays under the question";

    TapOn(menu->btnQuestionNo);
    EXPECT_FALSE(Visible(menu->pnlQuestion));
    // No brings back the rows the question had hidden: the three fixed ones and this type's
    // inputs.
    for (engine::Node* row : {menu->objConspMaintenance, menu->objConspWorkers, menu->objConspCPU,
                              menu->objConsp0, menu->objConsp1})
        EXPECT_TRUE(Visible(row)) << row->name;
    EXPECT_EQ(data->Buildings[kSlot].ID, "PANTENITEREFINERY");
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::Detail);

    // Asked again after the No, which shows that refusing leaves the question usable.
    TapOn(menu->btnDemolish);
    TapOn(menu->btnQuestionYes);
    // An empty ID marks a free slot.
    EXPECT_TRUE(data->Buildings[kSlot].ID.empty());
    EXPECT_TRUE(MapDid("demolish@100"));
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
}

TEST_F(MenuDetail, SetAlwaysReturnsToTheNormalFace) {
    Put(kSlot, "GREENHOUSE");
    Put(kSlot + 1, "SOLARARRAY");
    Show();
    TapOn(menu->btnDemolish);
    ASSERT_TRUE(Visible(menu->pnlQuestion));
    // The menu is still open, so this goes through SetDetail and not through a tap on the map. A
    // question that stayed up would now stand over a different building.
    Show(kSlot + 1);
    EXPECT_FALSE(Visible(menu->pnlQuestion));
    EXPECT_TRUE(Visible(menu->objConspMaintenance));
    EXPECT_EQ(menu->currentBuilding(), &data->Buildings[kSlot + 1]);
}

TEST_F(MenuDetail, PausedWithAnAlertShowsItsColourAndText) {
    Put(kSlot, "MINERALMINER");
    TheColony().SetBuildingAlert(kSlot, A::STORAGES_EMPTY, R::Tools);
    // The alert itself pauses the building; the checks below depend on that state.
    ASSERT_EQ(data->Buildings[kSlot].State, S::PAUSED);
    Show();
    EXPECT_TRUE(Visible(menu->pnlAlarm));
    EXPECT_EQ(TextOf(menu->pnlAlarm->Find("Text")), Labels::Get("NOT_ENOUGH_XX0", Labels::Get("Tools")));
    EXPECT_EQ(menu->pnlAlarm->Find("Image")->image->color, engine::Color::Bytes(255, 61, 59));
    ExpectSign("Sprites/icons/icon_alert_Warning");
    // Paused, it makes 0 of its 7.
    EXPECT_EQ(RowValue(menu->objProd0), "0/+7");
    EXPECT_TRUE(Visible(menu->btnPower)) << "a paused building can be switched off";

    TheColony().ClearBuildingAlert(kSlot, A::START_PRODUCTION);  // a cycle in which it ran
    menu->Tick();
    EXPECT_FALSE(Visible(menu->pnlAlarm));
}

TEST_F(MenuDetail, TheOffSwitchStopsAndTheOnSwitchStarts) {
    Building& b = Put(kSlot, "GREENHOUSE");
    b.WorkerBusy = 6;
    Show();
    // Caption and sprite go together: while the building runs, the caption offers the switch to
    // off and the sprite ends in 1; once it is stopped, the caption offers on and the sprite ends
    // in 0.
    EXPECT_EQ(TextOf(menu->btnPower->Find("Text")), Labels::Get("DETAIL_POWER_OFF"));
    EXPECT_EQ(menu->btnPower->image->sprite->name, "btn_detail_power1");
    TapOn(menu->btnPower);
    EXPECT_EQ(b.State, S::STOPPED);
    // Stopping also frees the workers, so the row goes from six busy to "0/6".
    EXPECT_EQ(b.WorkerBusy, 0.0f);
    EXPECT_EQ(RowValue(menu->objConspWorkers), "0/6");
    EXPECT_TRUE(Visible(menu->pnlAlarm));
    EXPECT_EQ(TextOf(menu->pnlAlarm->Find("Text")), Labels::Get("Stopped"));
    EXPECT_EQ(menu->pnlAlarm->Find("Image")->image->color, engine::Color::Bytes(48, 138, 226));
    ExpectSign("Sprites/icons/icon_alert_Stopped");
    EXPECT_EQ(TextOf(menu->btnPower->Find("Text")), Labels::Get("DETAIL_POWER_ON"));
    EXPECT_EQ(menu->btnPower->image->sprite->name, "btn_detail_power0");

    // Cleared so that the float looked for below can only come from switching on.
    map->calls.clear();
    TapOn(menu->btnPower);
    EXPECT_EQ(b.State, S::STARTED);
    EXPECT_FALSE(Visible(menu->pnlAlarm));
    EXPECT_EQ(TextOf(menu->btnPower->Find("Text")), Labels::Get("DETAIL_POWER_OFF"));
    EXPECT_TRUE(MapDid("float:None@100")) << "the production float shows again";
}

TEST_F(MenuDetail, TheOffSwitchStopsEvenWhileTheLastStopIsAmongTheRecentAlerts) {
    Building& b = Put(kSlot, "GREENHOUSE");
    Show();
    TapOn(menu->btnPower);
    TapOn(menu->btnPower);
    ASSERT_EQ(b.State, S::STARTED);
    // The case under test: the first stop is still on record although the building runs again. The
    // second stop raises the same alert for the same slot and must work all the same.
    ASSERT_TRUE(data->AlertExist(A::STOPPED, R::None, kSlot));
    // Workers are put back so that their release by the second stop can be seen.
    b.WorkerBusy = 6;
    TapOn(menu->btnPower);
    EXPECT_EQ(b.State, S::STOPPED);
    EXPECT_EQ(b.WorkerBusy, 0.0f);
    EXPECT_EQ(TextOf(menu->pnlAlarm->Find("Text")), Labels::Get("Stopped"));
    // A refresh must not take the strip away while the building stays stopped.
    menu->Tick();
    EXPECT_TRUE(Visible(menu->pnlAlarm));
}

TEST_F(MenuDetail, MoveHandsTheBuildingToGridEditingAndCloseCloses) {
    Put(kSlot, "GREENHOUSE");
    Show();
    TapOn(menu->btnMove);
    EXPECT_EQ(View().currentGridMode, Enums::GridMode::MOVE);
    EXPECT_EQ(View().currentBuildingIndex, kSlot);
    EXPECT_EQ(View().currentBuildingID, "GREENHOUSE");
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
    EXPECT_FALSE(menu->node().activeSelf());

    // Grid editing is left first, so that the tap on the slot inside Show opens the menu again.
    View().DeactiveGridEdit();
    Show();
    TapOn(menu->BtnClose);
    EXPECT_EQ(colony->menus().CurrentMenu(), Menu::None);
}

// Every label of the menu within its rectangle, for every type, in every language.
TEST_F(MenuDetail, TextsFitInEveryLanguage) {
    TextFitCheck fit;
    const auto check = [&](const std::string& where) { fit.Check(menu->node(), where); };
    for (const char* code : Settings::LanguageCodes) {
        Settings::Values->Language = code;
        // The reset follows the change of language, so the labels read from here on are those of
        // the new one.
        Labels::Reset();
        for (const auto& row : BuildingDatas::list()) {
            Building& b = Put(kSlot, row->ID);
            // Set up to fill the menu: a count in two digits, wear that brings up the repair
            // button, all jobs taken, and a pause whose alert names a resource.
            b.Count = 12;
            b.Maintenance = 40;
            b.WorkerBusy = static_cast<float>(row->ConsumptionWorker);
            b.Alert = {A::STORAGES_FULL, R::PanteniteOre, 0, b.ID, b.Count};
            b.State = S::PAUSED;
            Show();
            check(std::string(code) + " " + row->ID);
            // Both questions are called directly, so a tip box lying over the buttons does not get
            // in the way.
            menu->QuestionMaintenance();
            check(std::string(code) + " " + row->ID + " repair");
            menu->QuestionDemolish();
            check(std::string(code) + " " + row->ID + " demolish");
        }
        // A type with a power button, which the tap below needs; the storage families have none.
        Put(kSlot, "CARBONDIOXIDEREMOVER");
        Show();
        while (TheColony().IsMessageShown()) TheColony().CloseMessage();  // the tips read
        TapOn(menu->btnPower);  // the stopped face and the other caption
        ASSERT_EQ(data->Buildings[kSlot].State, S::STOPPED);
        check(std::string(code) + " stopped");
        // Goes through every alert type there is, so a new one is checked for fit without a change
        // here.
        for (const auto& type : Enums::Values<A>()) {
            Building& b = Put(kSlot, "PANTENITEREFINERY");
            b.Alert = {type.value, R::PanteniteOre, 0, b.ID, b.Count};
            Show();
            check(std::string(code) + " alert " + std::string(type.name));
        }
    }
}

}  // namespace
