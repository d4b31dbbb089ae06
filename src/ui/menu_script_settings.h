#pragma once
// The colony's settings panel, opened as the Settings menu (which pauses the game): the sound and
// music toggles, reduced motion, the text size, a close button, save-and-exit back to the title screen, and the keys
// button that shows the desktop's keys on a panel of their own over this one.

#include "engine/scene.h"

class MenuScriptSettings : public engine::Behaviour {
public:
    // The scene save-and-exit goes to.
    static constexpr int kTitleSceneIndex = 0;  // TitleScene::BuildIndex

    // Loads the "menu_settings" layout (root node "MenuSettings") and adds the controller to it.
    static MenuScriptSettings& Install(engine::Scene& scene);

    engine::Node* btnClose = nullptr;
    engine::Node* btnClose2 = nullptr;  // the corner cross
    engine::Node* btnSound = nullptr;
    engine::Node* btnMusic = nullptr;
    engine::Node* btnMotion = nullptr;
    engine::Node* btnExit = nullptr;
    engine::Node* txtSound = nullptr;
    engine::Node* txtMusic = nullptr;
    engine::Node* txtMotion = nullptr;
    engine::Node* txtMotionState = nullptr;  // the toggle's state, in words
    engine::Node* btnTextSize = nullptr;
    engine::Node* txtTextSize = nullptr;
    engine::Node* txtTextSizeState = nullptr;  // the text size chosen, in per cent
    engine::Node* txtSaveAndExit = nullptr;
    engine::Node* txtTitle = nullptr;
    engine::Node* btnKeys = nullptr;
    engine::Node* panelKeys = nullptr;  // the keys' panel, closed with its own button

    // The first time the panel shows: texts, click handlers and both button images.
    void Start() override;
    // The title and captions in the current language.
    void SetTexts();

    // Flip the setting in memory and tell the sound player; saved only by save-and-exit.
    void ToggleSound();
    void ToggleMusic();
    void SetImageBtnSound();
    void SetImageBtnMusic();
    // Reduced motion holds the scene's flashes and pulses still at once; saved with the others.
    void ToggleMotion();
    void SetMotionState();
    // The next text size (100, 125, 150, then 100 again %), on every label from the next frame on;
    // saved with the others.
    void StepTextSize();
    void SetTextSizeState();
    // Save-and-exit: the settings, the colony, the time scale back to 1, then the title scene. When
    // the colony cannot be saved and the player was not yet told in this scene, the menu closes
    // under the warning banner instead.
    void ExitGame();

    void OpenKeys();
    void CloseKeys();  // also when the settings menu closes, so that it opens on its own panel
    // Each row of the keys' panel: its node under panelKeys and its label ids' stem ("KEYS_PAN":
    // the key "KEYS_PAN_KEY", what it does "KEYS_PAN").
    struct KeysRow {
        const char* node;
        const char* label;
    };
    static constexpr KeysRow kKeysRows[] = {
        {"KeysRowMenus", "KEYS_MENUS"}, {"KeysRowPan", "KEYS_PAN"},     {"KeysRowZoom", "KEYS_ZOOM"},
        {"KeysRowPause", "KEYS_PAUSE"}, {"KeysRowFullScreen", "KEYS_FULLSCREEN"}, {"KeysRowBack", "KEYS_BACK"},
    };
};
