// The player's changes to the colony's map: placing a new building, moving one, demolishing,
// repairing and switching it off and on.

#include "sim/actions.h"

#include "persist/format.h"
#include "persist/labels.h"
#include "rules/building_data.h"
#include "rules/core.h"
#include "sim/colony.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

namespace {
bool ValidSlot(const Colony& colony, int index) {
    return index >= 0 && index < static_cast<int>(colony.data.Buildings.size());
}

bool KnownType(const std::string& id) {
    for (const auto& row : BuildingDatas::list())
        if (row->ID == id) return true;
    return false;
}

// A building on which the detail menu offers its action buttons: built or running, not under
// construction.
ActionResult Target(const Colony& colony, int slot) {
    // The range test must come before the slot is indexed. A stopped building passes, since Power
    // has to reach it to start it again.
    if (!ValidSlot(colony, slot)) return ActionResult::Refused("no slot " + std::to_string(slot));
    const Building& b = colony.data.Buildings[slot];
    if (b.ID.empty()) return ActionResult::Refused("slot " + std::to_string(slot) + " is empty");
    if (b.State == S::CONSTRUCTING)
        return ActionResult::Refused("slot " + std::to_string(slot) + " is under construction");
    return ActionResult::Done();
}
}  // namespace

ActionResult Actions::CanPlace(const Colony& colony, const std::string& buildingID) {
    if (!KnownType(buildingID)) return ActionResult::Refused("no building type " + buildingID);
    const auto row = BuildingDatas::Get(buildingID);
    if (!BuildingDatas::CanConstruct(buildingID, colony.data.Xp.Level))
        return ActionResult::Refused(buildingID + " is unlocked at level " + std::to_string(row->LevelUnlocked));
    // The first cost that is short is the one the player hears about.
    const std::pair<R, float> costs[] = {{R::CPU, row->ConstructionCPU},
                                         {R::Tools, row->ConstructionTools},
                                         {R::Concrete, row->ConstructionConcrete},
                                         {R::Credits, row->ConstructionCredit}};
    for (const auto& [type, cost] : costs)
        if (const auto shortfall = colony.resources.CheckCost(type, cost))
            return Colony::Refusal(*shortfall, "the costs are not met");
    return ActionResult::Done();
}

bool Actions::SlotTakes(const Colony& colony, int slot, const std::string& buildingID) {
    // Both limits are needed: GridTotal bounds the map and the vector's own size guards the index.
    // They stand left of the lookup, so short-circuiting keeps a bad slot from reaching it.
    return slot >= 0 && slot < Core::GridTotal && ValidSlot(colony, slot) &&
           colony.data.Buildings[slot].ID.empty() && Core::CanConstruct(slot, buildingID);
}

ActionResult Actions::Construct(Colony& colony, const std::string& buildingID, int slot) {
    // All refusals come before the first payment, so a refused placement leaves stores, credit and
    // slot as they were.
    if (slot < 0 || slot >= Core::GridTotal) return ActionResult::Refused("no slot " + std::to_string(slot));
    if (ActionResult placeable = CanPlace(colony, buildingID); !placeable) return placeable;
    if (!SlotTakes(colony, slot, buildingID))
        return ActionResult::Refused("slot " + std::to_string(slot) + " cannot take " + buildingID);
    SaveData& data = colony.data;
    const auto row = BuildingDatas::Get(buildingID);
    // CPU is checked in CanPlace but not paid here: it is held rather than spent, and
    // ConsumptionMemory reports ConstructionCPU while the site is being built.
    colony.UpdateStorages(R::Tools, row->ConstructionTools);
    colony.UpdateStorages(R::Concrete, row->ConstructionConcrete);
    data.AddCredit(row->ConstructionCredit);  // may go below zero
    data.buildMenuFlashItem = -1;
    // The serial follows the type's last count: after a 2 comes a 3. StartConstruction leaves
    // Index and several other fields alone, so it relies on the slot holding the fresh record that
    // Building(slot) makes.
    data.Buildings[slot].StartConstruction(buildingID, data.BuildingLastCount(buildingID) + 1);
    colony.events().SlotChanged(slot);
    colony.events().SoundPlayed("sfx_industrial");
    return ActionResult::Done();
}

ActionResult Actions::Move(Colony& colony, int from, int to) {
    if (ActionResult target = Target(colony, from); !target) return target;
    const std::string id = colony.data.Buildings[from].ID;
    if (to < 0 || to >= Core::GridTotal) return ActionResult::Refused("no slot " + std::to_string(to));
    // Moving a building onto its own slot is refused here, because that slot is not empty.
    if (!SlotTakes(colony, to, id)) return ActionResult::Refused("slot " + std::to_string(to) + " cannot take " + id);
    auto& buildings = colony.data.Buildings;
    buildings[to] = buildings[from];
    // The copy brings the old slot's number with it. Left uncorrected, TickBuildings and AddAlert,
    // which read Index, would report the wrong slot.
    buildings[to].Index = to;
    colony.events().SlotChanged(to);
    buildings[from] = Building(from);
    colony.events().SlotDemolished(from);
    return ActionResult::Done();
}

ActionResult Actions::Demolish(Colony& colony, int slot) {
    if (ActionResult target = Target(colony, slot); !target) return target;
    // Replacing the whole record resets its fields and moves LinkVersion, so indexes over the
    // buildings rebuild.
    colony.data.Buildings[slot] = Building(slot);
    colony.events().SlotDemolished(slot);
    return ActionResult::Done();
}

ActionResult Actions::Repair(Colony& colony, int slot) {
    if (ActionResult target = Target(colony, slot); !target) return target;
    Building& b = colony.data.Buildings[slot];
    // The repair button is offered only below 60.
    if (b.Maintenance >= static_cast<float>(Core::LOW_MAINTENANCE_ALERT_LIMIT + 10))
        return ActionResult::Refused("maintenance is " + Format::Number(b.Maintenance, "0") + ", no repair offered");
    // Worked out before Maintenance changes: once that reads 100 the formula would give only -5.
    // At 50 it gives (50 - 100) * 1.1 - 5 = -60.
    const float cost = b.MaintenanceTools();
    if (const auto shortfall = colony.resources.CheckCost(R::Tools, cost))
        return Colony::Refusal(*shortfall, "the tools are lacking");
    colony.UpdateStorages(R::Tools, cost);
    b.Maintenance = 100.0f;
    // The cost is negative, so the sign is turned to report tools paid: -60 becomes 60.
    return ActionResult::Done(-cost);
}

ActionResult Actions::Power(Colony& colony, int slot) {
    if (ActionResult target = Target(colony, slot); !target) return target;
    Building& b = colony.data.Buildings[slot];
    // A stopped building's StorageCapacity is zero, so switching a store off would drop its goods
    // from the figures.
    if (b.StorageType() != R::None) return ActionResult::Refused(b.ID + " cannot be switched off");
    if (b.State == S::STARTED || b.State == S::PAUSED) {
        b.WorkersRemoveAll();
        colony.UpdateWorkers();
        // RaiseAlert also sets the state to STOPPED. It must be forced: if the building was
        // switched off a short while ago, that alert may still be in the recent list, and the
        // duplicate test would return before the state changed.
        colony.RaiseAlert(slot, A::STOPPED, R::None, true);
    } else if (b.State == S::STOPPED) {
        // This sets the state back to STARTED. The crew is still gone; the next production cycle
        // offers idle workers again.
        colony.ClearBuildingAlert(slot, A::STOPPED);
    }
    return ActionResult::Done();
}
