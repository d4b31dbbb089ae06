#pragma once
// The colony scene's loop over one colony: start-up, the frames that become one-second steps, and
// the steps' order through every layer of the rules (ships, buildings, production, objectives,
// totals, maintenance). The screen half lives in src/ui and calls this; the colony tells the
// screen what happened through its listener.

#include <string>

#include "game/save_data_manager.h"

class Colony;

class GameManager {
public:
    bool ResetGame = false;  // delete the save files before loading
    bool IsStarted = false;  // the loop runs only while true
    float timeKeeper = 0.0f;    // scene time at or after which the next step is due
    float timeKeeper2 = 0.0f;   // steps since the last production cycle
    float timeKeeper10 = 0.0f;  // steps since the last maintenance spread

    // saves: where the colony is saved and loaded; nullptr for a colony that is never saved.
    explicit GameManager(Colony& colony, SaveDataManager* saves = nullptr);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    Colony& colony() { return colony_; }

    // Start-up without the screen: settings, LoadColony, Start.
    void StartUp();
    // Loads the newest readable save (or deletes them all first with ResetGame), else keeps the
    // colony already in memory, else starts a new one; then recounts the totals.
    void LoadColony();
    void Start();  // the loop runs from scene time 0

    // One rendered frame at this scene time (seconds since the scene loaded, scaled).
    void Frame(float sceneTime);
    // Whether Frame at this scene time would do nothing: no step due, no save's news to tell.
    bool Waiting(float sceneTime) const {
        return IsStarted && sceneTime < timeKeeper && !(saves_ && saves_->HasNews());
    }
    void Step();

    // Saves the colony and waits for its files (save-and-exit, the `save` command, closing). On
    // the first failure of this manager the colony warns the player with the cause; false when
    // not saved. warnedNow (if given) tells whether this call warned.
    bool Save(bool* warnedNow = nullptr);
    // The minute autosave: its text is made now, its files are written behind the play; a failure
    // warns as Save's does, at the first frame after the writer has told it (or the next save).
    void Autosave();
    // Waits for the autosave being written and warns if it failed.
    void FinishSaving();
    SaveDataManager* saves() { return saves_; }

private:
    Colony& colony_;
    SaveDataManager* saves_;
    bool warned_ = false;
    bool TellFailure();  // true when it warned
};

// The player's words for why a save failed.
std::string SaveFailureText(const SaveDataManager::Failure& failure);
