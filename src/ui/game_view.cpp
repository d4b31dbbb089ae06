/*
 * Shows the colony's slots, turns taps on them into actions and runs the game loop from the frame.
 * Install loads the layout, BuildMap fills BuildingViews and BuildingButtons in slot order, and
 * WireSlots then adds the taps and first pictures, so that order must hold. Grid editing lives in
 * currentGridMode, currentBuildingID and currentBuildingIndex: ActivateGridEdit begins it,
 * SlotClicked reads a tap by the mode, and a finished construction or move ends it through
 * DeactiveGridEdit. Setters such as SetAlert go through View, which answers null for a slot
 * without a view, so they do nothing there.
 */
#include "ui/game_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/input.h"
#include "engine/time.h"
#include "persist/logger.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "sim/actions.h"
#include "ui/colony_scene.h"
#include "ui/hud_manager.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"

using S = Enums::BuildingState;
using Mode = Enums::GridMode;

// Without slot views the two slot lists stay empty: the loop still runs, and the per-slot calls
// have nothing to draw on.
GameView* GameView::Install(engine::Scene& scene, bool withSlotViews) {
    scene.LoadLayout("colony_map");
    // On the world itself, which no menu hides, so the loop runs even when the map could not be made.
    GameView& view = scene.AddBehaviour<GameView>(scene.world());
    if (engine::Node* map = scene.world().Find("Map")) {
        view.groundContainer = map->Find("Ground");
        view.buildingContainer = map->Find("Buildings");
        view.buttonContainer = map->Find("BuildingButtonsRoot");
    }
    if (withSlotViews) view.BuildMap();
    return &view;
}

GameView::~GameView() = default;

// Lays the square grid out as a diamond: a column more goes right and down, a row more goes left
// and down. Tile (0, 0) is at x 0 and y GroundTiles x GroundStepY, and (0, 1) is one GroundStepX
// right of it and one GroundStepY lower.
engine::Vec3 GameView::GroundPosition(int row, int column) {
    return {static_cast<float>(column - row) * GroundStepX,
            static_cast<float>(row + column - GroundTiles) * -GroundStepY, 0.0f};
}

// The same diamond for the slots, with the index counted row by row: index gridXCount is row 1,
// column 0, one SlotStepX left of slot 0 and one SlotStepY lower.
engine::Vec3 GameView::SlotPosition(int index) {
    const int row = index / Core::gridXCount, column = index % Core::gridXCount;
    return {static_cast<float>(column - row) * SlotStepX,
            static_cast<float>(row + column - Core::gridXCount) * -SlotStepY, 0.0f};
}

// Checks its templates and containers before making anything, so a broken layout leaves no
// half-built map.
void GameView::BuildMap() {
    const engine::Node* tile = scene().Template("GroundTile");
    const engine::Node* slot = scene().Template("SlotView");
    const engine::Node* button = scene().Template("SlotButton");
    if (!tile || !slot || !button || !groundContainer || !buildingContainer || !buttonContainer) {
        Logger::Error("GameView: the colony_map layout lacks a container or a template");
        return;
    }
    for (int r = 0; r < GroundTiles; ++r)
        for (int j = 0; j < GroundTiles; ++j) engine::Instantiate(*tile, *groundContainer, GroundPosition(r, j));

    BuildingViews.clear();
    BuildingButtons.clear();
    // Views and buttons are pushed in index order, since View and Button use the slot's index as
    // the position in the list.
    for (int n = 0; n < Core::GridTotal; ++n) {
        engine::Node& view = engine::Instantiate(*slot, *buildingContainer, SlotPosition(n));
        view.name = "Slot" + std::to_string(n);
        BuildingViews.push_back(&BuildingScript::Attach(scene(), view));
        BuildingViews.back()->SetTerrain(Core::Cell(n));
    }
    for (int n = 0; n < Core::GridTotal; ++n) {
        engine::Node& b = engine::Instantiate(*button, *buttonContainer, SlotPosition(n));
        b.name = "SlotButton" + std::to_string(n);
        BuildingButtons.push_back(&BuildingButtonScript::Attach(scene(), b, n));
    }
}

// Needs the buttons from BuildMap and the colony's buildings, which SetBuildingImage reads. The
// listener holds the slot's index by value, as n is gone when the tap comes.
void GameView::WireSlots() {
    for (int n = 0; n < static_cast<int>(BuildingButtons.size()); ++n) {
        engine::Node& b = BuildingButtons[n]->node();
        if (b.button) {
            b.button->AddListener([this, n] { SlotClicked(n); });
        }
        SetBuildingImage(n);
    }
}

// Splits a sped-up frame into parts, so the loop sees the times between instead of one long jump.
// At a time scale of 3 it calls Frame at one third, at two thirds and at the end of the frame's
// time.
void GameView::Update() {
    ColonyScene& scene = ColonyOf(*this);
    GameManager& game = scene.game();
    // Escape is the desktop's back key: it pauses a running game, after this frame's step.
    const bool pause = game.IsStarted && engine::Input::BackPressed();
    // As many parts as the scale this frame's time moved by; a frame under the settings' pause
    // runs its one part as ever, a paused game none.
    int parts = static_cast<int>(std::lround(engine::Time::frameTimeScale()));
    // A scale that rounds to 0 has two causes: at speed 0 the game is paused and runs no part; at
    // another speed the time scale alone is stopped and one part still runs.
    if (parts < 1) parts = speed_ == 0 ? 0 : 1;
    // Before the game has started, a faster speed does not multiply the calls.
    if (!game.IsStarted) parts = std::min(parts, 1);
    for (int part = 1; part <= parts; ++part) {
        if (part < parts) {
            // `part` is cast before dividing; as integers each of these fractions would be 0.
            game.Frame(engine::Time::timeSinceLevelLoadAt(static_cast<double>(part) / parts));
            // The last part's pour is the HUD's own of this frame.
            scene.hud().PourExperience();
        } else {
            game.Frame(engine::Time::timeSinceLevelLoad());
        }
    }
    if (pause) scene.menus().OpenMenu(Enums::Menu::Settings);
}

// A speed missing from kSpeeds is ignored. Speed 0 leaves lastSpeed_ alone, so TogglePause can go
// back to the speed that ran before the pause.
void GameView::SetSpeed(int speed) {
    if (std::find(std::begin(kSpeeds), std::end(kSpeeds), speed) == std::end(kSpeeds)) return;
    ColonyScene& scene = ColonyOf(*this);
    speed_ = speed;
    if (speed > 0) lastSpeed_ = speed;
    // The settings menu gives the time scale back when it closes.
    if (scene.menus().currentMenuType != Enums::Menu::Settings) engine::Time::SetTimeScale(static_cast<float>(speed));
    scene.hud().ShowSpeed(speed);
}

void GameView::TogglePause() { SetSpeed(speed_ == 0 ? lastSpeed_ : 0); }

// Gives null for an index out of range, -1 included, so callers can pass on "no slot" unchecked.
BuildingScript* GameView::View(int index) const {
    if (index < 0 || index >= static_cast<int>(BuildingViews.size())) return nullptr;
    return BuildingViews[index];
}

BuildingButtonScript* GameView::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(BuildingButtons.size())) return nullptr;
    return BuildingButtons[index];
}

// Redraws one slot from the colony's data, picked by state: empty, under construction, or built
// with its alert and product icon. It can be called again whenever the slot changes.
void GameView::SetBuildingImage(int index) {
    BuildingScript* v = View(index);
    const auto& buildings = ColonyOf(*this).colony().data.Buildings;
    if (!v || index >= static_cast<int>(buildings.size())) return;
    const Building& b = buildings[index];
    BuildingButtonScript* button = Button(index);
    // The view and the button's roof get the same sprite here, so the two stay in step.
    const auto picture = [&](engine::Sprite* sprite) {
        v->SetImage(sprite);
        if (button) button->SetRoof(sprite);
    };
    if (b.ID.empty()) {
        v->ClearImage();
        if (button) button->SetRoof(nullptr);
        return;
    }
    if (b.State == S::CONSTRUCTING) {
        picture(IconSprites::GetBuildingSprite(IconSprites::ConstructionSite));
        // A building site starts with an empty fill; SetBuildingFill moves it on from there.
        v->SetFill(0.0f);
        return;
    }
    picture(IconSprites::GetBuildingSprite(b.SpriteIndex()));
    // A started or paused building shows its own alert, if it has one, and the icon of its first
    // production; a stopped one gets the STOPPED alert whatever its data holds.
    if (b.State == S::STARTED || b.State == S::PAUSED) {
        if (b.Alert.Type != Enums::AlertType::NONE) v->SetAlert(b.Alert.Type, b.Alert.ResourceType);
        if (!b.Productions().empty()) v->ShowImageFloat(b.Productions().front().ResourceType);
    }
    if (b.State == S::STOPPED) v->SetAlert(Enums::AlertType::STOPPED, Enums::Resource::None);
}

void GameView::SetBuildingFill(int index, float value) {
    if (BuildingScript* v = View(index)) v->SetFill(value);
}

// Goes through the whole list, so at most one slot is highlighted; an index that matches none,
// such as -1, clears the highlight.
void GameView::SetBuildingImageSelected(int index) {
    for (int n = 0; n < static_cast<int>(BuildingViews.size()); ++n) {
        if (n == index)
            BuildingViews[n]->ShowImageSelected();
        else
            BuildingViews[n]->HideImageSelected();
    }
}

void GameView::SetAlert(int index, Enums::AlertType type, Enums::Resource resource) {
    if (BuildingScript* v = View(index)) v->SetAlert(type, resource);
}
void GameView::ClearAlert(int index) {
    if (BuildingScript* v = View(index)) v->ClearAlert();
}
void GameView::ShowImageFloat(int index, Enums::Resource resource) {
    if (BuildingScript* v = View(index)) v->ShowImageFloat(resource);
}
void GameView::HideImageFloat(int index) {
    if (BuildingScript* v = View(index)) v->HideImageFloat();
}
void GameView::ShowImageMark(int index) {
    if (BuildingScript* v = View(index)) v->ShowImageMark();
}
void GameView::HideImageMark(int index) {
    if (BuildingScript* v = View(index)) v->HideImageMark();
}
// The roof is cleared as well, or the button would keep the picture of a building that is gone.
void GameView::Demolish(int index) {
    if (BuildingScript* v = View(index)) v->Demolish();
    if (BuildingButtonScript* b = Button(index)) b->SetRoof(nullptr);
}
// The chosen place shows the building being placed, faint, for as long as its yes and no show.
void GameView::ShowYesNoButtons(int index) {
    if (BuildingButtonScript* b = Button(index)) b->ShowYesNoButtons();
    BuildingScript* v = View(index);
    if (!v || currentBuildingID.empty()) return;
    // The row's own ID is tested before its sprite is used: an empty one means there is no
    // building to preview.
    const BuildingDataRef row = BuildingDatas::Get(currentBuildingID);
    if (!row->ID.empty()) v->ShowPreview(IconSprites::GetBuildingSprite(row->SpriteIndex));
}
void GameView::HideYesNoButtons(int index) {
    if (BuildingButtonScript* b = Button(index)) b->HideYesNoButtons();
    if (BuildingScript* v = View(index)) v->HidePreview();
}

bool GameView::YesNoShown(int index) const {
    const BuildingButtonScript* b = Button(index);
    return b && b->YesNoShown();
}

// ---- Grid editing

void GameView::ConstructionMenuItemClicked(const std::string& buildingID) {
    ColonyScene& scene = ColonyOf(*this);
    const ActionResult placeable = Actions::CanPlace(scene.colony(), buildingID);
    if (!placeable) {
        scene.ShowResult(placeable);
        return;
    }
    currentGridMode = Mode::CONSTRUCTION;
    ActivateGridEdit(buildingID);
}

// Shared by construction and move; the caller sets currentGridMode first. It clears the screen for
// choosing a place and marks the empty slots that CanConstruct allows for this building.
void GameView::ActivateGridEdit(const std::string& buildingID) {
    ColonyScene& scene = ColonyOf(*this);
    scene.menus().CloseMenu();
    scene.hud().SetMenuButtonsActive(false);
    scene.hud().SetConstructionButtonSprite("buttons/btn_nav_close");
    scene.hud().HideResourceHelp();
    currentBuildingID = buildingID;
    const auto& buildings = scene.colony().data.Buildings;
    for (int i = 0; i < Core::GridTotal && i < static_cast<int>(buildings.size()); ++i) {
        if (!Core::CanConstruct(i, buildingID)) continue;
        if (buildings[i].ID.empty())
            ShowImageMark(i);
        else
            HideImageMark(i);
    }
}

// Undoes ActivateGridEdit for either mode. currentBuildingIndex is not reset here, because it
// tells which slot's yes and no to hide; a caller that wants it forgotten does so itself.
void GameView::DeactiveGridEdit() {
    ColonyScene& scene = ColonyOf(*this);
    currentGridMode = Mode::NONE;
    scene.hud().SetMenuButtonsActive(true);
    scene.hud().SetConstructionButtonSprite("buttons/btn_nav_build");
    if (currentBuildingIndex >= 0) HideYesNoButtons(currentBuildingIndex);
    currentBuildingID.clear();
    // Clears the marks on the whole grid, with no need to know which slots the building could have
    // used.
    for (int i = 0; i < Core::GridTotal; ++i) HideImageMark(i);
}

void GameView::SlotClicked(int index) {
    ColonyScene& scene = ColonyOf(*this);
    Colony& colony = scene.colony();
    if (index < 0 || index >= static_cast<int>(colony.data.Buildings.size())) return;
    MenuManager& menus = scene.menus();
    switch (currentGridMode) {
        case Mode::CONSTRUCTION:
            // Moving to another slot takes the yes and no off the old one first, so two places
            // never offer them at once.
            if (currentBuildingIndex >= 0 && currentBuildingIndex != index) HideYesNoButtons(currentBuildingIndex);
            if (Actions::SlotTakes(colony, index, currentBuildingID)) {
                currentBuildingIndex = index;
                ShowYesNoButtons(index);
            }
            break;
        case Mode::MOVE:
            // A slot that cannot take the building keeps the move going.
            if (!Actions::Move(colony, currentBuildingIndex, index)) break;
            // The building has left this slot, so the index is dropped before editing ends, and
            // DeactiveGridEdit then has no yes and no to hide.
            currentBuildingIndex = -1;
            DeactiveGridEdit();
            break;
        case Mode::NONE: {
            const bool detailShown = menus.CurrentMenu() == Enums::Menu::Detail;
            // A building's tap opens its details or, with them open, switches to it. Tapping the
            // building already shown, or an empty slot, closes the menu instead.
            if (!colony.data.Buildings[index].ID.empty() && (index != currentBuildingIndex || !detailShown)) {
                // Stored before the menu opens, since OpenMenu is not told which slot was tapped.
                currentBuildingIndex = index;
                if (detailShown)
                    menus.SetDetail(index);
                else
                    menus.OpenMenu(Enums::Menu::Detail);
                SetBuildingImageSelected(index);
            } else {
                SetBuildingImageSelected(-1);  // a slot the message log showed
                menus.CloseMenu();
            }
            break;
        }
    }
}

// Builds what SlotClicked left chosen: the type in currentBuildingID at currentBuildingIndex. Grid
// editing ends only after Construct succeeds, so a refused player can still choose or cancel.
void GameView::StartBuildingConstruction() {
    ColonyScene& scene = ColonyOf(*this);
    const auto& buildings = scene.colony().data.Buildings;
    // Only a chosen empty slot of the grid editing under way takes the building.
    const bool chosen = currentBuildingIndex >= 0 && currentBuildingIndex < static_cast<int>(buildings.size()) &&
                        buildings[currentBuildingIndex].ID.empty();
    if (currentGridMode != Mode::CONSTRUCTION || currentBuildingID.empty() || !chosen) {
        Logger::Error("GameManager.StartBuildingConstruction: no place chosen");
        return;
    }
    // Refused (the costs are no longer met), the placing goes on.
    const ActionResult built = Actions::Construct(scene.colony(), currentBuildingID, currentBuildingIndex);
    if (!built) {
        scene.ShowResult(built);
        return;
    }
    DeactiveGridEdit();
}

void GameView::MoveBuildingUI(int buildingIndex, const std::string& buildingID) {
    // The mode is set before the detail menu closes, so that closing it keeps the selection.
    currentGridMode = Mode::MOVE;
    // From here the index is the slot the building moves from; SlotClicked passes it to Move
    // together with the slot tapped next.
    currentBuildingIndex = buildingIndex;
    ActivateGridEdit(buildingID);
}
