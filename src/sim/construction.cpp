// The player's changes to the colony: placing a new building through grid editing, moving one,
// demolishing, repairing and switching it off and on.

#include "persist/logger.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "rules/resources.h"
#include "sim/game_manager.h"
#include "sim/ports.h"
#include "sim/save_data.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;
using Mode = Enums::GridMode;

namespace {
// The bound is the record's own slot count, so a record without slots refuses every index, as does
// the -1 that stands for no chosen slot.
bool ValidSlot(int index) { return index >= 0 && index < static_cast<int>(SaveData::Instance().Buildings.size()); }

// False for an index out of range as well, so a negated call covers both an occupied slot and no
// slot at all.
bool EmptySlot(int index) { return ValidSlot(index) && SaveData::Instance().Buildings[index].ID.empty(); }
}  // namespace

// Takes nothing, and runs twice per building: when the type is picked and again on the yes button,
// since stocks can fall in between. CPU is checked here but not withdrawn later. The ID must have
// a catalogue row, as the row is read at once.
bool GameManager::CostsMet(const std::string& buildingID) const {
    const auto row = BuildingDatas::Get(buildingID);
    // Each refusal tells the player itself; the first one stops the rest.
    return Resources::CheckCost(R::CPU, row->ConstructionCPU) &&
           Resources::CheckCost(R::Tools, row->ConstructionTools) &&
           Resources::CheckCost(R::Concrete, row->ConstructionConcrete) &&
           Resources::CheckCost(R::Credits, row->ConstructionCredit);
}

void GameManager::ConstructionMenuItemClicked(const std::string& buildingID) {
    // A refusal leaves the grid mode as it was, which is how the construct command learns of it.
    if (!CostsMet(buildingID)) return;
    currentGridMode = Mode::CONSTRUCTION;
    ActivateGridEdit(buildingID);
}

// Shared by building and moving, so the caller sets currentGridMode first. Only slots that
// CanConstruct accepts have their mark touched; of these the empty ones get it.
void GameManager::ActivateGridEdit(const std::string& buildingID) {
    Ports::Menu().CloseMenu();
    Ports::Hud().SetMenuButtonsActive(false);
    Ports::Hud().SetConstructionButtonSprite("buttons/btn_nav_close");
    Ports::Hud().HideResourceHelp();
    currentBuildingID = buildingID;
    const auto& buildings = SaveData::Instance().Buildings;
    for (int i = 0; i < Core::GridTotal; ++i) {
        if (!Core::CanConstruct(i, buildingID)) continue;
        if (buildings[i].ID.empty())
            Ports::Map().ShowImageMark(i);
        else
            Ports::Map().HideImageMark(i);
    }
}

// Ends either kind of editing, finished or given up. The construct command takes the cleared
// currentBuildingID as the sign that the building was placed.
void GameManager::DeactiveGridEdit() {
    currentGridMode = Mode::NONE;
    Ports::Hud().SetMenuButtonsActive(true);
    Ports::Hud().SetConstructionButtonSprite("buttons/btn_nav_build");
    if (currentBuildingIndex >= 0) Ports::Map().HideYesNoButtons(currentBuildingIndex);
    currentBuildingID.clear();
    for (int i = 0; i < Core::GridTotal; ++i) Ports::Map().HideImageMark(i);
}

void GameManager::SlotClicked(int index) {
    if (!ValidSlot(index)) return;
    SaveData& data = SaveData::Instance();
    switch (currentGridMode) {
        case Mode::CONSTRUCTION:
            // With slot 12 chosen, a tap on 15 first hides the buttons on 12, even if 15 then
            // proves unsuitable.
            if (currentBuildingIndex >= 0 && currentBuildingIndex != index)
                Ports::Map().HideYesNoButtons(currentBuildingIndex);
            if (EmptySlot(index) && Core::CanConstruct(index, currentBuildingID)) {
                currentBuildingIndex = index;
                Ports::Map().ShowYesNoButtons(index);
            }
            break;
        case Mode::MOVE: {
            // An unsuitable target leaves the mode at MOVE, so another slot can be tapped. The
            // building's own slot is refused too, being occupied.
            if (!EmptySlot(index) || !Core::CanConstruct(index, currentBuildingID)) break;
            const int from = currentBuildingIndex;
            if (!ValidSlot(from) || data.Buildings[from].ID.empty()) break;
            // The same record moves, with its state, workers, store, alert and clock.
            data.Buildings[index] = data.Buildings[from];
            // The copy brought the source's number along; it must match the slot it now lies in.
            data.Buildings[index].Index = index;
            Ports::Map().SetBuildingImage(index);
            // The source is blanked only after the copy, or the blank record would be what moves.
            DemolishBuildingUI(from);
            // Forgotten first, so that DeactiveGridEdit does not turn to the emptied slot for its
            // yes and no buttons.
            currentBuildingIndex = -1;
            DeactiveGridEdit();
            break;
        }
        case Mode::NONE: {
            const bool detailShown = Ports::Menu().CurrentMenu() == Enums::Menu::Detail;
            // With the details of slot 7 open, a tap on 9 switches to 9, while a tap on 7 or on an
            // empty slot closes the menu. Once closed, a tap on 7 opens it again.
            if (!data.Buildings[index].ID.empty() && (index != currentBuildingIndex || !detailShown)) {
                // Set before the menu opens, because OpenMenu is not told the slot.
                currentBuildingIndex = index;
                if (detailShown)
                    Ports::Menu().SetDetail(index);
                else
                    Ports::Menu().OpenMenu(Enums::Menu::Detail);
                Ports::Map().SetBuildingImageSelected(index);
            } else {
                Ports::Menu().CloseMenu();
            }
            break;
        }
    }
}

void GameManager::StartBuildingConstruction() {
    // Only a chosen empty slot of the grid editing under way takes the building.
    if (currentGridMode != Mode::CONSTRUCTION || currentBuildingID.empty() || !EmptySlot(currentBuildingIndex)) {
        Logger::Error("GameManager.StartBuildingConstruction: no place chosen");
        return;
    }
    // A refusal here keeps the editing open with its slot and type, so the caller must end it or
    // try again.
    if (!CostsMet(currentBuildingID)) return;
    SaveData& data = SaveData::Instance();
    const auto row = BuildingDatas::Get(currentBuildingID);
    data.UpdateStorages(R::Tools, row->ConstructionTools);
    data.UpdateStorages(R::Concrete, row->ConstructionConcrete);
    data.AddCredit(row->ConstructionCredit);  // may go below zero
    data.buildMenuFlashItem = -1;
    data.Buildings[currentBuildingIndex].StartConstruction(currentBuildingID);
    Ports::Map().SetBuildingImage(currentBuildingIndex);
    // Must follow StartConstruction, as it clears the currentBuildingID used there.
    DeactiveGridEdit();
    Ports::Sound().PlaySound("sfx_industrial");
}

void GameManager::MoveBuildingUI(int buildingIndex, const std::string& buildingID) {
    // The mode is set before the detail menu closes, so that closing it keeps the selection.
    currentGridMode = Mode::MOVE;
    // SlotClicked reads this later as the slot to move from.
    currentBuildingIndex = buildingIndex;
    ActivateGridEdit(buildingID);
}

// The record is replaced in place, so the other slots keep their numbers. A move also ends here,
// once its copy is made.
void GameManager::DemolishBuildingUI(int index) {
    if (!ValidSlot(index)) return;
    // Nothing comes back: workers, stored goods and construction costs are gone.
    SaveData::Instance().Buildings[index] = Building(index);
    Ports::Map().Demolish(index);
}

bool GameManager::MaintainBuildingUI(int index) {
    if (!ValidSlot(index)) return false;
    Building& b = SaveData::Instance().Buildings[index];
    if (b.ID.empty()) return false;
    // A negative amount, as UpdateStorages takes a signed value. It is worked out before
    // Maintenance is reset below.
    const float cost = b.MaintenanceTools();
    if (!Resources::CheckCost(R::Tools, cost)) return false;
    SaveData::Instance().UpdateStorages(R::Tools, cost);
    b.Maintenance = 100.0f;
    return true;
}

void GameManager::PowerOnOff(int index) {
    if (!ValidSlot(index)) return;
    Building& b = SaveData::Instance().Buildings[index];
    if (b.State == S::STARTED || b.State == S::PAUSED) {
        // The workers leave the building first, so that the recount that follows no longer finds
        // them there.
        b.WorkersRemoveAll();
        SaveData::Instance().UpdateWorkers();
        // The player's off switch always stops the building, even when the same stop is still
        // among the recent alerts.
        RaiseAlert(index, A::STOPPED, R::None, true);
    } else if (b.State == S::STOPPED) {
        // Switching on goes through the alert instead of writing State here, and no workers are
        // put back at this point. A building in another state, such as one under construction, is
        // left alone.
        ClearBuildingAlert(index, A::STOPPED);
    }
}
