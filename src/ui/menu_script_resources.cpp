/*
 * Lists the colony's resources in rows and can swap the rows for charts of the colony's history.
 * Install collects the nodes and ties each row's button to its resource, and Start writes the
 * headers and applies the current period. After that SetAndTick refreshes rows and charts from the
 * colony, while ShowPeriod switches between the two views. The period field is the shared switch:
 * FillCharts does nothing while it is None. A tap on a row leaves this menu through the menu
 * manager for the detail of that resource.
 */
#include "ui/menu_script_resources.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using engine::Node;
using Extensions::SetText;

namespace {

constexpr const char* kSigned = "+#.#;-#.#;0.0";
// The two row backgrounds differ in alpha as well as hue: a low row is tinted at 60 of 255, a
// normal one at 15. FillItem picks between them.
const engine::Color kRowLow = engine::Color::Bytes(255, 61, 59, 60);
const engine::Color kRowNormal = engine::Color::Bytes(220, 248, 255, 15);

// Logs a missing node and returns null; the fields filled from it may therefore be null for the
// life of the menu.
Node* Need(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("resources menu: no node " + name);
    return node;
}
}  // namespace

MenuScriptResources& MenuScriptResources::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_resources");
    Node* root = scene.canvas().FindChild("MenuResources");
    if (!root) {
        engine::Log::Warn("resources menu: the layout has no node \"MenuResources\"");
        root = &scene.canvas().CreateChild("MenuResources");
    }
    MenuScriptResources& m = scene.AddBehaviour<MenuScriptResources>(*root);
    m.txtTitle = Need(*root, "txtTitle");
    m.BtnClose = Need(*root, "BtnClose");
    m.BtnClose2 = Need(*root, "BtnClose2");
    m.txtName = Need(*root, "txtName");
    m.txtStorage = Need(*root, "txtStorage");
    m.txtConsumption = Need(*root, "txtConsumption");
    m.txtProduction = Need(*root, "txtProduction");
    m.txtActual0 = Need(*root, "txtActual0");
    m.txtActual1 = Need(*root, "txtActual1");
    m.txtNet = Need(*root, "txtNet");
    m.btnHour = Need(*root, "btnHour");
    m.btnDay = Need(*root, "btnDay");
    m.Charts = Need(*root, "Charts");
    if (m.Charts) {
        const engine::Vec2 size = m.Charts->sizeDelta;
        // Each chart gets an equal slot and leaves 12 units of it free. With a height of 480 a
        // slot is 120, a chart 108 tall, and the charts start at 0, -120, -240 and -360.
        const float h = size.y / kCharts;
        for (int i = 0; i < kCharts; ++i)
            m.chartBoxes[static_cast<size_t>(i)] =
                &HistoryChart::Create(*m.Charts, "Chart" + std::to_string(i), {0, -h * static_cast<float>(i)}, {size.x, h - 12});
    }
    using P = HistoryChart::Period;
    const std::pair<Node*, P> tabs[] = {{m.btnHour, P::Hour}, {m.btnDay, P::Day}};
    for (const auto& [tab, period] : tabs) {
        const P p = period;  // a structured binding cannot be captured by the browser build's compiler
        // A tap on the tab already in force passes None and returns to the rows. m.period is read
        // when the tap happens, so the result follows the current view and not the one at setup.
        if (tab && tab->button) tab->button->AddListener([&m, p] { m.ShowPeriod(m.period == p ? P::None : p); });
    }
    for (Node* close : {m.BtnClose, m.BtnClose2})
        if (close && close->button) close->button->AddListener([&m] { ColonyOf(m).menus().CloseMenu(); });
    for (int n = 0; n < kRows; ++n) {
        Node* row = Need(*root, "Row" + std::to_string(n));
        // The node is stored even when it is null, so that the index in rowObjects stays in step
        // with kRowResources.
        m.rowObjects[static_cast<size_t>(n)] = row;
        Node* button = row ? row->FindChild("Button") : nullptr;
        if (button && button->button)
            button->button->AddListener([&m, type = kRowResources[static_cast<size_t>(n)]] { m.OpenMenuDetail(type); });
    }
    return m;
}




void MenuScriptResources::Start() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("Resources")));
    SetText(txtName, Labels::Get("Name"));
    SetText(txtStorage, Labels::Get("存储"));
    SetText(txtConsumption, Labels::Get("消费"));
    SetText(txtProduction, Labels::Get("生产"));
    const std::string actual = Labels::Get("Actual") + "/" + Labels::Get("容量");
    SetText(txtActual0, actual);
    SetText(txtActual1, actual);
    SetText(txtNet, Labels::Get("Net"));
    if (BtnClose) SetText(BtnClose->Find("Text"), Format::ToUpper(Labels::Get("Close")));
    // Brings the visibility of headers, rows and charts in line with the period, whatever the
    // layout had active.
    ShowPeriod(period);
}

void MenuScriptResources::SetAndTick() {
    // Rows are filled even while charts cover them, so they are up to date when the player
    // switches back.
    for (int n = 0; n < kRows; ++n) FillItem(n, ColonyOf(*this).colony().resources.Get(kRowResources[static_cast<size_t>(n)]));
    FillCharts();
}

void MenuScriptResources::ShowPeriod(HistoryChart::Period shown) {
    // The period has to be stored before FillCharts runs below, as that method reads the field and
    // takes no argument.
    period = shown;
    const bool charts = period != HistoryChart::Period::None;
    if (Charts) Charts->SetActive(charts);
    // Title and close buttons are left out of this list and stay visible in both views.
    for (Node* header : {txtName, txtStorage, txtConsumption, txtProduction, txtActual0, txtActual1, txtNet})
        if (header) header->SetActive(!charts);
    for (Node* row : rowObjects)
        if (row) row->SetActive(!charts);
    HistoryChart::SetTabs(btnHour, btnDay, period);
    FillCharts();
}

void MenuScriptResources::FillCharts() {
    // Besides the period this checks for loaded colony data, since the history read next is part
    // of it.
    if (period == HistoryChart::Period::None || !ColonyOf(*this).colony().HasData()) return;
    const History& history = ColonyOf(*this).colony().data.history;
    using HistoryChart::Line;
    const engine::Color gold = engine::Color::Bytes(255, 214, 90), cyan = engine::Color::Bytes(63, 217, 255);
    const engine::Color white = engine::Color::Bytes(235, 245, 255), green = engine::Color::Bytes(120, 230, 140);
    // The order here is the order of chartBoxes, top to bottom. The first two charts draw the same
    // Credit series; the second sets the extra flag on its line and uses a signed format, because
    // it shows the change and not the balance.
    const struct {
        std::string title;
        std::vector<Line> lines;
        const char* format;
    } charts[kCharts] = {
        {Labels::Get("Credits"), {{History::Credit, gold}}, "#,#"},
        {Labels::Get("CHART_CREDIT_CHANGE"), {{History::Credit, gold, true}}, "+#,#;-#,#;0"},
        {Labels::Get("CHART_WORKERS"), {{History::WorkersBusy, cyan}, {History::Workers, white}}, "0"},
        {Labels::Get("Happiness"), {{History::Happiness, green}}, "0"},
    };
    for (int i = 0; i < kCharts; ++i)
        if (Node* box = chartBoxes[static_cast<size_t>(i)])
            HistoryChart::Fill(*box, charts[i].title, history, charts[i].lines, period, charts[i].format);
}

void MenuScriptResources::FillItem(int n, const Resource& resource) {
    // An index outside the rows is treated like a missing row and ignored.
    Node* row = (n >= 0 && n < kRows) ? rowObjects[static_cast<size_t>(n)] : nullptr;
    if (!row) return;
    const float s = resource.Stored;
    const float c = resource.Storage();
    const std::string name = Enums::Name(resource.Type);
    if (Node* icon = row->FindChild("ImageIcon"); icon && icon->image)
        icon->image->SetSprite(IconSprites::IconSprite("icon_" + name));
    SetText(row->FindChild("TextName"), Labels::Get(name));
    // No storage at all: an empty bar.
    if (Node* fill = row->FindChild("ImageFill"); fill && fill->image)
        fill->image->fillAmount = c > 0.0f ? std::clamp(s / c, 0.0f, 1.0f) : 0.0f;
    // Low means under a tenth of the capacity: with a capacity of 200, a stock of 15 is low and 25
    // is not. A resource without capacity is not marked low, so an unused one raises no warning.
    // The flag colours both the stock text and the row background.
    const bool low = c > 0.0f && s < c * 0.1f;
    SetText(row->FindChild("TextStored"),
            Colors::Warned(Helper::FloatToString(s, "0.0") + " / " + Helper::FloatToString(c, "0.0"), low));
    SetText(row->FindChild("TextCons0"), Helper::FloatToString(resource.Consumption, kSigned));
    SetText(row->FindChild("TextCons1"), Helper::FloatToString(resource.ConsumptionCapacity, kSigned));
    SetText(row->FindChild("TextProd0"), Helper::FloatToString(resource.Production, kSigned));
    SetText(row->FindChild("TextProd1"), Helper::FloatToString(resource.ProductionCapacity, kSigned));
    // Consumption carries its own negative sign, so the net rate is a sum: production 5 and
    // consumption -3 give +2.
    SetText(row->FindChild("TextTotal"), Helper::FloatToString(resource.Production + resource.Consumption, kSigned));
    if (row->image) row->image->color = low ? kRowLow : kRowNormal;
}

void MenuScriptResources::OpenMenuDetail(Enums::Resource type) {
    ColonyOf(*this).menus().OpenMenuResourceDetail(type);
}
