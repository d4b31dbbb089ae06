#pragma once
// Menu switching on the colony screen: at most one panel open over the map. Opening a panel closes
// the open one first; the settings panel pauses the game (loop stopped, time scale 0, sound off);
// the resources, resource detail and construction panels lock map panning. The panel controllers
// plug in through Register; a panel whose layout is not there yet is built as a frame (title and
// close button) so that every menu has its panel.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "rules/enums.h"
#include "sim/building.h"
#include "ui/drag_scroll.h"

class MenuManager : public engine::Behaviour {
public:
    // What a panel's controller does when its menu opens (set) and once per second while it is
    // open (refresh). Refresh runs only for the menus the loop refreshes: Detail, Objectives,
    // Alerts, LifeSupport, Resources, Construction and the three cargo menus.
    struct MenuHooks {
        std::function<void()> set;
        std::function<void()> refresh;
    };

    // Loads the "menus" layout (arrows, the close button, the panel frame), finds the eleven panels
    // under the canvas (building frames for the missing ones), hides them, wires the HUD's menu
    // buttons and the close button. Install it after the HUD and the panels' own layouts, in the
    // colony scene.
    static MenuManager& Install(engine::Scene& scene);

    void Register(Enums::Menu menu, MenuHooks hooks);

    void OpenMenu(Enums::Menu menuType);
    void CloseMenu();
    void UpdateCurrentMenu();
    Enums::Menu CurrentMenu() const { return currentMenuType; }
    // The detail menu shows another slot's building.
    void SetDetail(int index);
    // The hint arrows: imgArrow1 leads to the construction menu, imgArrow2 to the trade ship,
    // which the camera then brings into view.
    void ShowConstructionArrow();
    void ShowTradeShipArrow();
    // Closes the menus, glides the camera until the slot stands in the middle of the view and
    // selects it on the map (the message log's alert entries).
    void ShowSlotOnMap(int index);
    // The objectives button's attention animation ("Param": 1 pulses, 0 stops).
    void SetObjectivesButtonParam(int value);

    // Sets the resource detail panel up for a resource, then opens it.
    void OpenMenuResourceDetail(Enums::Resource type);
    // The building of the selected slot; only while the map's currentBuildingIndex is a slot index.
    Building& SelectedBuilding();
    // The resource the resource detail panel was last set up for.
    Enums::Resource SelectedResource() const { return selectedResource_; }

    // Scrolls the open panel's list that holds the node until the node lies wholly in sight, as a
    // player's drag would (the script commands' taps on entries); false when no open list holds it.
    bool ScrollIntoSight(const engine::Node& node);

    // The panel object of a menu value (the three cargo menus share one); nothing for None and Tech.
    engine::Node* Panel(Enums::Menu menu) const;

    // The objectives button's attention animation follows the walkthrough of the loaded colony.
    void Start() override;
    // While the walkthrough wants it, imgArrow2 stays above the trade ship's button on the map
    // (kTradeShipButton), shown only while nothing covers the ship.
    void Update() override;
    static constexpr const char* kTradeShipButton = "btnSpaceship2";

    Enums::Menu currentMenuType = Enums::Menu::None;
    Enums::Menu nextMenuType = Enums::Menu::None;
    engine::Node* imgArrow1 = nullptr;
    engine::Node* imgArrow2 = nullptr;
    engine::Node* BtnClose = nullptr;

    // The names of the panels, in the order of their fields.
    static constexpr std::array<const char*, 11> kPanelNames = {
        "MenuExperience",   "MenuDetail",         "MenuObjectives",       "MenuAlerts",
        "MenuLifeSupport",  "MenuResources",      "MenuResourceDetail",   "MenuConstruction",
        "MenuSpaceshipCargo", "MenuSpaceshipUpgrade", "MenuSettings"};

private:
    bool tradeArrowWanted_ = false;  // the walkthrough points at the trade ship
    void Wire(engine::Scene& scene);
    // Puts the HUD's overlays where they leave the open panel's controls in reach.
    void PlaceOverlays();
    // Places the overlays over the open panel. The height (with their gaps, in canvas units) that
    // the message box and the reveal banner need where they still cover a control of the panel, the
    // HUD or the menu bar; 0 when neither does.
    float PlaceOnce();
    // The open panel's scrolling lists give up `room` at their bottom edge (all of them again at
    // 0), keeping their scroll within what is left.
    void YieldLists(float room);
    void BringTradeShipIntoView();
    engine::Node* BuildFrame(engine::Scene& scene, const std::string& panel);
    void ShowPanel(Enums::Menu menu, bool shown);
    void Hook(Enums::Menu menu, bool refresh);
    void PlayClick();
    void LockMap(bool locked);

    std::map<std::string, engine::Node*> panels_;
    std::map<Enums::Menu, MenuHooks> hooks_;
    engine::Node* btnMenuObjectives_ = nullptr;
    engine::Node* hudBottom_ = nullptr;
    std::vector<engine::Node*> hudTop_;  // the HUD's figures with the ship rows, and its speed buttons
    struct Overlay {
        engine::Node* node;
        engine::Vec2 home;  // its place in the layout, kept while no panel is open
    };
    std::vector<Overlay> overlays_;
    // Lists that scroll under a drag and give up a band for an overlay that finds no room.
    struct YieldingList {
        engine::Node* frame;    // clips the entries
        engine::Node* content;  // the entries, moved up by `scroll`
        float full = 0;         // the frame's height in the layout
        float scroll = 0;
        float most = 0;  // the farthest it scrolls in its frame of the moment
        DragScroll drag;
    };
    std::vector<YieldingList> lists_;
    Enums::Resource selectedResource_ = Enums::Resource::None;
};
