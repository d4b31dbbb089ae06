#pragma once
// The screen half of GameManager: the map made at start-up (ground tiles, a slot picture and a
// slot button per slot), the slot drawing for what the colony tells, grid editing (placing a new
// building, moving one) over the map's actions, and the frame loop that hands scene time to
// GameManager::Frame and the back key to the menus.

#include <string>
#include <vector>

#include "engine/scene.h"
#include "rules/enums.h"
#include "ui/building_button_script.h"
#include "ui/building_script.h"

class GameView : public engine::Behaviour {
public:
    static constexpr int GroundTiles = 12;  // per side of the ground field
    static constexpr float GroundStepX = 7.24f, GroundStepY = 3.625f;
    static constexpr float SlotStepX = 120.0f, SlotStepY = 60.0f;

    engine::Node* groundContainer = nullptr;
    engine::Node* buildingContainer = nullptr;
    engine::Node* buttonContainer = nullptr;
    std::vector<BuildingScript*> BuildingViews;
    std::vector<BuildingButtonScript*> BuildingButtons;

    // Loads the "colony_map" layout and adds the view; without slot views (or without the
    // layout) only the loop runs and the drawing goes nowhere.
    static GameView* Install(engine::Scene& scene, bool withSlotViews = true);
    ~GameView() override;

    // 144 ground tiles, then 484 slot pictures and 484 slot buttons in slot order.
    void BuildMap();
    // Each slot button's tap (on its diamond, or on the picture of the building standing there)
    // calls SlotClicked with its slot; every slot is drawn. Slot buttons come in drawing order, so
    // where a building's picture stands over the diamonds behind it, the one in front is hit.
    void WireSlots();

    // The slot position inside the building and button containers.
    static engine::Vec3 SlotPosition(int index);
    static engine::Vec3 GroundPosition(int row, int column);

    // A frame's play: at speed N each frame plays N parts, each as a frame of its own at x1 would
    // (the loop's step when one is due at that part's time, and between parts the experience
    // pour the HUD gives every frame), so faster play meets the same rules in the same order.
    void Update() override;

    // The game speed: 0 (paused), 1, 2 or 4 (others are ignored). It is the time scale, from the
    // next frame on; while the settings menu holds the game still it is kept for when it closes.
    // A scene always starts at 1: the speed is not saved.
    static constexpr int kSpeeds[] = {0, 1, 2, 4};
    int Speed() const { return speed_; }
    void SetSpeed(int speed);
    void TogglePause();  // between paused and the last speed played

    // Slot drawing.
    void SetBuildingImage(int index);
    void SetBuildingFill(int index, float value);
    void SetBuildingImageSelected(int index);
    void SetAlert(int index, Enums::AlertType type, Enums::Resource resource);
    void ClearAlert(int index);
    void ShowImageFloat(int index, Enums::Resource resource);
    void HideImageFloat(int index);
    void ShowImageMark(int index);
    void HideImageMark(int index);
    void Demolish(int index);
    void ShowYesNoButtons(int index);
    void HideYesNoButtons(int index);
    bool YesNoShown(int index) const;

    // Grid editing.
    Enums::GridMode currentGridMode = Enums::GridMode::NONE;
    int currentBuildingIndex = -1;  // selected slot; -1 for none
    std::string currentBuildingID;  // type being placed or moved; empty outside grid editing
    // The construction menu's tap on a type: a refusal shows its warning, else placing begins.
    void ConstructionMenuItemClicked(const std::string& buildingID);
    void ActivateGridEdit(const std::string& buildingID);
    void DeactiveGridEdit();
    // A slot tapped: the place for a new building, the target of a move, or a building's details.
    void SlotClicked(int index);
    // The yes button of the chosen place.
    void StartBuildingConstruction();
    // The detail menu's move button.
    void MoveBuildingUI(int buildingIndex, const std::string& buildingID);

private:
    int speed_ = 1;
    int lastSpeed_ = 1;  // the speed the pause toggle goes back to
    BuildingScript* View(int index) const;
    BuildingButtonScript* Button(int index) const;
};
