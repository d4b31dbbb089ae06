#pragma once
// The screen half of GameManager: the map made at start-up (ground tiles, a slot picture and a
// slot button per slot), the slot drawing the core asks for through MapPort, and the frame loop
// that hands scene time and the back key to GameManager::Frame.

#include <vector>

#include "engine/scene.h"
#include "sim/ports.h"
#include "ui/building_button_script.h"
#include "ui/building_script.h"

class GameView : public engine::Behaviour, public MapPort {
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
    // Map drawing goes to this view from now on.
    void InstallPort();
    // Each slot button's tap calls GameManager::SlotClicked with its slot; every slot is drawn.
    void WireSlots();

    // The slot position inside the building and button containers.
    static engine::Vec3 SlotPosition(int index);
    static engine::Vec3 GroundPosition(int row, int column);

    void Update() override;

    // MapPort.
    void SetBuildingImage(int index) override;
    void SetBuildingFill(int index, float value) override;
    void SetBuildingImageSelected(int index) override;
    void SetAlert(int index, Enums::AlertType type, Enums::Resource resource) override;
    void ClearAlert(int index) override;
    void ShowImageFloat(int index, Enums::Resource resource) override;
    void HideImageFloat(int index) override;
    void ShowImageMark(int index) override;
    void HideImageMark(int index) override;
    void Demolish(int index) override;
    void ShowYesNoButtons(int index) override;
    void HideYesNoButtons(int index) override;

private:
    BuildingScript* View(int index) const;
    BuildingButtonScript* Button(int index) const;
};
