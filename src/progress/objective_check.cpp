#include "progress/objective_check.h"

#include <limits>
#include <string>

#include "persist/labels.h"
#include "sim/ports.h"
#include "sim/save_data.h"

void ObjectiveCheck::CheckObjectives() {
    SaveData& data = SaveData::Instance();
    if (data.IsObjectivesCompleted()) {
        Ports::Menu().SetObjectivesButtonParam(1);
        return;
    }
    // Unsigned, so that a negative step from a save file counts as a finished walkthrough.
    switch (static_cast<unsigned>(data.msgIndex)) {
        case 0:
        case 1:
        case 7: ShowObjectiveMsg(); break;
        case 2:
            if (ShowObjectiveMsg()) ConstructionMenuFlash(0, 0);
            break;
        case 3:
            if (data.CompleteObjective(0)) {
                Ports::Hud().CloseMessageBox();
                ConstructionMenuFlash(0, 2);
                ShowObjectiveMsg();
            }
            break;
        case 4:
            if (data.CompleteObjective(1)) {
                ConstructionMenuFlash(0, 3);
                Ports::Menu().CloseMenu();
                ShowObjectiveMsg();
            }
            break;
        case 5:
            if (data.CompleteObjective(2)) {
                Ports::Hud().CloseMessageBox();
                Ports::Menu().ShowTradeShipArrow();
                ShowObjectiveMsg();
            }
            break;
        case 6:
            if (data.CompleteObjective(3)) {
                Ports::Menu().CloseMenu();
                Ports::Hud().CloseMessageBox();
                ShowObjectiveMsg();
                Ports::Menu().SetObjectivesButtonParam(1);
            }
            break;
        default:
            for (int i = 0; i < SaveData::ObjectiveCount; ++i) data.CompleteObjective(i);
            break;
    }
}

bool ObjectiveCheck::ShowObjectiveMsg() {
    if (Ports::Hud().IsMessageBoxActive()) return false;
    SaveData& data = SaveData::Instance();
    // The messages belong to the first set's walkthrough, also when its last step comes after
    // that set has been claimed.
    Ports::Hud().ShowMessageBox(Labels::Get("S0-" + std::to_string(data.msgIndex)));
    if (data.msgIndex < std::numeric_limits<int>::max()) data.msgIndex += 1;
    return true;
}

void ObjectiveCheck::ConstructionMenuFlash(int set, int item) {
    SaveData& data = SaveData::Instance();
    data.buildMenuFlashSet = set;
    data.buildMenuFlashItem = item;
    Ports::Menu().ShowConstructionArrow();
}

bool ObjectiveCheck::BtnActionClicked() {
    SaveData& data = SaveData::Instance();
    if (!data.IsObjectivesCompleted()) return false;
    data.CompleteObjectiveSet();
    return true;
}
