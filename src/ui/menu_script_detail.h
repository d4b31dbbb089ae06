#pragma once
// The building detail menu: one building's name, description and picture, what it consumes, what
// it produces or stores, its current alert, and the power, move, repair and demolish buttons.
// Repair and demolish ask first in a question panel that takes the place of the consumption rows.

#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "rules/enums.h"

struct Building;
struct BuildingStat;
namespace engine {
struct Sprite;
}

class MenuScriptDetail : public engine::Behaviour {
  public:
    // Loads the "menu_detail" layout (canvas root "MenuDetail", hidden) and puts the controller on it.
    static MenuScriptDetail& Install(engine::Scene& scene);

    explicit MenuScriptDetail(engine::Node& panel);

    // Shows this building (always on the normal face, the question panel hidden).
    void Set(const Building& building);
    // Refreshes from the building's current state; once per second while the menu is open.
    void Tick();

    void SetButtons();
    void SetStorage();
    void SetConsumption();
    void HideConsumption();  // the question face
    void SetProduction();
    void SetAlert();

    // Button handlers.
    void PowerOnOFf();
    void Move();
    void QuestionDemolish();
    void QuestionMaintenance();
    void QuestionYes();
    void QuestionNo();

    // The building shown; nothing before the first Set or once its slot is empty.
    Building* currentBuilding() const;
    int questionIndex = 0;  // 1 demolish, 2 repair

    engine::Node *txtTitle, *txtDesc, *txtTitle1, *txtTitle2, *imgBuilding;
    engine::Node *objConspMaintenance, *objConspWorkers, *objConspCPU;
    engine::Node *objConsp0, *objConsp1, *objConsp2, *objProd0, *objProd1;
    engine::Node *pnlStorage, *pnlAlarm;
    engine::Node *pnlQuestion, *txtQuestion, *btnQuestionYes, *btnQuestionNo;
    engine::Node *btnDemolish, *btnMaintenance, *btnPower, *btnMove, *BtnClose;

  private:
    void SetPowerLook();
    void SpreadButtons();
    void StackRightColumn();
    void SetText(engine::Node* node, const std::string& text);
    void SetRow(engine::Node* row, const std::string& icon, const std::string& name, const std::string& value,
                float fill);
    void SetFlowRow(engine::Node* row, const BuildingStat& stat, float actual);
    std::map<const engine::Node*, float> largestFont_;  // each label's size in the layout

    int currentIndex_ = -1;
    float rightColumnTop_ = 0, rightColumnStep_ = 80;
};
