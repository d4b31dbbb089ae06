/*
 * Shows how content the colony is: a happiness figure, four worker bars and six supply and service
 * indicators with a note each. Install loads the layout and looks up the nodes, and Start writes
 * the captions, which do not change afterwards. Tick reads the colony afresh and rewrites the
 * figures, bars, colours and notes, and Set is simply a first Tick. Worker rows and notes are
 * matched by index, so Start, Tick and the numbered layout nodes must agree on their order.
 */
#include "ui/menu_script_life_support.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "sim/kpi.h"
#include "rules/resources.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using engine::Node;
using Extensions::SetText;
using Extensions::SetTextColor;
using R = Enums::Resource;

namespace {

// A missing node or one without an image is skipped, so an incomplete layout loses a bar and
// nothing else.
void SetFill(Node* node, float fill) {
    if (node && node->image) node->image->fillAmount = fill;
}
void SetImageColor(Node* node, const engine::Color& color) {
    if (node && node->image) node->image->color = color;
}
// A bar of a part against a whole; an empty bar when there is no whole.
float Fraction(float part, float whole) { return whole > 0.0f ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f; }
std::string Whole(float value) { return Helper::FloatToString(value, "0"); }

// Warns and returns null for a missing node, and Install carries on with the rest.
Node* Need(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("life-support menu: no node " + name);
    return node;
}
}  // namespace

MenuScriptLifeSupport& MenuScriptLifeSupport::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_life_support");
    Node* root = scene.canvas().FindChild("MenuLifeSupport");
    if (!root) {
        engine::Log::Warn("life-support menu: the layout has no node \"MenuLifeSupport\"");
        // The new node has no children, so each lookup below warns and leaves its pointer null.
        root = &scene.canvas().CreateChild("MenuLifeSupport");
    }
    MenuScriptLifeSupport& m = scene.AddBehaviour<MenuScriptLifeSupport>(*root);
    m.txtTitle = Need(*root, "txtTitle");
    m.BtnClose = Need(*root, "BtnClose");
    m.BtnClose2 = Need(*root, "BtnClose2");
    m.ImgHappinessFill = Need(*root, "ImgHappinessFill");
    m.ImgHappinessIcon = Need(*root, "ImgHappinessIcon");
    m.txtHappinessName = Need(*root, "txtHappinessName");
    m.txtHappinessValue = Need(*root, "txtHappinessValue");
    for (size_t i = 0; i < 4; ++i) {
        m.ImgWorkerFill[i] = Need(*root, "ImgWorkerFill" + std::to_string(i));
        m.txtWorkerName[i] = Need(*root, "txtWorkerName" + std::to_string(i));
        m.txtWorkerValue[i] = Need(*root, "txtWorkerValue" + std::to_string(i));
    }
    m.txtWaterName = Need(*root, "txtWaterName");
    m.txtFoodName = Need(*root, "txtFoodName");
    m.txtOxygenName = Need(*root, "txtOxygenName");
    m.txtCarbonName = Need(*root, "txtCarbonName");
    m.txtHealthName = Need(*root, "txtHealthName");
    m.txtEducationName = Need(*root, "txtEducationName");
    m.imgWaterFill = Need(*root, "imgWaterFill");
    m.imgFoodFill = Need(*root, "imgFoodFill");
    m.imgOxygenFill = Need(*root, "imgOxygenFill");
    m.imgCarbonFill = Need(*root, "imgCarbonFill");
    m.imgHealthFill = Need(*root, "imgHealthFill");
    m.imgEducationFill = Need(*root, "imgEducationFill");
    for (size_t i = 0; i < 6; ++i) m.txtNote[i] = Need(*root, "txtNote" + std::to_string(i));
    for (Node* close : {m.BtnClose, m.BtnClose2})
        if (close && close->button) close->button->AddListener([&m] { ColonyOf(m).menus().CloseMenu(); });
    return m;
}




void MenuScriptLifeSupport::Start() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("Happiness")));
    if (BtnClose) SetText(BtnClose->Find("Text"), Format::ToUpper(Labels::Get("Close")));
    SetText(txtHappinessName, Labels::Get("Happiness"));
    // The order fixes the meaning of the indices in Tick: 0 idle, 1 busy, 2 jobs, 3 housing.
    const char* workers[] = {"Idle", "Busy", "Jobs", "Housing"};
    for (size_t i = 0; i < 4; ++i) SetText(txtWorkerName[i], Labels::Get(workers[i]));
    SetText(txtWaterName, Labels::Get("Water"));
    SetText(txtFoodName, Labels::Get("Food"));
    SetText(txtOxygenName, Labels::Get("Oxygen"));
    SetText(txtCarbonName, Labels::Get("CarbonDioxide"));
    SetText(txtHealthName, Labels::Get("Health"));
    SetText(txtEducationName, Labels::Get("Education"));
}

void MenuScriptLifeSupport::Set() { Tick(); }

void MenuScriptLifeSupport::Tick() {
    // Happiness: the icon's colour and face follow the figure; name, value and bar take its colour.
    const float happiness = ColonyOf(*this).colony().kpi.Happiness;
    // Happiness runs on a scale of 100. Only the bar and its colour use the clamped fraction; the
    // text prints the figure itself.
    const float fill = std::clamp(happiness / 100.0f, 0.0f, 1.0f);
    SetFill(ImgHappinessFill, fill);
    SetText(txtHappinessValue, Helper::FloatToString(happiness, "0") + "%");
    const engine::Color color = Colors::COLOR_BY_FILL(fill);
    if (ImgHappinessIcon && ImgHappinessIcon->image) {
        // Both limits are exclusive: 66 gets the first face, exactly 65 the second, and exactly 35
        // the third.
        const char* face = happiness > 65 ? "icon_Happiness" : happiness > 35 ? "icon_Happiness1" : "icon_Happiness2";
        ImgHappinessIcon->image->SetSprite(IconSprites::IconSprite(face));
        ImgHappinessIcon->image->color = color;
    }
    SetTextColor(txtHappinessValue, color);
    SetImageColor(ImgHappinessFill, color);
    SetTextColor(txtHappinessName, color);

    const float workers = ColonyOf(*this).colony().resources.Workers();
    // The storage of the Workers resource is the colony's housing, the number of workers it has
    // room for.
    const float housing = ColonyOf(*this).colony().resources.Get(R::Workers).Storage();
    // Idle and busy are parts of the whole workforce: 3 idle out of 12 fill a quarter of the bar
    // and read 3/12.
    SetFill(ImgWorkerFill[0], Fraction(ColonyOf(*this).colony().resources.WorkersIdle(), workers));
    SetText(txtWorkerValue[0], Whole(ColonyOf(*this).colony().resources.WorkersIdle()) + "/" + Whole(workers));
    SetFill(ImgWorkerFill[1], Fraction(ColonyOf(*this).colony().resources.WorkersBusy, workers));
    SetText(txtWorkerValue[1], Whole(ColonyOf(*this).colony().resources.WorkersBusy) + "/" + Whole(workers));
    // Here the workforce is the part and the jobs are the whole: 12 workers for 16 jobs fill 0.75,
    // and 20 workers fill the bar completely. With no jobs the bar is empty. The text gives the
    // jobs alone.
    SetFill(ImgWorkerFill[2], Fraction(workers, ColonyOf(*this).colony().resources.JobsTotal));
    SetText(txtWorkerValue[2], Whole(ColonyOf(*this).colony().resources.JobsTotal));
    // Works as the jobs bar does, so a full bar means that the workers take up all the housing.
    SetFill(ImgWorkerFill[3], Fraction(workers, housing));
    SetText(txtWorkerValue[3], Whole(housing));

    // Each bar stands beside its own figure, so the loop can treat all six alike, and a missing
    // bar is passed over by the helpers.
    const std::pair<Node*, float> indicators[] = {
        {imgWaterFill, ColonyOf(*this).colony().kpi.Water},         {imgFoodFill, ColonyOf(*this).colony().kpi.Food},     {imgOxygenFill, ColonyOf(*this).colony().kpi.Oxygen},
        {imgCarbonFill, ColonyOf(*this).colony().kpi.CarbonDioxide}, {imgHealthFill, ColonyOf(*this).colony().kpi.Health}, {imgEducationFill, ColonyOf(*this).colony().kpi.Education}};
    for (const auto& [bar, value] : indicators) {
        // The figures share the scale of 100, so 40 fills 0.4 of the bar, and the same fraction
        // chooses its colour.
        const float f = std::clamp(value / 100.0f, 0.0f, 1.0f);
        SetFill(bar, f);
        SetImageColor(bar, Colors::COLOR_BY_FILL(f));
    }

    const Colony& colony = ColonyOf(*this).colony();
    // The notes follow the order of the indicators above. The first three are worked out from the
    // colony's resources.
    SetText(txtNote[0], KPI::Note(colony.resources, R::Water));
    SetText(txtNote[1], KPI::Note(colony.resources, R::Food));
    SetText(txtNote[2], KPI::Note(colony.resources, R::Oxygen));
    // The last three are worked out from the colony's data, each for the building type whose ID is
    // passed.
    SetText(txtNote[3], KPI::Note(colony.data, "CARBONDIOXIDEREMOVER", 50));
    SetText(txtNote[4], KPI::Note(colony.data, "MEDICALCLINIC", 40));
    SetText(txtNote[5], KPI::Note(colony.data, "TECHNOLOGYINSTITUTE", 60));
}
