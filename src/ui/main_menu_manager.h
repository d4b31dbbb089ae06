#pragma once
// The title screen: sound, music and language buttons, the leaderboard, exit, and play, which
// loads the colony scene in the background behind a progress bar; start then enters it.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"

class MainMenuManager : public engine::Behaviour {
public:
    // The first one; a later one removes its own screen object.

    // Loads the "title" layout (root node "Title") and adds the controller to it.
    static MainMenuManager& Install(engine::Scene& scene);

    MainMenuManager();

    engine::Node* btnLeaderboard = nullptr;
    engine::Node* btnPlay = nullptr;
    engine::Node* btnExit = nullptr;
    engine::Node* btnStart = nullptr;
    engine::Node* txtDesc = nullptr;
    engine::Node* btnSound = nullptr;
    engine::Node* btnMusic = nullptr;
    engine::Node* btnLang = nullptr;
    engine::Node* imgProgressBg = nullptr;
    engine::Node* imgProgress = nullptr;
    std::shared_ptr<engine::AsyncOperation> async;
    std::vector<std::string> langs;

    // Before the first frame: the settings, the hidden loading parts, the handlers and images.
    void Start() override;
    // One step of the background load while it runs.
    void Update() override;

    void ToggleLang();
    void PlayGamesLeaderboard();
    void ToggleSound();
    void ToggleMusic();
    void SetImageBtnSound();
    void SetImageBtnMusic();
    void LoadScene();
    void ReadyToStart();
    // One step of the background load; false once it waits for start.
    bool LoadSceneAsync();
    void ExitGame();

    bool Loading() const { return loading_; }

private:
    void SetImageBtnLang();
    bool loading_ = false;
    std::string descId_;  // the label txtDesc shows
};
