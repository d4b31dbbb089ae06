#pragma once
// The rule half of the colony scene's controller: start-up, the frame loop with its one-second
// steps, the production cycle, the maintenance spread, building alerts and the player's
// construction, move, demolish, repair and power actions. The screen half (slot objects, menus,
// HUD buttons) lives in src/ui, reaches this through GameManager::Instance() and is reached back
// through Ports.

#include <functional>
#include <string>

#include "rules/enums.h"

// Work owned by other parts of the game that the loop calls at its place. Unset means nothing is
// done there yet.
struct LoopSeams {
    static std::function<void()> UpdateSpaceships;  // ships 0, 1 and 2, once per step
    static std::function<void()> CheckObjectives;   // after each production cycle
    static std::function<void(bool reset)> LoadGame;
    static std::function<bool()> SaveGame;  // false when the colony could not be saved

    static void Reset();  // tests: everything unset
};

class GameManager {
public:
    bool ResetGame = false;  // delete the save files before loading
    bool IsStarted = false;  // the loop runs only while true
    float timeKeeper = 0.0f;    // scene time at or after which the next step is due
    float timeKeeper2 = 0.0f;   // steps since the last production cycle
    float timeKeeper10 = 0.0f;  // steps since the last maintenance spread
    Enums::GridMode currentGridMode = Enums::GridMode::NONE;
    int currentBuildingIndex = -1;  // selected slot; -1 for none
    std::string currentBuildingID;  // type being placed or moved; empty outside grid editing

    // The first manager alive becomes the instance; it stops being one when destroyed.
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    static GameManager* Instance();

    // Start-up without the screen: settings, LoadColony, every slot drawn, Start.
    void StartUp();
    // Loads the newest readable save (or deletes them all first with ResetGame), then recounts
    // the totals; reading the colony creates a new one when nothing was loaded.
    void LoadColony();
    void Start();  // the loop runs from scene time 0

    // One rendered frame at this scene time (seconds since the scene loaded, scaled).
    // backKey: the back key went down this frame.
    void Frame(float sceneTime, bool backKey = false);
    void Step();
    void ProductionCycle();
    void SpreadMaintenance();

    // Alerts (alerts.cpp).
    void SetBuildingAlert(int buildingIndex, Enums::AlertType msgType, Enums::Resource resourceType);
    void ClearBuildingAlert(int index, Enums::AlertType msgType);

    // Construction actions (construction.cpp).
    void ConstructionMenuItemClicked(const std::string& buildingID);
    void ActivateGridEdit(const std::string& buildingID);
    void DeactiveGridEdit();
    void SlotClicked(int index);
    void StartBuildingConstruction();
    void MoveBuildingUI(int buildingIndex, const std::string& buildingID);
    void DemolishBuildingUI(int index);
    bool MaintainBuildingUI(int index);
    // The detail menu's power button: a running or paused building stops, a stopped one starts.
    void PowerOnOff(int index);

private:
    void RaiseAlert(int buildingIndex, Enums::AlertType msgType, Enums::Resource resourceType, bool always);
    bool CostsMet(const std::string& buildingID) const;
};
