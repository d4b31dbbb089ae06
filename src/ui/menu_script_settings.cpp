/*
 * Lets the player change sound, music, motion and text size, read the key list, and save and leave
 * the colony. Install only collects nodes; Start writes the texts and attaches the handlers. The
 * handlers change the shared Settings::Values, pass sound, music and motion on to the engine side,
 * and redraw their own control. Those changes stay in memory as far as this menu is concerned
 * until ExitGame calls Settings::Save.
 */
#include "ui/menu_script_settings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/time.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "game/save_data_manager.h"
#include "persist/settings.h"
#include "ui/colony_scene.h"
#include "ui/extensions.h"
#include "ui/menu_manager.h"
#include "ui/sound_manager.h"
#include "ui/text_fit.h"

using engine::Node;
using Extensions::SetText;

namespace {

// Gives null with a warning for a missing node; the helpers below and the methods accept that
// null.
Node* Required(Node& root, const std::string& name) {
    Node* node = root.Find(name);
    if (!node) engine::Log::Warn("settings menu: no node " + name);
    return node;
}

// Silently skips a node that is null or has no button, so one gap in the layout costs one control
// and not the whole menu.
void OnClick(Node* node, std::function<void()> handler) {
    if (node && node->button) node->button->AddListener(std::move(handler));
}

// The layout's size is the largest a keys' panel text gets; a longer one shrinks into its box.
void Fit(Node* label, const std::string& text, float largest) {
    // The text goes in before the size is worked out, because the fit takes the label's text
    // object as its input.
    SetText(label, text);
    // Fitting starts from the largest size passed in and not from the current fontSize, so a label
    // that shrank for a long text can grow again for a shorter one.
    if (label && label->text) label->text->fontSize = FitFontSize(*label->text, largest, label->Size(), 22);
}

// The toggle's picture is its child "Image".
void SetToggleImage(Node* button, const std::string& sprite) {
    if (button) Extensions::SetImage(button->FindChild("Image"), engine::Assets::GetSprite(sprite));
}
}  // namespace

MenuScriptSettings& MenuScriptSettings::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_settings");
    Node* root = scene.canvas().FindChild("MenuSettings");
    if (!root) {
        engine::Log::Warn("settings menu: the layout has no node \"MenuSettings\"");
        root = &scene.canvas().CreateChild("MenuSettings");
        // A substitute root is switched off at once, so that it does not count as an open menu.
        root->SetActive(false);
    }
    MenuScriptSettings& menu = scene.AddBehaviour<MenuScriptSettings>(*root);
    menu.btnClose = Required(*root, "btnClose");
    menu.btnClose2 = Required(*root, "btnClose2");
    menu.btnSound = Required(*root, "btnSound");
    menu.btnMusic = Required(*root, "btnMusic");
    menu.btnMotion = Required(*root, "btnMotion");
    menu.btnExit = Required(*root, "btnExit");
    menu.txtSound = Required(*root, "txtSound");
    menu.txtMusic = Required(*root, "txtMusic");
    menu.txtMotion = Required(*root, "txtMotion");
    menu.txtMotionState = Required(*root, "txtMotionState");
    menu.btnTextSize = Required(*root, "btnTextSize");
    menu.txtTextSize = Required(*root, "txtTextSize");
    menu.txtTextSizeState = Required(*root, "txtTextSizeState");
    menu.txtSaveAndExit = Required(*root, "txtSaveAndExit");
    menu.txtTitle = Required(*root, "txtTitle");
    menu.btnKeys = Required(*root, "btnKeys");
    menu.panelKeys = Required(*root, "PanelKeys");
    return menu;
}




void MenuScriptSettings::Start() {
    // Texts come first, then the handlers. SetTexts also sets the motion and text size states, so
    // just the sound and music pictures remain for the end of this method.
    SetTexts();
    OnClick(btnExit, [this] { ExitGame(); });
    OnClick(btnClose, [this] { ColonyOf(*this).menus().CloseMenu(); });
    OnClick(btnClose2, [this] { ColonyOf(*this).menus().CloseMenu(); });
    OnClick(btnSound, [this] { ToggleSound(); });
    OnClick(btnMusic, [this] { ToggleMusic(); });
    OnClick(btnKeys, [this] { OpenKeys(); });
    // This button belongs to the keys panel, so it is looked up there and has no field of its own.
    if (panelKeys) OnClick(panelKeys->Find("btnKeysClose"), [this] { CloseKeys(); });
    OnClick(btnMotion, [this] { ToggleMotion(); });
    OnClick(btnTextSize, [this] { StepTextSize(); });
    SetImageBtnSound();
    SetImageBtnMusic();
}

// Apart from Start, OpenKeys calls this too, so it must stay repeatable: it writes texts and
// states and attaches no handlers.
void MenuScriptSettings::SetTexts() {
    SetText(txtTitle, Format::ToUpper(Labels::Get("PANEL_Settings")));
    SetText(txtSound, Labels::Get("Sound"));
    SetText(txtMusic, Labels::Get("Music"));
    SetText(txtMotion, Labels::Get("SETTINGS_REDUCED_MOTION"));
    SetMotionState();
    SetText(txtTextSize, Labels::Get("SETTINGS_TEXT_SIZE"));
    SetTextSizeState();
    SetText(txtSaveAndExit, Format::ToUpper(Labels::Get("SaveAndExit")));
    if (btnClose) SetText(btnClose->FindChild("Text"), Format::ToUpper(Labels::Get("Close")));
    if (btnKeys) SetText(btnKeys->Find("txtKeys"), Format::ToUpper(Labels::Get("KEYS")));
    // From here on the work concerns the keys panel alone; without one the main texts above are
    // already done.
    if (!panelKeys) return;
    SetText(panelKeys->Find("txtKeysTitle"), Format::ToUpper(Labels::Get("KEYS_TITLE")));
    if (Node* close = panelKeys->Find("btnKeysClose")) SetText(close->FindChild("Text"), Format::ToUpper(Labels::Get("Close")));
    for (const KeysRow& row : kKeysRows) {
        Node* node = panelKeys->Find(row.node);
        if (!node) continue;
        // A row's label serves twice: with "_KEY" added it gives the text for the key, and as it
        // stands the text for the action. The two boxes have their own largest sizes, 40 and 36.
        Fit(node->Find("txtKey"), Labels::Get(std::string(row.label) + "_KEY"), 40);
        Fit(node->Find("txtAction"), Labels::Get(row.label), 36);
    }
}

void MenuScriptSettings::OpenKeys() {
    if (!panelKeys) return;
    // Reads the labels again before the panel appears, so its texts are current and fitted when it
    // becomes visible.
    SetTexts();
    panelKeys->SetActive(true);
    ColonyOf(*this).sound().PlaySound("sfx_beep");
}

void MenuScriptSettings::CloseKeys() {
    if (panelKeys) panelKeys->SetActive(false);
}

void MenuScriptSettings::ToggleSound() {
    // Initialize comes before the pointer Settings::Values is used; the other methods that touch
    // the values keep the same order.
    Settings::Initialize();
    Settings::Values->Sound = !Settings::Values->Sound;
    // The sound manager receives the new value, not a request to flip, so the two cannot drift
    // apart. The music toggle works the same way.
    ColonyOf(*this).sound().ToggleSound(Settings::Values->Sound);
    SetImageBtnSound();
}

void MenuScriptSettings::ToggleMusic() {
    Settings::Initialize();
    Settings::Values->Music = !Settings::Values->Music;
    ColonyOf(*this).sound().ToggleMusic(Settings::Values->Music);
    SetImageBtnMusic();
}

void MenuScriptSettings::SetImageBtnSound() {
    Settings::Initialize();
    SetToggleImage(btnSound, Settings::Values->Sound ? "Sprites/mainmenu/btn_nav_sound1" : "Sprites/mainmenu/btn_nav_sound0");
}

void MenuScriptSettings::SetImageBtnMusic() {
    Settings::Initialize();
    SetToggleImage(btnMusic, Settings::Values->Music ? "Sprites/mainmenu/btn_nav_music1" : "Sprites/mainmenu/btn_nav_music0");
}

void MenuScriptSettings::ToggleMotion() {
    Settings::Initialize();
    Settings::Values->ReducedMotion = !Settings::Values->ReducedMotion;
    // The animator flag is static, so the change reaches animators without visiting them one by
    // one.
    engine::Animator::reducedMotion = Settings::Values->ReducedMotion;
    SetMotionState();
}

void MenuScriptSettings::SetMotionState() {
    Settings::Initialize();
    const bool on = Settings::Values->ReducedMotion;
    SetText(txtMotionState, Labels::Get(on ? "SETTINGS_ON" : "SETTINGS_OFF"));
    // The state label doubles as an indicator: its background is cyan at alpha 80 when on and
    // faint white at alpha 18 when off.
    if (txtMotionState && txtMotionState->image)
        txtMotionState->image->color = on ? engine::Color::Bytes(63, 217, 255, 80) : engine::Color::Bytes(255, 255, 255, 18);
}

void MenuScriptSettings::StepTextSize() {
    Settings::Initialize();
    const auto& sizes = Settings::TextSizes;
    const auto* at = std::find(std::begin(sizes), std::end(sizes), Settings::Values->TextSize);
    // Steps to the next size and wraps from the last to the first. A stored size that is not in
    // the list also goes to the first. The test for not found must come first, as at + 1 would
    // otherwise step beyond the end of the array.
    Settings::Values->TextSize = (at == std::end(sizes) || at + 1 == std::end(sizes)) ? sizes[0] : at[1];
    SetTextSizeState();
}

void MenuScriptSettings::SetTextSizeState() {
    Settings::Initialize();
    // The size is passed as an argument to the label, so the wording around the number comes from
    // the label text.
    SetText(txtTextSizeState, Labels::Get("SETTINGS_TEXT_SIZE_VALUE", std::to_string(Settings::Values->TextSize)));
}

void MenuScriptSettings::ExitGame() {
    // Settings are written before the colony, so they are kept even if the colony's save fails and
    // the method returns early.
    Settings::Save();
    // A save that fails the first time closes this menu instead, so that the colony runs on under
    // the warning banner and the player learns it before leaving; asked again, the exit goes ahead.
    bool warnedNow = false;
    if (!ColonyOf(*this).game().Save(&warnedNow) && warnedNow) {
        ColonyOf(*this).menus().CloseMenu();
        return;
    }
    // The time scale is set on the engine and not on this scene, so it goes back to 1 before the
    // title loads; otherwise a changed game speed would carry over.
    engine::Time::SetTimeScale(1);
    engine::SceneManager::LoadScene(kTitleSceneIndex);
}
