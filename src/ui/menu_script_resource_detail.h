#pragma once
// The resource detail menu: one resource's name, description, icon and figures of the moment it
// opened, and the production chain it belongs to; the tabs show its stock, production and
// consumption over the last hour or day in the chain's place.

#include "engine/scene.h"
#include "rules/enums.h"
#include "ui/history_chart.h"

class MenuScriptResourceDetail : public engine::Behaviour {
public:
    // Loads the "menu_resource_detail" layout (root node "MenuResourceDetail") and adds the controller.
    static MenuScriptResourceDetail& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    engine::Node* btnClose = nullptr;
    engine::Node* btnClose2 = nullptr;
    engine::Node* btnBack = nullptr;
    engine::Node* txtName = nullptr;
    engine::Node* txtDesc = nullptr;
    engine::Node* imgIcon = nullptr;
    engine::Node* txtConsp = nullptr;
    engine::Node* txtProd = nullptr;
    engine::Node* txtStored = nullptr;
    engine::Node* txtStorage = nullptr;
    engine::Node* ProdViewConcrete = nullptr;
    engine::Node* ProdViewTool = nullptr;
    engine::Node* ProdViewPantenite = nullptr;
    engine::Node* ProdViewWater = nullptr;
    engine::Node* btnHour = nullptr;
    engine::Node* btnDay = nullptr;
    engine::Node* Charts = nullptr;
    engine::Node* chartStock = nullptr;
    engine::Node* chartFlow = nullptr;  // production and consumption
    HistoryChart::Period period = HistoryChart::Period::None;

    void Start() override;  // the title, the captions and the building names of the chains
    // Fills the panel for a resource; runs before the panel is shown.
    void Set(Enums::Resource type);
    // The period's charts in the chain's place (None: the chain); tapping a lit tab calls None.
    void ShowPeriod(HistoryChart::Period shown);

private:
    Enums::Resource type_ = Enums::Resource::None;
    engine::Node* chain_ = nullptr;  // the chain picture of the resource, if it has one
};
