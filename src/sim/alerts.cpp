// Building alerts: raising and clearing them (which also pauses, stops and restarts buildings),
// the colony's list of the eight most recent, and their texts and looks.

#include "sim/alerts.h"

#include <string>

#include "persist/labels.h"
#include "sim/game_manager.h"
#include "sim/ports.h"
#include "sim/save_data.h"

using A = Enums::AlertType;
using R = Enums::Resource;
using S = Enums::BuildingState;

// ---- Texts and looks

std::string AlertLook::AlertDescription(A type, R resource) {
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

SpriteSource AlertLook::AlertIcon(A type) {
    const auto asset = [](const char* path) { return SpriteSource{SpriteSource::From::Asset, path}; };
    switch (type) {
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS: return asset("Sprites/icons/icon_alert_Maintenance");
        case A::STORAGES_FULL: return asset("Sprites/icons/icon_alert_Info");
        case A::STORAGES_EMPTY:
        case A::CANT_STORE:
        case A::CANT_CONSUME:
        case A::ZERO_WORKERS: return asset("Sprites/icons/icon_alert_Warning");
        case A::STOPPED: return asset("Sprites/icons/icon_alert_Stopped");
        default: return {};
    }
}

SpriteSource AlertLook::AlertIconResource(A type, R resource) {
    if (type == A::STOPPED) return {SpriteSource::From::Asset, "Sprites/icons/icon_Stopped"};
    return {SpriteSource::From::Icon, "icon_" + Enums::Name(resource)};
}

ColorName AlertLook::AlertColor(A type) {
    switch (type) {
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS: return ColorName::ORANGE;
        case A::STORAGES_EMPTY:
        case A::CANT_STORE:
        case A::CANT_CONSUME:
        case A::ZERO_WORKERS: return ColorName::RED;
        case A::STOPPED: return ColorName::BLUE;
        default: return ColorName::GREEN;
    }
}

std::string Alert::BuildingTitle() const { return Labels::Get(BuildingID + "_NAME") + " " + std::to_string(BuildingCount); }

// ---- The colony's list

void SaveData::AddAlert(A type, R resourceType, int buildingIndex) {
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(Buildings.size())) return;
    for (int i = AlertCount - 1; i > 0; --i) Alerts[i] = Alerts[i - 1];
    const Building& b = Buildings[buildingIndex];
    Alerts[0] = ::Alert{type, resourceType, b.Index, b.ID, b.Count};
}

bool SaveData::AlertExist(A type, R resourceType, int buildingIndex) const {
    for (const auto& a : Alerts)
        if (a.ResourceType == resourceType && a.BuildingIndex == buildingIndex && a.Type == type) return true;
    return false;
}

// ---- Raising and clearing

namespace {
bool Pauses(A type) {
    return type == A::STORAGES_FULL || type == A::STORAGES_EMPTY || type == A::CANT_STORE ||
           type == A::CANT_CONSUME || type == A::ZERO_WORKERS;
}

Building* SlotBuilding(int index) {
    auto& buildings = SaveData::Instance().Buildings;
    if (index < 0 || index >= static_cast<int>(buildings.size())) return nullptr;
    return &buildings[index];
}
}  // namespace

void GameManager::SetBuildingAlert(int buildingIndex, A msgType, R resourceType) {
    RaiseAlert(buildingIndex, msgType, resourceType, false);
}

void GameManager::RaiseAlert(int buildingIndex, A msgType, R resourceType, bool always) {
    Building* b = SlotBuilding(buildingIndex);
    if (!b) return;
    if (!always) {
        if (b->Alert.ResourceType == resourceType && b->Alert.Type == msgType) return;
        // An alert still among the eight most recent is not raised again, even once cleared.
        if (SaveData::Instance().AlertExist(msgType, resourceType, buildingIndex)) return;
    }

    if (Pauses(msgType) && b->State == S::STARTED) {
        b->State = S::PAUSED;
        Ports::Map().HideImageFloat(buildingIndex);
    } else if (msgType == A::STOPPED && (b->State == S::STARTED || b->State == S::PAUSED)) {
        b->State = S::STOPPED;
        Ports::Map().HideImageFloat(buildingIndex);
    }
    b->Alert = ::Alert{msgType, resourceType, 0, b->ID, b->Count};
    Ports::Map().SetAlert(buildingIndex, msgType, resourceType);
    SaveData::Instance().AddAlert(msgType, resourceType, buildingIndex);
}

void GameManager::ClearBuildingAlert(int index, A msgType) {
    Building* b = SlotBuilding(index);
    if (!b) return;
    const auto clear = [b, index] {
        b->Alert = ::Alert{};
        Ports::Map().ClearAlert(index);
    };
    const auto restart = [b, index, &clear] {
        b->State = S::STARTED;
        Ports::Map().ShowImageFloat(index, R::None);  // the slot remembers its product
        clear();
    };
    switch (msgType) {
        case A::START_PRODUCTION:
            if (b->State == S::PAUSED) restart();
            break;
        case A::LOW_MAINTENANCE:
        case A::NOT_ENOUGH_WORKERS:
            if (b->Alert.Type == msgType) clear();
            break;
        case A::STOPPED:
            if (b->State == S::STOPPED) restart();
            break;
        default: clear(); break;
    }
}
