#pragma once
// The resources menu: one row per resource with its stock against capacity, its actual and
// full-capacity consumption and production and the net rate. A row's tap opens its detail. The
// tabs beside the close button show the colony's charts of the last hour or day instead.

#include <array>

#include "engine/scene.h"
#include "rules/enums.h"
#include "rules/resources.h"
#include "ui/history_chart.h"

class MenuScriptResources : public engine::Behaviour {
public:
    static constexpr int kRows = 14;
    // The resource of each row, top to bottom.
    static constexpr std::array<Enums::Resource, kRows> kRowResources = {
        Enums::Resource::Workers,  Enums::Resource::CPU,       Enums::Resource::Electricity,
        Enums::Resource::Mineral,  Enums::Resource::Concrete,  Enums::Resource::Iron,
        Enums::Resource::Tools,    Enums::Resource::Water,     Enums::Resource::Food,
        Enums::Resource::Oxygen,   Enums::Resource::Hydrogen,  Enums::Resource::Fuel,
        Enums::Resource::PanteniteOre, Enums::Resource::Pantenite};

    // Loads the "menu_resources" layout (root node "MenuResources") and adds the controller.
    static MenuScriptResources& Install(engine::Scene& scene);

    std::array<engine::Node*, kRows> rowObjects{};
    engine::Node* txtTitle = nullptr;
    engine::Node* BtnClose = nullptr;
    engine::Node* BtnClose2 = nullptr;
    engine::Node* txtName = nullptr;
    engine::Node* txtStorage = nullptr;
    engine::Node* txtConsumption = nullptr;
    engine::Node* txtProduction = nullptr;
    engine::Node* txtActual0 = nullptr;
    engine::Node* txtActual1 = nullptr;
    engine::Node* txtNet = nullptr;
    engine::Node* btnHour = nullptr;
    engine::Node* btnDay = nullptr;
    engine::Node* Charts = nullptr;  // the chart boxes, shown instead of the rows
    static constexpr int kCharts = 4;  // credit, its change per minute, workers, happiness
    std::array<engine::Node*, kCharts> chartBoxes{};
    HistoryChart::Period period = HistoryChart::Period::None;

    void Start() override;  // the title, the column headers, the close caption
    // Every row from the registry; on opening and once per second while open.
    void SetAndTick();
    void FillItem(int n, const Resource& resource);
    // The period's charts instead of the rows (None: the rows); tapping a lit tab calls None.
    void ShowPeriod(HistoryChart::Period shown);
    void FillCharts();
    // The detail panel for that resource, set up and opened by the menu switching.
    void OpenMenuDetail(Enums::Resource type);
};
