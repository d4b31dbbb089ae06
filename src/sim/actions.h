#pragma once
// The player's actions on the map's buildings. Each checks, then acts, and answers what happened;
// taps, script commands and tests all come through here. A refusal changes nothing.

#include <string>

#include "sim/action_result.h"

class Colony;

namespace Actions {
// The construction menu's tap on a type: known, unlocked at the colony's level, and affordable
// (the first cost that is short refuses, with its warning).
ActionResult CanPlace(const Colony& colony, const std::string& buildingID);
// Whether a slot takes a new building of that type: on the map, empty, and ground it may stand on.
bool SlotTakes(const Colony& colony, int slot, const std::string& buildingID);
// Places a new building: pays its tools, concrete and credits (credits even into debt), and
// starts its construction.
ActionResult Construct(Colony& colony, const std::string& buildingID, int slot);
// The same building record, with its state, workers, store, alert and clock, goes to an empty
// slot that takes its type.
ActionResult Move(Colony& colony, int from, int to);
// Nothing comes back: workers, stored goods and construction costs are gone.
ActionResult Demolish(Colony& colony, int slot);
// Restores maintenance to 100 for its tools; offered only below 60. amount: the tools paid.
ActionResult Repair(Colony& colony, int slot);
// A running or paused building stops; a stopped one starts. Storages have no switch.
ActionResult Power(Colony& colony, int slot);
}  // namespace Actions
