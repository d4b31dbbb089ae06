// Building alerts: raising and clearing them (which also pauses, stops and restarts buildings),
// the colony's list of the eight most recent, and their texts.

#include "sim/alerts.h"

#include <string>

#include "persist/labels.h"
#include "sim/colony.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

// ---- Texts

std::string AlertDescription(A type, R resource) {
    // The resource's name serves as a label id; its text then fills the placeholder in the alert's
    // own label.
    const auto withResource = [resource](const char* id) {
        return Labels::Get(id, Labels::Get(Enums::Name(resource)));
    };
    switch (type) {
        case A::LOW_MAINTENANCE: return Labels::Get("LOW_MAINTENANCE");
        case A::NOT_ENOUGH_WORKERS: return Labels::Get("NOT_ENOUGH_WORKERS");
        case A::STORAGES_FULL: return withResource("STORAGES_ARE_FULL");
        case A::STORAGES_EMPTY: return withResource("NOT_ENOUGH_XX0");
        case A::CANT_STORE: return withResource("STORAGE_REQUIRED");
        case A::CANT_CONSUME: return withResource("NOT_ENOUGH_XX0");
        case A::ZERO_WORKERS: return Labels::Get("ZERO_WORKERS");
        case A::STOPPED: return Labels::Get("Stopped");
        default: return "";
    }
}

std::string Alert::BuildingTitle() const { return Labels::Get(BuildingID + "_NAME") + " " + std::to_string(BuildingCount); }

// ---- The colony's list

namespace {
// Field by field, so the kept id's storage is reused.
void SetAlert(::Alert& a, A type, R resourceType, int buildingIndex, const Building& b) {
    a.Type = type;
    a.ResourceType = resourceType;
    a.BuildingIndex = buildingIndex;
    // Copied rather than looked up later, so the entry keeps its title when the building is moved
    // or demolished.
    a.BuildingID = b.ID;
    a.BuildingCount = b.Count;
}
}  // namespace

void SaveData::AddAlert(A type, R resourceType, int buildingIndex) {
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(Buildings.size())) return;
    // The dropped entry's slot becomes entry 0, its id keeping its storage.
    const Building& b = Buildings[buildingIndex];
    // AlertExist later compares this with a slot position, so Index has to equal the position in
    // Buildings; Move keeps it so.
    SetAlert(Alerts.Push(), type, resourceType, b.Index, b);
}

bool SaveData::AlertExist(A type, R resourceType, int buildingIndex) const {
    for (const auto& a : Alerts)
        if (a.ResourceType == resourceType && a.BuildingIndex == buildingIndex && a.Type == type) return true;
    return false;
}

// ---- Raising and clearing

namespace {
bool Pauses(A type) {
    // These stop the work itself. Low maintenance and a partial crew only lower Efficiency, so
    // those buildings run on.
    return type == A::STORAGES_FULL || type == A::STORAGES_EMPTY || type == A::CANT_STORE ||
           type == A::CANT_CONSUME || type == A::ZERO_WORKERS;
}

Building* SlotBuilding(std::vector<Building>& buildings, int index) {
    if (index < 0 || index >= static_cast<int>(buildings.size())) return nullptr;
    return &buildings[index];
}
}  // namespace

void Colony::SetBuildingAlert(int buildingIndex, A msgType, R resourceType) {
    RaiseAlert(buildingIndex, msgType, resourceType, false);
}

void Colony::RaiseAlert(int buildingIndex, A msgType, R resourceType, bool always) {
    Building* b = SlotBuilding(data.Buildings, buildingIndex);
    if (!b) return;
    // The early returns come before the state change, so a suppressed alert neither pauses the
    // building nor reaches the log.
    if (!always) {
        if (b->Alert.ResourceType == resourceType && b->Alert.Type == msgType) return;
        // An alert still among the eight most recent is not raised again, even once cleared.
        if (data.AlertExist(msgType, resourceType, buildingIndex)) return;
    }

    bool halted = false;
    // Only a running building is paused: a stopped one must not slip into PAUSED, from which the
    // production cycle could restart it. halted stays false when the building was paused already.
    if (Pauses(msgType) && b->State == S::STARTED) {
        b->State = S::PAUSED;
        halted = true;
    } else if (msgType == A::STOPPED && (b->State == S::STARTED || b->State == S::PAUSED)) {
        b->State = S::STOPPED;
        halted = true;
    }
    // The building's own copy keeps index 0; the recent list and the log carry the real slot.
    // State and copy are both set before the event, so a listener reads the new condition.
    SetAlert(b->Alert, msgType, resourceType, 0, *b);
    events().AlertRaised(buildingIndex, msgType, resourceType, halted);
    data.AddAlert(msgType, resourceType, buildingIndex);
    LogEntry& entry = NewLogEntry();
    entry.Kind = LogEntry::AlertRaised;
    SetAlert(entry.Alert, msgType, resourceType, buildingIndex, *b);
}

void Colony::ClearBuildingAlert(int index, A msgType) {
    Building* b = SlotBuilding(data.Buildings, index);
    if (!b) return;
    const auto clear = [this, b, index](bool restarted) {
        // Only the building's own copy is emptied; the recent list keeps its entry.
        b->Alert.Clear();
        events().AlertCleared(index, restarted);
    };
    const auto restart = [b, &clear] {
        // Whichever alert the building carries goes too, even if it is not the one named by the
        // caller.
        b->State = S::STARTED;
        clear(true);
    };
    switch (msgType) {
        case A::START_PRODUCTION:
            if (b->State == S::PAUSED) restart();
            break;
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS:
            // Cleared only if it is the alert on show, so that a crew filling up does not wipe
            // out, say, STORAGES_EMPTY.
            if (b->Alert.Type == msgType) clear(false);
            break;
        case A::STOPPED:
            if (b->State == S::STOPPED) restart();
            break;
        // Any other type empties the alert whatever it is and leaves State alone, so a paused
        // building stays paused.
        default: clear(false); break;
    }
}
