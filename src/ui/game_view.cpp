#include "ui/game_view.h"

#include <string>

#include "engine/input.h"
#include "engine/time.h"
#include "persist/logger.h"
#include "rules/core.h"
#include "game/game_manager.h"
#include "sim/save_data.h"
#include "ui/icon_sprites.h"

using S = Enums::BuildingState;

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

GameView::~GameView() {
    if (&Ports::Map() == this) Ports::SetMap(nullptr);
}

engine::Vec3 GameView::GroundPosition(int row, int column) {
    return {static_cast<float>(column - row) * GroundStepX,
            static_cast<float>(row + column - GroundTiles) * -GroundStepY, 0.0f};
}

engine::Vec3 GameView::SlotPosition(int index) {
    const int row = index / Core::gridXCount, column = index % Core::gridXCount;
    return {static_cast<float>(column - row) * SlotStepX,
            static_cast<float>(row + column - Core::gridXCount) * -SlotStepY, 0.0f};
}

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
    for (int n = 0; n < Core::GridTotal; ++n) {
        engine::Node& view = engine::Instantiate(*slot, *buildingContainer, SlotPosition(n));
        view.name = "Slot" + std::to_string(n);
        BuildingViews.push_back(&BuildingScript::Attach(scene(), view));
        BuildingViews.back()->SetTerrain(Core::Cell(n));
    }
    for (int n = 0; n < Core::GridTotal; ++n) {
        engine::Node& b = engine::Instantiate(*button, *buttonContainer, SlotPosition(n));
        b.name = "SlotButton" + std::to_string(n);
        BuildingButtons.push_back(&BuildingButtonScript::Attach(scene(), b));
    }
}

void GameView::InstallPort() { Ports::SetMap(this); }

void GameView::WireSlots() {
    for (int n = 0; n < static_cast<int>(BuildingButtons.size()); ++n) {
        engine::Node& b = BuildingButtons[n]->node();
        if (b.button) {
            b.button->AddListener([n] {
                if (GameManager* game = GameManager::Instance()) game->SlotClicked(n);
            });
        }
        SetBuildingImage(n);
    }
}

void GameView::Update() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Escape is the desktop's back key.
    game->Frame(engine::Time::timeSinceLevelLoad(), engine::Input::BackPressed());
}

BuildingScript* GameView::View(int index) const {
    if (index < 0 || index >= static_cast<int>(BuildingViews.size())) return nullptr;
    return BuildingViews[index];
}

BuildingButtonScript* GameView::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(BuildingButtons.size())) return nullptr;
    return BuildingButtons[index];
}

void GameView::SetBuildingImage(int index) {
    BuildingScript* v = View(index);
    const auto& buildings = SaveData::Instance().Buildings;
    if (!v || index >= static_cast<int>(buildings.size())) return;
    const Building& b = buildings[index];
    if (b.ID.empty()) {
        v->ClearImage();
        return;
    }
    if (b.State == S::CONSTRUCTING) {
        v->SetImage(IconSprites::GetBuildingSprite(IconSprites::ConstructionSite));
        v->SetFill(0.0f);
        return;
    }
    v->SetImage(IconSprites::GetBuildingSprite(b.SpriteIndex()));
    if (b.State == S::STARTED || b.State == S::PAUSED) {
        if (b.Alert.Type != Enums::AlertType::NONE) v->SetAlert(b.Alert.Type, b.Alert.ResourceType);
        if (!b.Productions().empty()) v->ShowImageFloat(b.Productions().front().ResourceType);
    }
    if (b.State == S::STOPPED) v->SetAlert(Enums::AlertType::STOPPED, Enums::Resource::None);
}

void GameView::SetBuildingFill(int index, float value) {
    if (BuildingScript* v = View(index)) v->SetFill(value);
}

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
void GameView::Demolish(int index) {
    if (BuildingScript* v = View(index)) v->Demolish();
}
void GameView::ShowYesNoButtons(int index) {
    if (BuildingButtonScript* b = Button(index)) b->ShowYesNoButtons();
}
void GameView::HideYesNoButtons(int index) {
    if (BuildingButtonScript* b = Button(index)) b->HideYesNoButtons();
}
