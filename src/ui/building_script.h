#pragma once
// The slot picture of one map slot: the building, its terrain piece, the placement mark, the
// faint preview of a building being placed there, the selection highlight, the progress bar, the production float and the alert sign.

#include "engine/assets.h"
#include "engine/scene.h"
#include "rules/enums.h"

class BuildingScript : public engine::Behaviour {
public:
    engine::Node* img = nullptr;
    engine::Node* imgPreview = nullptr;  // half-transparent, drawn over img while the slot is chosen
    engine::Node* imgTerrain = nullptr;  // rock or a deposit under the building; hidden on free land
    engine::Node* imgMark = nullptr;
    engine::Node* imgSelected = nullptr;
    engine::Node* imgFillBg = nullptr;
    engine::Node* imgFill = nullptr;
    engine::Node* imgFloat = nullptr;  // its child "ImageIcon" shows the product
    engine::Node* imgAlert = nullptr;  // its child "ImageIcon" shows the resource concerned
    Enums::Resource productionRes = Enums::Resource::None;

    // Adds the script to a slot picture made from the "SlotView" template and finds its parts.
    static BuildingScript& Attach(engine::Scene& scene, engine::Node& slot);

    void SetImage(engine::Sprite* sprite);
    void ClearImage();
    void ShowImageFloat(Enums::Resource r);
    void HideImageFloat();
    void SetAlert(Enums::AlertType t, Enums::Resource r);
    void ClearAlert();
    void ShowPreview(engine::Sprite* sprite);
    void HidePreview();
    void ShowImageMark();
    void HideImageMark();
    void ShowImageSelected();
    void HideImageSelected();
    void SetFill(float value);
    void Demolish();
    // The ground of the slot: a terrain grid value (0 rock, 1 free land, 6 to 9 deposits).
    void SetTerrain(int cell);
};
