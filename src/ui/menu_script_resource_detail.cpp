/*
 * Shows one resource either as figures with a production chain picture or as history charts. Set
 * comes first for a resource: it writes the figures, stores the resource and its chain picture in
 * type_ and chain_, and ends in ShowPeriod. ShowPeriod reads those two fields to decide which view
 * is visible and which series feed the charts. The tab buttons call ShowPeriod directly, so they
 * act on whatever Set stored last. The chosen period lives in a field and carries over from one
 * resource to the next.
 */
#include "ui/menu_script_resource_detail.h"

#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "rules/resources.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using engine::Node;
using Extensions::SetText;
using R = Enums::Resource;

namespace {

// The sections between semicolons are for positive, negative and zero values, so a gain shows its
// plus sign and zero reads 0.0.
constexpr const char* kSigned = "+#.#;-#.#;0.0";

// A missing node is logged and returned as null instead of stopping the setup, so a caller has to
// test the result before using it.
Node* Need(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("resource detail menu: no node " + name);
    return node;
}

// The text nodes inside the chain pictures and the building each one names.
struct ChainName {
    const char* node;
    const char* building;
};
// The building name plus "_NAME" is the label key: the text node txtIronExtracter gets the label
// IRONMINER_NAME.
constexpr ChainName kChainNames[] = {
    {"txtMineralExtracter", "MINERALMINER"},         {"txtConcreteFactory", "CONCRETEFACTORY"},
    {"txtIronExtracter", "IRONMINER"},               {"txtToolFactory", "TOOLFACTORY"},
    {"txtPanteniteOreExtractor", "PANTENITEOREMINER"}, {"txtPanteniteRefinery", "PANTENITEREFINERY"},
    {"txtWaterExtractor", "WATERMINER"},             {"txtOxygenGenerator", "OXYGENGENERATOR"},
    {"txtGreenhouse", "GREENHOUSE"},                 {"txtFuelRefinery", "FUELREFINERY"}};
}  // namespace

MenuScriptResourceDetail& MenuScriptResourceDetail::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_resource_detail");
    Node* root = scene.canvas().FindChild("MenuResourceDetail");
    if (!root) {
        engine::Log::Warn("resource detail menu: the layout has no node \"MenuResourceDetail\"");
        root = &scene.canvas().CreateChild("MenuResourceDetail");
    }
    MenuScriptResourceDetail& m = scene.AddBehaviour<MenuScriptResourceDetail>(*root);
    m.txtTitle = Need(*root, "txtTitle");
    m.btnClose = Need(*root, "btnClose");
    m.btnClose2 = Need(*root, "btnClose2");
    m.btnBack = Need(*root, "btnBack");
    m.txtName = Need(*root, "txtName");
    m.txtDesc = Need(*root, "txtDesc");
    m.imgIcon = Need(*root, "imgIcon");
    m.txtConsp = Need(*root, "txtConsp");
    m.txtProd = Need(*root, "txtProd");
    m.txtStored = Need(*root, "txtStored");
    m.txtStorage = Need(*root, "txtStorage");
    m.ProdViewConcrete = Need(*root, "ProdViewConcrete");
    m.ProdViewTool = Need(*root, "ProdViewTool");
    m.ProdViewPantenite = Need(*root, "ProdViewPantenite");
    m.ProdViewWater = Need(*root, "ProdViewWater");
    m.btnHour = Need(*root, "btnHour");
    m.btnDay = Need(*root, "btnDay");
    m.Charts = Need(*root, "Charts");
    if (m.Charts) {
        // The two charts share the height of the Charts node, the flow chart starting halfway
        // down. With a height of 400 each is 192 tall and they start at 0 and -200, which leaves 8
        // units free under each.
        const engine::Vec2 size = m.Charts->sizeDelta;
        m.chartStock = &HistoryChart::Create(*m.Charts, "ChartStock", {0, 0}, {size.x, size.y / 2 - 8});
        m.chartFlow = &HistoryChart::Create(*m.Charts, "ChartFlow", {0, -size.y / 2}, {size.x, size.y / 2 - 8});
    }
    using P = HistoryChart::Period;
    const std::pair<Node*, P> tabs[] = {{m.btnHour, P::Hour}, {m.btnDay, P::Day}};
    for (const auto& [tab, period] : tabs) {
        const P p = period;  // a structured binding cannot be captured by the browser build's compiler
        // Tapping the tab of the current period passes None and brings the chain back; tapping the
        // other tab switches straight to that period. The comparison reads m.period at the time of
        // the tap, while p is fixed per button.
        if (tab && tab->button) tab->button->AddListener([&m, p] { m.ShowPeriod(m.period == p ? P::None : p); });
    }
    for (Node* close : {m.btnClose, m.btnClose2})
        if (close && close->button) close->button->AddListener([&m] { ColonyOf(m).menus().CloseMenu(); });
    // Back returns to the resource list, unlike the two close buttons, which leave the menus.
    if (m.btnBack && m.btnBack->button)
        m.btnBack->button->AddListener([&m] { ColonyOf(m).menus().OpenMenu(Enums::Menu::Resources); });
    return m;
}




void MenuScriptResourceDetail::Start() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("ResourceDescription")));
    // The text nodes sit inside the chain pictures, so they are searched from the menu's own node,
    // and their names are written once for all chains.
    for (const ChainName& c : kChainNames) SetText(node().Find(c.node), Labels::Get(std::string(c.building) + "_NAME"));
    if (btnClose) SetText(btnClose->Find("Text"), Format::ToUpper(Labels::Get("Close")));
    if (btnBack) SetText(btnBack->Find("Text"), Format::ToUpper(Labels::Get("Back")));
    SetText(node().Find("txtConspCaption"), Labels::Get("消费"));
    SetText(node().Find("txtProdCaption"), Labels::Get("生产"));
    SetText(node().Find("txtStoredCaption"), Labels::Get("Stored"));
    SetText(node().Find("txtStorageCaption"), Labels::Get("存储"));
    HistoryChart::SetTabs(btnHour, btnDay, period);
}

void MenuScriptResourceDetail::Set(R type) {
    const std::string name = Enums::Name(type);
    SetText(txtName, Format::ToUpper(Labels::Get(name)));
    SetText(txtDesc, Labels::Get(name + "_DESC"));
    if (imgIcon && imgIcon->image) imgIcon->image->SetSprite(IconSprites::IconSprite("icon_" + name));
    // The figures are read here and not in ShowPeriod, so changing tabs does not refresh them;
    // another call to Set does.
    const Resource& r = ColonyOf(*this).colony().resources.Get(type);
    SetText(txtConsp, Helper::FloatToString(r.Consumption, kSigned));
    SetText(txtProd, Helper::FloatToString(r.Production, kSigned));
    SetText(txtStored, Helper::FloatToString(r.Stored, "0"));
    SetText(txtStorage, Helper::FloatToString(r.Storage(), "0"));

    // Resources of one chain share a picture, for example Iron and Tools. A type without a case,
    // such as Workers, leaves this null, and ShowPeriod then hides the four pictures.
    Node* shown = nullptr;
    switch (type) {
        case R::Mineral:
        case R::Concrete: shown = ProdViewConcrete; break;
        case R::Iron:
        case R::Tools: shown = ProdViewTool; break;
        case R::PanteniteOre:
        case R::Pantenite: shown = ProdViewPantenite; break;
        case R::Water:
        case R::Oxygen:
        case R::Hydrogen:
        case R::Food:
        case R::Fuel: shown = ProdViewWater; break;
        default: break;
    }
    // Both fields must be stored before ShowPeriod runs, or it would show the chain and the series
    // of the previous resource.
    type_ = type;
    chain_ = shown;
    ShowPeriod(period);
}

void MenuScriptResourceDetail::ShowPeriod(HistoryChart::Period shown) {
    period = shown;
    const bool charts = period != HistoryChart::Period::None;
    // Hides the four pictures while charts are on; otherwise only the one equal to chain_ stays
    // active.
    for (Node* view : {ProdViewConcrete, ProdViewTool, ProdViewPantenite, ProdViewWater})
        if (view) view->SetActive(!charts && view == chain_);
    if (Charts) Charts->SetActive(charts);
    HistoryChart::SetTabs(btnHour, btnDay, period);
    // The visibility and the tabs are already right at this point; what follows only fills charts,
    // which needs a period and loaded colony data.
    if (!charts || !ColonyOf(*this).colony().HasData()) return;
    const History& history = ColonyOf(*this).colony().data.history;
    using F = History::Figure;
    const auto series = [this](F figure) { return History::SeriesOf(type_, figure); };
    // A negative index means there is no series to draw for this resource, so the charts are not
    // filled.
    if (series(F::Stored) < 0) return;
    if (chartStock)
        HistoryChart::Fill(*chartStock, Labels::Get("Stored"), history,
                           {{series(F::Stored), engine::Color::Bytes(63, 217, 255)}}, period, "0");
    if (chartFlow)
        HistoryChart::Fill(*chartFlow, Labels::Get("生产") + " / " + Labels::Get("消费"), history,
                           {{series(F::Production), engine::Color::Bytes(120, 230, 140)},
                            {series(F::Consumption), engine::Color::Bytes(255, 110, 100)}},
                           period, kSigned);
}
