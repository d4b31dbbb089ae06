#pragma once
// The colony screen's heads-up display: the figures over the map (level, credits, CPU, happiness,
// workers, four stocks with their rates, six indicators, three ship timers), refreshed once per
// step; the experience pour of every frame; and the ways the game speaks to the player: the
// typing message box with its queue, tips shown once per scene, the warning banner, the resource
// help button and the reveal banner.

#include <string>
#include <vector>

#include "engine/scene.h"
#include "rules/enums.h"

namespace engine {
struct Sprite;
}

// Hides the object it sits on; for buttons and animations that put themselves away.
class ScriptDeactivateSelf : public engine::Behaviour {
public:
    void SetActiveFalse() { node().SetActive(false); }
};

// The message box: types its text one UTF-16 unit per frame into 150 places.
class MenuScriptMessageBox : public engine::Behaviour {
public:
    static constexpr int kLength = 150;

    engine::Node* Txt = nullptr;
    engine::Node* BtnAction = nullptr;
    std::u16string msg;
    std::u16string msgAnim = std::u16string(kLength, u' ');
    int msgAnimIndex = 0;
    bool msgEnded = true;

    void Start() override;   // wires the continue button the first time the box shows
    void Update() override;  // one more character while typing

    void Set(const std::string& txt);
    void Close();

    // The box's text as shown: always kLength UTF-16 units, in UTF-8.
    static std::string ToUtf8(const std::u16string& text);
    static std::u16string ToUtf16(const std::string& text);
};

class HudManager : public engine::Behaviour {
public:
    // Loads the "hud" layout into the canvas and adds the HUD (and a sound player, if the scene has
    // none) to it.
    static HudManager& Install(engine::Scene& scene);

    void Start() override;
    void Update() override;  // the experience pour, also while the game is paused
    void PourExperience();   // one frame's pour

    // The figures, then a step of the resource help's countdown.
    void UpdateHUD();
    void ShowFigures();
    void StepResourceHelp();
    // The message box shows what the colony's queue holds: these go through the colony.
    void ShowMessageBox(const std::string& txt);
    void CloseMessageBox();
    bool IsMessageBoxActive() const { return isMessageBoxActive; }
    void ShowTip(const std::string& id);
    // What the colony told: a text is shown, the box closes; the experience bar moved.
    void DisplayMessage(const std::string& txt);
    void HideMessage();
    void ShowExperience(bool levelUp);
    void ShowAlert(const std::string& txt);
    void ShowResourceHelp(Enums::Resource _resourceType);
    void HideResourceHelp();
    void ShowRevealAnim(const std::string& txt);
    // The six menu buttons other than construction, hidden while a building is being placed.
    void SetMenuButtonsActive(bool active);
    // The construction button's picture: a sprite asset under "Sprites/".
    void SetConstructionButtonSprite(const std::string& name);

    // The game speed buttons (pause, x1, x2, x4): the chosen one carries a mark under its text.
    void ShowSpeed(int speed);
    struct SpeedButton {
        int speed;
        engine::Node* node;
    };
    std::vector<SpeedButton> speedButtons;

    void BtnHelpClicked();
    void HideRevealAnimation();

    // The rewarded video: its button shows once one has loaded; a press hides it and shows the
    // video; the reward pays credits with a message.
    void ShowRewardBtn();
    void RewardBtnClicked();
    void RewardEarned(float val);

    // Every sprite under "Sprites/building" and "Sprites/icon", read at start.
    std::vector<engine::Sprite*> buildingSprites;
    std::vector<engine::Sprite*> iconSprites;

    engine::Node *txtLevel = nullptr, *imgLevel = nullptr, *txtCredit = nullptr, *txtCPU = nullptr;
    engine::Node *txtHappiness = nullptr, *imgHappiness = nullptr, *txtWorkers = nullptr;
    engine::Node *txtElectricity = nullptr, *txtElectricityProd = nullptr;
    engine::Node *txtConcrete = nullptr, *txtConcreteProd = nullptr;
    engine::Node *txtTools = nullptr, *txtToolsProd = nullptr;
    engine::Node *txtPantenite = nullptr, *txtPanteniteProd = nullptr;
    engine::Node *txtWater = nullptr, *txtFood = nullptr, *txtOxygen = nullptr, *txtCarbondioxide = nullptr;
    engine::Node *txtHealth = nullptr, *txtEducation = nullptr;
    engine::Node* txtTest = nullptr;
    engine::Node* resourceBarAlert = nullptr;
    engine::Node* btnReward = nullptr;
    engine::Node* btnHelp = nullptr;
    Enums::Resource helpResourceType = Enums::Resource::None;
    int helpResourceTimer = 0;
    engine::Node* MessageBox = nullptr;
    MenuScriptMessageBox* messageBox = nullptr;  // the controller on MessageBox
    bool isMessageBoxActive = false;
    engine::Node* animReveal = nullptr;
    engine::Node* btnAnimRevealClose = nullptr;
    engine::Node *txtSpaceshipTimer0 = nullptr, *txtSpaceshipTimer1 = nullptr, *txtSpaceshipTimer2 = nullptr;

    // The menu buttons, hidden while a building is being placed (all but construction).
    std::vector<engine::Node*> menuButtons;
    engine::Node* btnMenuConstruction = nullptr;

private:
    float cpuFontSize_ = 0;  // the CPU figure's size in the layout, before any fitting
    void Find(engine::Node& root);
};
