/*
 * Keeps one building's panel in step with the colony and turns its buttons into actions. Set
 * stores the building's slot index, and the methods that need the building look it up again
 * through currentBuilding. Tick then rewrites buttons, store, consumption, production and alert,
 * and stacks the right column last because that depends on which rows are shown. The question
 * panel and the consumption rows replace each other, so Tick leaves the rows alone while a
 * question is open. The two question buttons set questionIndex, and QuestionYes acts on it.
 */
#include "ui/menu_script_detail.h"

#include <algorithm>
#include <functional>

#include "engine/assets.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "rules/core.h"
#include "rules/resources.h"
#include "ui/alert_look.h"
#include "sim/building.h"
#include "game/game_manager.h"
#include "sim/save_data.h"
#include "sim/actions.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/game_view.h"
#include "ui/hud_manager.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"
#include "ui/text_fit.h"

using engine::Node;
using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {

// Three sections, for positive, negative and zero values in that order, so a gain carries a plus
// sign and zero reads 0.0.
constexpr const char* kSigned = "+#.#;-#.#;0.0";
// Ten points above the alert limit, so a repair is on offer before maintenance is low enough for
// the stronger tip.
constexpr float kRepairOfferBelow = Core::LOW_MAINTENANCE_ALERT_LIMIT + 10;
constexpr float kSmallestFont = kLegibleFontSize;

// The label's size from the layout is the largest it gets.
void FitText(Node& node, float largest) {
    // The node must have a text; SetText checks that before it calls here.
    engine::Text& t = *node.text;
    // Fitting starts from the layout's size, not the current one, so a label that shrank for a
    // long text can grow again for a short one.
    t.fontSize = FitFontSize(t, largest, node.Size(), kSmallestFont);
}

// Logs a missing node and returns null, and construction goes on. Code that uses the members must
// therefore accept null, which is why Show, Shown, SetText and SetRow check for it.
Node* Need(Node& panel, const char* name) {
    Node* n = panel.Find(name);
    if (!n) Logger::Error(std::string("MenuScriptDetail: the panel has no ") + name);
    return n;
}

void Show(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

// A missing node counts as hidden, so the column and button layouts pass over it.
bool Shown(const Node* n) {
    return n && n->activeSelf();
}

void Wire(Node* n, std::function<void()> handler) {
    if (n && n->button) n->button->AddListener(std::move(handler));
}

}  // namespace

MenuScriptDetail& MenuScriptDetail::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_detail");
    Node* panel = scene.canvas().FindChild("MenuDetail");
    if (!panel) {
        // Keeps the scene working without the layout file: an empty hidden panel.
        Logger::Error("MenuScriptDetail.Install: the layout has no MenuDetail panel");
        // None of the named nodes exist under this panel, so the constructor logs each one and
        // leaves its pointer null.
        panel = &scene.canvas().CreateChild("MenuDetail");
        panel->SetActive(false);
    }
    // The panel goes in twice: first as the node the controller sits on, then as the constructor's
    // argument.
    return scene.AddBehaviour<MenuScriptDetail>(*panel, *panel);
}

MenuScriptDetail::MenuScriptDetail(Node& panel)
    : txtTitle(Need(panel, "txtTitle")),
      txtDesc(Need(panel, "txtDesc")),
      txtTitle1(Need(panel, "txtTitle1")),
      txtTitle2(Need(panel, "txtTitle2")),
      imgBuilding(Need(panel, "imgBuilding")),
      objConspMaintenance(Need(panel, "objConspMaintenance")),
      objConspWorkers(Need(panel, "objConspWorkers")),
      objConspCPU(Need(panel, "objConspCPU")),
      objConsp0(Need(panel, "objConsp0")),
      objConsp1(Need(panel, "objConsp1")),
      objConsp2(Need(panel, "objConsp2")),
      objProd0(Need(panel, "objProd0")),
      objProd1(Need(panel, "objProd1")),
      pnlStorage(Need(panel, "pnlStorage")),
      pnlAlarm(Need(panel, "pnlAlarm")),
      pnlQuestion(Need(panel, "pnlQuestion")),
      txtQuestion(Need(panel, "txtQuestion")),
      btnQuestionYes(Need(panel, "btnQuestionYes")),
      btnQuestionNo(Need(panel, "btnQuestionNo")),
      btnDemolish(Need(panel, "btnDemolish")),
      btnMaintenance(Need(panel, "btnMaintenance")),
      btnPower(Need(panel, "btnPower")),
      btnMove(Need(panel, "btnMove")),
      BtnClose(Need(panel, "BtnClose")) {
    // The right column's rows keep the layout's first place and spacing when they close up.
    if (pnlStorage && objProd0) {
        // With the store at -100 and the first product at -180, the top is -100 and the step 80;
        // StackRightColumn subtracts the step to go down a row. If either node is missing, the
        // header's 0 and 80 stay.
        rightColumnTop_ = pnlStorage->anchoredPosition.y;
        rightColumnStep_ = pnlStorage->anchoredPosition.y - objProd0->anchoredPosition.y;
    }
    // Wired at once rather than on the first show, so the buttons work however the panel is shown.
    Wire(btnDemolish, [this] { QuestionDemolish(); });
    Wire(btnMaintenance, [this] { QuestionMaintenance(); });
    Wire(btnPower, [this] { PowerOnOFf(); });
    Wire(btnMove, [this] { Move(); });
    Wire(btnQuestionYes, [this] { QuestionYes(); });
    Wire(btnQuestionNo, [this] { QuestionNo(); });
    Wire(BtnClose, [this] { ColonyOf(*this).menus().CloseMenu(); });
}

// The result points into the colony's own list. Callers fetch it anew each time and do not keep
// it, since the slot can become empty between two calls.
Building* MenuScriptDetail::currentBuilding() const {
    auto& buildings = ColonyOf(*this).colony().data.Buildings;
    // The index is -1 until the first Set, and a slot whose ID is empty holds no building; both
    // give null.
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int>(buildings.size())) return nullptr;
    Building& b = buildings[currentIndex_];
    return b.ID.empty() ? nullptr : &b;
}

void MenuScriptDetail::SetText(Node* node, const std::string& text) {
    if (!node || !node->text) return;
    // Only the first call for a node stores a size, before any fitting has changed it. Later calls
    // get that first size back.
    auto [it, added] = largestFont_.try_emplace(node, GivenFontSize(*node->text));
    // Tick sends the same texts again and again, so an unchanged one is not fitted anew. The first
    // call goes on even if the text matches, so that the layout's own text is fitted too.
    if (!added && node->text->text == text) return;
    node->text->text = text;
    FitText(*node, it->second);
}

// Fills one icon, name, value and bar row and also makes it visible, so a caller that wants a row
// gone must hide it after this call or not make the call. Children the row lacks are skipped.
void MenuScriptDetail::SetRow(Node* row, const std::string& icon, const std::string& name,
                              const std::string& value, float fill) {
    if (!row) return;
    row->SetActive(true);
    if (Node* n = row->Find("ImageIcon"); n && n->image) n->image->SetSprite(IconSprites::IconSprite(icon));
    SetText(row->Find("TextName"), name);
    SetText(row->Find("TextValue"), value);
    // A share beyond the ends is held: 1.2 gives a full bar, while the value text still shows the
    // true figures.
    if (Node* n = row->Find("ImageFill"); n && n->image) n->image->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// A resource flowing in or out: what it does now against its catalogue amount.
void MenuScriptDetail::SetFlowRow(Node* row, const BuildingStat& stat, float actual) {
    // The resource's name serves twice, as the end of the icon's name and as the label's key.
    const std::string name = Enums::Name(stat.ResourceType);
    // Two figures of the same sign give a positive share, so -1.5 against -3 fills half the bar
    // just as 1.5 against 3 does. A catalogue amount of zero gives an empty bar instead of a
    // division by zero.
    SetRow(row, "icon_" + name, Labels::Get(name),
           Helper::FloatToString(actual, kSigned) + "/" + Helper::FloatToString(stat.Value, kSigned),
           stat.Value != 0 ? actual / stat.Value : 0.0f);
}

// ---- Showing a building

void MenuScriptDetail::Set(const Building& building) {
    // Only the slot number is taken from the argument; what is shown comes from the colony's list
    // at that slot.
    currentIndex_ = building.Index;
    Building* b = currentBuilding();
    if (!b) {
        Logger::Error("MenuScriptDetail.Set: slot " + std::to_string(building.Index) + " holds no building");
        return;
    }
    // Title, description and picture are written only here; Tick does not refresh them.
    SetText(txtTitle, b->Title());
    SetText(txtDesc, b->Desc());
    SetText(txtTitle1, Labels::Get("消费"));
    // Must come before Tick, which fills the consumption rows only while the question is hidden.
    Show(pnlQuestion, false);
    if (imgBuilding && imgBuilding->image) imgBuilding->image->SetSprite(IconSprites::GetBuildingSprite(b->SpriteIndex()));
    SetButtons();
    Tick();
}

void MenuScriptDetail::Tick() {
    if (!currentBuilding()) return;
    SetButtons();
    SetStorage();
    // SetRow makes its row visible, so filling the rows now would bring them up together with the
    // question.
    if (!Shown(pnlQuestion)) SetConsumption();
    SetProduction();
    SetAlert();
    // Last, because it reads the visibility that SetStorage and SetProduction have just set.
    StackRightColumn();
}

void MenuScriptDetail::SetButtons() {
    Building* b = currentBuilding();
    if (!b) return;
    // A building under construction offers no action, and it gets no tip either, since this
    // returns before them.
    if (b->State == S::CONSTRUCTING) {
        for (Node* n : {btnDemolish, btnMaintenance, btnPower, btnMove}) Show(n, false);
        return;
    }
    // At most one tip a call; the HUD shows each only once a scene.
    if (b->Alert.Type == A::NOT_ENOUGH_WORKERS)
        ColonyOf(*this).hud().ShowTip("TIP_NOT_ENOUGH_WORKERS");
    else if (b->Maintenance < Core::LOW_MAINTENANCE_ALERT_LIMIT)
        ColonyOf(*this).hud().ShowTip("TIP_LOW_MAINTENANCE1");
    else if (b->Maintenance < kRepairOfferBelow)
        ColonyOf(*this).hud().ShowTip("TIP_LOW_MAINTENANCE0");
    // Storages cannot be switched off.
    Show(btnPower, b->StorageType() == R::None);
    SetPowerLook();
    Show(btnDemolish, true);
    Show(btnMove, true);
    if (btnMove) SetText(btnMove->Find("Text"), Labels::Get("DETAIL_MOVE"));
    if (btnMaintenance) SetText(btnMaintenance->Find("Text"), Labels::Get("DETAIL_REPAIR"));
    if (btnDemolish) SetText(btnDemolish->Find("Text"), Labels::Get("DETAIL_DEMOLISH"));
    Show(btnMaintenance, b->Maintenance < kRepairOfferBelow);
    // After the last Show, because only the buttons shown by now get a place.
    SpreadButtons();
}

// The shown action buttons share the panel's width evenly, so a hidden one leaves no gap.
void MenuScriptDetail::SpreadButtons() {
    // The list's order is the order from left to right: power, move, repair, demolish.
    std::vector<Node*> shown;
    for (Node* n : {btnPower, btnMove, btnMaintenance, btnDemolish})
        if (Shown(n)) shown.push_back(n);
    const Node* panel = shown.empty() ? nullptr : shown.front()->parent();
    if (!panel) return;
    const float width = panel->Size().x;
    // Each button sits in the middle of its equal share, measured from the panel's centre. Four
    // buttons on a width of 800 land at -300, -100, 100 and 300; three on 900 land at -300, 0 and
    // 300.
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->anchoredPosition.x =
            (static_cast<float>(i) + 0.5f) * width / static_cast<float>(shown.size()) - width / 2;
}

void MenuScriptDetail::SetPowerLook() {
    Building* b = currentBuilding();
    if (!b || !btnPower) return;
    // The caption names what a press will do, so a stopped building reads as power on.
    const bool stopped = b->State == S::STOPPED;
    if (btnPower->image)
        btnPower->image->SetSprite(engine::Assets::GetSprite(stopped ? "Sprites/buttons/btn_detail_power0"
                                                                     : "Sprites/buttons/btn_detail_power1"));
    SetText(btnPower->Find("Text"), Labels::Get(stopped ? "DETAIL_POWER_ON" : "DETAIL_POWER_OFF"));
}

void MenuScriptDetail::SetStorage() {
    Building* b = currentBuilding();
    if (!b) return;
    const R type = b->StorageType();
    if (type == R::None) {
        Show(pnlStorage, false);
        return;
    }
    // SetProduction writes the same heading later in Tick, so a building with both a store and
    // products ends up with the production heading.
    SetText(txtTitle2, Labels::Get("存储"));
    const float capacity = b->StorageCapacity(type);  // 0 while it is being built
    // The block also names what it holds, as the rows do.
    SetRow(pnlStorage, "icon_" + Enums::Name(type), Labels::Get(Enums::Name(type)),
           Format::Number(b->Stored, "0") + "/" + Format::Number(capacity, "0"),
           capacity > 0 ? b->Stored / capacity : 0.0f);
    if (Node* n = pnlStorage ? pnlStorage->Find("ImageFill") : nullptr; n && n->image)
        n->image->color = engine::Color::Bytes(79, 134, 198);  // stores read apart from flows
}

void MenuScriptDetail::SetConsumption() {
    Building* b = currentBuilding();
    if (!b) return;
    // Maintenance runs on a scale of 100, so 45 fills 0.45 of the bar, and the same fraction picks
    // the bar's colour.
    SetRow(objConspMaintenance, "icon_Maintenance", Labels::Get("Maintenance"),
           Format::Number(b->Maintenance, "0"), b->Maintenance / 100.0f);
    if (objConspMaintenance)
        if (Node* n = objConspMaintenance->Find("ImageFill"); n && n->image)
            n->image->color = Colors::COLOR_BY_FILL(b->Maintenance / 100.0f);

    // Without jobs there is nothing to divide by, so the row shows 0/0 and an empty bar.
    const int jobs = b->ConsumptionWorker();
    if (jobs == 0)
        SetRow(objConspWorkers, "icon_Workers", Labels::Get("Workers"), "0/0", 0.0f);
    else
        SetRow(objConspWorkers, "icon_Workers", Labels::Get("Workers"),
               Format::General(b->WorkerBusy) + "/" + std::to_string(jobs),
               b->WorkerBusy / static_cast<float>(jobs));

    // The building's need is shown as a share of the colony's whole CPU storage: 5 out of 20 reads
    // 25%. With no storage the share is 0. The text is not capped, so a share of 1.2 reads 120%
    // beside a full bar.
    const float c = b->ConsumptionMemory();
    const float s = ColonyOf(*this).colony().resources.Get(R::CPU).Storage();
    const float share = s > 0 ? c / s : 0.0f;
    SetRow(objConspCPU, "icon_CPU", Labels::Get("CPU"), Format::Number(share * 100.0f, "0") + "%", share);

    Node* inputs[] = {objConsp0, objConsp1, objConsp2};
    // All three are hidden first, so a building with fewer inputs keeps no row from the one shown
    // before it.
    for (Node* row : inputs) Show(row, false);
    const auto& consumptions = b->Consumptions();
    // The panel has three input rows; a fourth input would not be listed.
    for (size_t i = 0; i < consumptions.size() && i < 3; ++i) {
        SetFlowRow(inputs[i], consumptions[i], b->Consumption(consumptions[i].ResourceType));
    }
}

// The rows stay hidden until SetConsumption runs again, which happens on No, after a successful
// repair or when Set shows a building.
void MenuScriptDetail::HideConsumption() {
    for (Node* row : {objConspMaintenance, objConspWorkers, objConspCPU, objConsp0, objConsp1, objConsp2})
        Show(row, false);
    Show(pnlQuestion, true);
}

void MenuScriptDetail::SetProduction() {
    Building* b = currentBuilding();
    if (!b) return;
    const auto& productions = b->Productions();
    if (productions.empty()) {
        Show(objProd0, false);
        Show(objProd1, false);
        return;
    }
    SetText(txtTitle2, Labels::Get("生产"));
    Node* rows[] = {objProd0, objProd1};
    // Goes over both rows rather than over the products, so that a single product also hides the
    // second row.
    for (size_t i = 0; i < 2; ++i) {
        if (i >= productions.size()) {
            Show(rows[i], false);
            continue;
        }
        SetFlowRow(rows[i], productions[i], b->Production(productions[i].ResourceType));
    }
}

void MenuScriptDetail::SetAlert() {
    Building* b = currentBuilding();
    if (!b || !pnlAlarm) return;
    A type = A::NONE;
    R resource = R::None;
    // The building's own alert counts only while it is started or paused. A stopped one gets the
    // STOPPED alert instead, and in other states, such as construction, the strip is hidden.
    if ((b->State == S::STARTED || b->State == S::PAUSED) && b->Alert.Type != A::NONE) {
        type = b->Alert.Type;
        resource = b->Alert.ResourceType;
    } else if (b->State == S::STOPPED) {
        type = A::STOPPED;
    }
    if (type == A::NONE) {
        Show(pnlAlarm, false);
        return;
    }
    Show(pnlAlarm, true);
    if (Node* n = pnlAlarm->Find("Image"); n && n->image)
        n->image->color = Colors::Of(AlertLook::AlertColor(type));
    // The strip's colour says how grave it is; the sign says it too, as on the map and in the list.
    if (Node* n = pnlAlarm->Find("Sign"); n && n->image)
        n->image->SetSprite(IconSprites::Resolve(AlertLook::AlertIcon(type)));
    SetText(pnlAlarm->Find("Text"), AlertLook::AlertDescription(type, resource));
}

// The right column holds the store and the products; whichever are shown sit from the top down,
// and its heading goes when it holds nothing.
void MenuScriptDetail::StackRightColumn() {
    // A hidden row takes no step. With a top of -100 and a step of 80, two products without a
    // store sit at -100 and -180.
    float y = rightColumnTop_;
    for (Node* n : {pnlStorage, objProd0, objProd1}) {
        if (!Shown(n)) continue;
        n->anchoredPosition.y = y;
        y -= rightColumnStep_;
    }
    // The second product needs no check, because SetProduction never shows it without the first.
    Show(txtTitle2, Shown(pnlStorage) || Shown(objProd0));
}

// ---- Buttons

void MenuScriptDetail::PowerOnOFf() {
    Building* b = currentBuilding();
    if (!b) return;
    ColonyScene& scene = ColonyOf(*this);
    scene.ShowResult(Actions::Power(scene.colony(), b->Index));
    // The alert strip and the button change with the press instead of waiting for the next Tick.
    SetAlert();
    SetPowerLook();
    // The released workers show at once.
    if (!Shown(pnlQuestion)) SetConsumption();
}

void MenuScriptDetail::Move() {
    Building* b = currentBuilding();
    if (!b) return;
    ColonyOf(*this).view().MoveBuildingUI(b->Index, b->ID);
}

void MenuScriptDetail::QuestionDemolish() {
    // Nothing is demolished yet; this only records which action QuestionYes will carry out.
    questionIndex = 1;
    SetText(txtQuestion, Labels::Get("QUESTION_DEMOLISH"));
    HideConsumption();
}

void MenuScriptDetail::QuestionMaintenance() {
    Building* b = currentBuilding();
    if (!b) return;
    questionIndex = 2;
    // The label takes the number of tools the repair needs.
    SetText(txtQuestion, Labels::Get("QUESTION_MAINTENANCE", Format::Number(b->MaintenanceTools(), "0")));
    HideConsumption();
}

void MenuScriptDetail::QuestionYes() {
    Building* b = currentBuilding();
    if (!b) return;
    ColonyScene& scene = ColonyOf(*this);
    if (questionIndex == 2) {
        // Lacking tools, the question stays open and the warning says why.
        const ActionResult repaired = Actions::Repair(scene.colony(), b->Index);
        scene.ShowResult(repaired);
        if (repaired) {
            Show(pnlQuestion, false);
            // Hidden at once, and the remaining buttons then close the gap, without waiting for
            // the next Tick.
            Show(btnMaintenance, false);
            SpreadButtons();
            SetConsumption();
        }
    } else if (questionIndex == 1) {
        // The building is not used after this call, as its slot may now be empty. The menu closes
        // whatever the result was.
        scene.ShowResult(Actions::Demolish(scene.colony(), b->Index));
        scene.menus().CloseMenu();
    }
}

// Changes nothing in the colony. SetConsumption both refills the rows and makes them visible
// again.
void MenuScriptDetail::QuestionNo() {
    Show(pnlQuestion, false);
    SetConsumption();
}
