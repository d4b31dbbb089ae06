// The colony screen's HUD. In this file:
//   Helpers               small setters for texts, colours and fills
//   MenuScriptMessageBox  the message box: its text typed out a character a frame
//   HudManager            building it from the layout: its nodes and buttons
//   Figures               the resource bar each step, the experience bar each frame
//   Messages and alerts   queued messages, tips shown once, the resource bar's alert
//   Resource help         the help button that opens a resource's detail
//   Reveal and reward     the reveal animation and the rewarded ad's button and credit
//   Menu buttons          showing the menu buttons, the construction button's picture

#include "ui/hud_manager.h"

#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "progress/experience.h"
#include "services/ad_manager.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/game_view.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"
#include "ui/sound_manager.h"
#include "ui/text_fit.h"

using engine::Node;
using R = Enums::Resource;

// ---- Helpers

namespace {


using IconSprites::IconSprite;

using Extensions::SetText;

void SetColor(Node* node, engine::Color color) { Extensions::SetTextColor(node, color); }

// Does nothing for a missing node or one without an image, so callers can pass fields the layout
// did not fill.
void SetFill(Node* node, float amount) {
    if (node && node->image) node->image->fillAmount = amount;
}

using Extensions::SetParam;

std::string Whole(float v) { return Helper::FloatToString(v, "0"); }

}  // namespace

// ---- MenuScriptMessageBox

std::u16string MenuScriptMessageBox::ToUtf16(const std::string& text) {
    // Decodes one sequence per turn: the lead byte's high bits give the length, and a longer form
    // is accepted only when all its continuation bytes are present and begin with the bits 10.
    std::u16string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        // These defaults stand when no branch matches: a stray or cut-off byte gives one
        // replacement character and moves on by one byte, so the loop advances and picks up again
        // at the next good lead byte.
        char32_t cp = 0xFFFD;
        int len = 1;
        const unsigned char c = s[i];
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
            // Five bits of the lead byte and six of the next: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < n && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80) {
            cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < n && (s[i + 1] & 0xC0) == 0x80 && (s[i + 2] & 0xC0) == 0x80 &&
                   (s[i + 3] & 0xC0) == 0x80) {
            cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            len = 4;
        }
        i += static_cast<size_t>(len);
        // Code points above 0xFFFF take two units, ten bits in each. U+1F680 less 0x10000 is
        // 0xF680, which splits into 0x3D and 0x280 and gives D83D DE80.
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            // The four-byte form can hold numbers past 0x10FFFF, the last code point; those become
            // the replacement character.
            out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp));
        }
    }
    return out;
}

// The way back from ToUtf16, run on the partly revealed text, which can therefore contain half a
// surrogate pair.
std::string MenuScriptMessageBox::ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Undoes the split: D83D DE80 gives 0x10000 + (0x3D << 10) + 0x280 = 0x1F680. The
            // extra step of i below keeps the second half from being read again by itself.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = u' ';  // half a pair, revealed a frame before its other half
        }
        // Picks the shortest form that holds the code point; the lead byte tells the length and
        // each later byte carries six bits. 0xE9 becomes C3 A9.
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void MenuScriptMessageBox::Start() {
    if (!BtnAction) return;
    if (BtnAction->button) BtnAction->button->AddListener([this] { Close(); });
    SetText(BtnAction->Find("Text"), Format::ToUpper(Labels::Get("Continue")));
}

// Restarts the reveal, dropping whatever message was still being typed. The shown string begins as
// kLength spaces that Update replaces one by one, so its count of units stays the same throughout.
// The text node itself is first written by the next Update.
void MenuScriptMessageBox::Set(const std::string& txt) {
    msg = ToUtf16(txt);
    msgAnim.assign(kLength, u' ');
    msgAnimIndex = 0;
    msgEnded = false;
}

// Reveals one UTF-16 unit a frame, so a character made of a pair needs two frames. A message of 20
// units is complete after 20 frames, and the 21st only sets msgEnded, after which the text is no
// longer rebuilt.
void MenuScriptMessageBox::Update() {
    if (msgEnded) return;
    // Past the 150th place a long message has nothing more to show.
    if (msgAnimIndex < static_cast<int>(msg.size()) && msgAnimIndex < kLength) {
        msgAnim[static_cast<size_t>(msgAnimIndex)] = msg[static_cast<size_t>(msgAnimIndex)];
        ++msgAnimIndex;
        SetText(Txt, ToUtf8(msgAnim));
    } else {
        msgEnded = true;
    }
}

// The tap does not hide the box here: the request goes through the HUD to the colony, which keeps
// the messages.
void MenuScriptMessageBox::Close() { ColonyOf(*this).hud().CloseMessageBox(); }

// ---- HudManager

HudManager& HudManager::Install(engine::Scene& scene) {
    // The layout has to be loaded before the canvas is searched, since it brings the "Hud" node.
    scene.LoadLayout("hud");
    SoundManager::Install(scene);
    Node* root = scene.canvas().FindChild("Hud");
    if (!root) {
        engine::Log::Warn("hud: the layout has no node \"Hud\"; the HUD shows nothing");
        // An empty node takes the place of the missing one, so callers still get a HudManager. Its
        // fields then stay null, which is why the methods test them before use.
        root = &scene.canvas().CreateChild("Hud");
    }
    HudManager& hud = scene.AddBehaviour<HudManager>(*root);
    // Fills MessageBox among the other fields, so it has to come before the message box's
    // behaviour is attached.
    hud.Find(*root);
    if (hud.MessageBox) {
        hud.messageBox = &scene.AddBehaviour<MenuScriptMessageBox>(*hud.MessageBox);
        hud.messageBox->Txt = hud.MessageBox->Find("Txt");
        hud.messageBox->BtnAction = hud.MessageBox->Find("BtnAction");
    }
    return hud;
}

// Ties layout names to member fields through a table of pointers to those fields. A name that is
// not found leaves its field null with a warning, and the rest are still looked up. A new node
// needs both a field and a row here.
void HudManager::Find(Node& root) {
    struct Field {
        Node** field;
        const char* name;
    };
    const Field fields[] = {
        {&txtLevel, "txtLevel"},
        {&imgLevel, "imgLevel"},
        {&txtCredit, "txtCredit"},
        {&txtCPU, "txtCPU"},
        {&txtHappiness, "txtHappiness"},
        {&imgHappiness, "imgHappiness"},
        {&txtWorkers, "txtWorkers"},
        {&txtElectricity, "txtElectricity"},
        {&txtElectricityProd, "txtElectricityProd"},
        {&txtConcrete, "txtConcrete"},
        {&txtConcreteProd, "txtConcreteProd"},
        {&txtTools, "txtTools"},
        {&txtToolsProd, "txtToolsProd"},
        {&txtPantenite, "txtPantenite"},
        {&txtPanteniteProd, "txtPanteniteProd"},
        {&txtWater, "txtWater"},
        {&txtFood, "txtFood"},
        {&txtOxygen, "txtOxygen"},
        {&txtCarbondioxide, "txtCarbondioxide"},
        {&txtHealth, "txtHealth"},
        {&txtEducation, "txtEducation"},
        {&txtTest, "txtTest"},
        {&resourceBarAlert, "resourceBarAlert"},
        {&btnReward, "btnReward"},
        {&btnHelp, "btnHelp"},
        {&MessageBox, "MessageBox"},
        {&animReveal, "animReveal"},
        {&btnAnimRevealClose, "btnAnimRevealClose"},
        {&txtSpaceshipTimer0, "txtSpaceshipTimer0"},
        {&txtSpaceshipTimer1, "txtSpaceshipTimer1"},
        {&txtSpaceshipTimer2, "txtSpaceshipTimer2"},
        {&btnMenuConstruction, "btnMenuConstruction"},
    };
    for (const Field& f : fields) {
        *f.field = root.Find(f.name);
        if (!*f.field) engine::Log::Warn(std::string("hud: the layout has no ") + f.name);
    }
    // Buttons not found are left out without a warning, so the list holds no null.
    for (const char* name : {"btnMenuExperience", "btnMenuObjectives", "btnMenuAlerts", "btnMenuPerformance",
                             "btnMenuResources", "btnMenuSettings"}) {
        if (Node* b = root.Find(name)) menuButtons.push_back(b);
    }
    // Looks for btnSpeed0, btnSpeed1, btnSpeed2 and btnSpeed4. Each speed is stored beside its
    // node, so a missing button does not shift the meaning of the others.
    for (int speed : GameView::kSpeeds) {
        if (Node* b = root.Find("btnSpeed" + std::to_string(speed))) speedButtons.push_back({speed, b});
    }
}

void HudManager::Start() {
    // A message may have been displayed before Start runs; hiding the box regardless would take
    // that message off the screen.
    if (MessageBox && !isMessageBoxActive) MessageBox->SetActive(false);
    if (btnReward) btnReward->SetActive(false);
    if (btnReward && btnReward->button) btnReward->button->AddListener([this] { RewardBtnClicked(); });
    if (btnHelp && btnHelp->button) btnHelp->button->AddListener([this] { BtnHelpClicked(); });
    if (btnHelp) btnHelp->SetActive(false);
    if (btnAnimRevealClose && btnAnimRevealClose->button)
        btnAnimRevealClose->button->AddListener([this] { HideRevealAnimation(); });
    if (animReveal) animReveal->SetActive(false);
    for (const SpeedButton& b : speedButtons) {
        SetText(b.node->FindChild("Text"), Labels::Get(b.speed == 0 ? "SPEED_PAUSE" : "SPEED_X" + std::to_string(b.speed)));
        // The speed is captured by value, because `b` refers to the loop's element while the
        // listener is called much later.
        if (b.node->button) b.node->button->AddListener([this, speed = b.speed] { ColonyOf(*this).view().SetSpeed(speed); });
    }
    ShowSpeed(ColonyOf(*this).view().Speed());
    buildingSprites = engine::Assets::SpritesUnder("Sprites/building");
    iconSprites = engine::Assets::SpritesUnder("Sprites/icon");
    // Figures are refreshed once per step. A colony loaded already shows at once; reading none
    // here would make a new colony before the saved one is loaded.
    if (ColonyOf(*this).colony().HasData()) UpdateHUD();
}

// Only draws the choice; the speed itself is held by GameView. A speed without a button leaves
// every mark off.
void HudManager::ShowSpeed(int speed) {
    for (const SpeedButton& b : speedButtons) {
        const bool chosen = b.speed == speed;
        if (Node* mark = b.node->FindChild("Mark")) mark->SetActive(chosen);
        SetColor(b.node->FindChild("Text"), chosen ? engine::Color::Bytes(255, 211, 77) : engine::Color::Bytes(230, 242, 255));
    }
}

// ---- Figures

void HudManager::Update() { PourExperience(); }

void HudManager::PourExperience() {
    // The colony tells what moved (ShowExperience).
    Experience::PourFrame(ColonyOf(*this).colony());
}

// The bar is redrawn on each call, the level number only when it has changed.
void HudManager::ShowExperience(bool levelUp) {
    const XP& xp = ColonyOf(*this).colony().data.Xp;
    SetFill(imgLevel, xp.Ratio());
    if (levelUp) SetText(txtLevel, Format::Number(xp.Level, "0"));
}

// Runs once a step and not once a frame, so the help button's timer counts steps.
void HudManager::UpdateHUD() {
    ShowFigures();
    StepResourceHelp();
}

void HudManager::ShowFigures() {
    Colony& colony = ColonyOf(*this).colony();
    const SaveData& data = colony.data;
    const Resources& resources = colony.resources;
    const KPI& kpi = colony.kpi;
    SetText(txtLevel, Format::Number(data.Xp.Level, "0"));
    SetFill(imgLevel, data.Xp.Ratio());
    SetText(txtCredit, Format::Number(data.credit, "#,#"));

    // At 80 percent and above the figure is marked as a warning here and coloured red further
    // down. Both tests use the same limit and have to change together.
    const float cpu = resources.Get(R::CPU).StoredPercent();
    SetText(txtCPU, Colors::Warned(Whole(cpu) + "%", cpu >= 80.0f, ""));
    if (txtCPU && txtCPU->text) {
        // Over capacity the signed figure ("!128%") is wider than its box: it shrinks, legibly.
        if (cpuFontSize_ <= 0) cpuFontSize_ = txtCPU->text->fontSize;  // the layout's
        // Fitting starts from the layout's size, remembered on the first pass. Starting from the
        // current size would keep the figure small after the load had dropped again.
        txtCPU->text->fontSize = FitFontSize(*txtCPU->text, cpuFontSize_, txtCPU->Size(), kLegibleFontSize, 1);
    }

    SetText(txtHappiness, Whole(kpi.Happiness));
    SetColor(txtHappiness, Colors::COLOR_BY_FILL(kpi.Happiness / 100.0f));
    if (imgHappiness && imgHappiness->image) {
        // Both limits are exclusive: 66 shows the first face, 65 the second, and 35 already the
        // third.
        const char* face = kpi.Happiness > 65 ? "icon_Happiness" : kpi.Happiness > 35 ? "icon_Happiness1" : "icon_Happiness2";
        imgHappiness->image->SetSprite(IconSprite(face));
    }
    // Idle workers first, then all workers in the colony.
    SetText(txtWorkers, Whole(resources.WorkersIdle()) + "/" + Whole(resources.Get(R::Workers).Stored));

    struct Stock {
        Node* value;
        Node* rate;
        R type;
    };
    for (const Stock& s : {Stock{txtElectricity, txtElectricityProd, R::Electricity},
                           Stock{txtConcrete, txtConcreteProd, R::Concrete}, Stock{txtTools, txtToolsProd, R::Tools},
                           Stock{txtPantenite, txtPanteniteProd, R::Pantenite}}) {
        const Resource& r = resources.Get(s.type);
        SetText(s.value, Whole(r.Stored));
        // The format has a part each for gains, losses and zero: 2.5 is written "+2.5", and no
        // change "0.0".
        SetText(s.rate, Helper::FloatToString(r.Net(), "+#.#;-#.#;0.0"));
    }
    // Exactly 80 is red, in step with the warning mark set above.
    SetColor(txtCPU, cpu < 80.0f ? Colors::GREEN : Colors::RED);

    struct Indicator {
        Node* text;
        float value;
    };
    // These indicators run on a scale of 100 while the colour ramp takes a fraction, so a value of
    // 50 is written as it is and coloured by 0.5.
    for (const Indicator& i : {Indicator{txtWater, kpi.Water}, Indicator{txtFood, kpi.Food},
                               Indicator{txtOxygen, kpi.Oxygen}, Indicator{txtCarbondioxide, kpi.CarbonDioxide},
                               Indicator{txtHealth, kpi.Health}, Indicator{txtEducation, kpi.Education}}) {
        SetText(i.text, Format::Number(i.value, "0"));
        SetColor(i.text, Colors::COLOR_BY_FILL(i.value / 100.0f));
    }

    SetText(txtSpaceshipTimer0, Helper::ToTimeString(data.Spaceship0.TimeRemain));
    SetText(txtSpaceshipTimer1, Helper::ToTimeString(data.Spaceship1.TimeRemain));
    SetText(txtSpaceshipTimer2, Helper::ToTimeString(data.Spaceship2.TimeRemain));

    // Part seconds are cut off, not rounded.
    const int session = static_cast<int>(colony.sceneTime.totalSeconds());
    SetText(txtTest, Labels::Get("HUD_TEST_LINE", Helper::ToTimeString(session), data.Time.TimeString()));
}

// Counts down from the 20 set by ShowResourceHelp and hides the button on the step that reaches
// zero. At zero it rests, so the hiding is not repeated every step. A tap hides the button without
// stopping the count, which then ends in a second hide that changes nothing more.
void HudManager::StepResourceHelp() {
    if (helpResourceTimer > 0) {
        --helpResourceTimer;
        if (helpResourceTimer == 0) HideResourceHelp();
    }
}

// ---- Messages and alerts

void HudManager::ShowMessageBox(const std::string& txt) { ColonyOf(*this).colony().ShowMessage(txt); }

// Showing and closing are requests to the colony; DisplayMessage and HideMessage are what change
// the box on the screen.
void HudManager::CloseMessageBox() { ColonyOf(*this).colony().CloseMessage(); }

void HudManager::ShowTip(const std::string& id) { ColonyOf(*this).colony().ShowTip(id); }

// The flag is set even when the layout has no box, and Start reads it to decide whether the box
// may be hidden.
void HudManager::DisplayMessage(const std::string& txt) {
    if (messageBox) messageBox->Set(txt);
    if (MessageBox) MessageBox->SetActive(true);
    isMessageBoxActive = true;
}

void HudManager::HideMessage() {
    if (MessageBox) MessageBox->SetActive(false);
    isMessageBoxActive = false;
}

// The sound plays even when the layout has no alert bar.
void HudManager::ShowAlert(const std::string& txt) {
    if (resourceBarAlert) {
        SetText(resourceBarAlert->Find("Text"), txt);
        if (resourceBarAlert->animator) resourceBarAlert->animator->SetTrigger("Trig");
    }
    ColonyOf(*this).sound().PlaySound("sfx_warning_negative");
}

// ---- Resource help

void HudManager::ShowResourceHelp(Enums::Resource _resourceType) {
    // A further call while the button is up replaces the resource and its icon and starts the 20
    // steps afresh, so the button offers the latest resource only.
    if (btnHelp) {
        btnHelp->SetActive(true);
        SetParam(btnHelp, "Param", 1);
        if (Node* icon = btnHelp->Find("ImageIcon"); icon && icon->image)
            icon->image->SetSprite(IconSprite("icon_" + Enums::Name(_resourceType)));
    }
    helpResourceType = _resourceType;
    helpResourceTimer = 20;
}

void HudManager::BtnHelpClicked() {
    if (helpResourceType == R::None) return;
    // The menu is opened before hiding, because HideResourceHelp resets helpResourceType to None.
    ColonyOf(*this).menus().OpenMenuResourceDetail(helpResourceType);
    HideResourceHelp();
}

void HudManager::HideResourceHelp() {
    SetParam(btnHelp, "Param", 0);
    if (btnHelp) btnHelp->SetActive(false);
    // With no resource set, BtnHelpClicked returns without opening a menu.
    helpResourceType = R::None;
}

// ---- Reveal and reward

void HudManager::ShowRevealAnim(const std::string& txt) {
    // The node is made active before its parameter is set; HideRevealAnimation undoes the two in
    // the opposite order.
    if (animReveal) {
        SetText(animReveal->Find("Text"), Format::ToUpper(txt));
        animReveal->SetActive(true);
        SetParam(animReveal, "Param", 1);
    }
    ColonyOf(*this).sound().PlaySound("sfx_achievement");
}

// Called by the reveal's close button, so the interstitial is asked for after the player has
// dismissed the reveal and does not cover it.
void HudManager::HideRevealAnimation() {
    SetParam(animReveal, "Param", 0);
    if (animReveal) animReveal->SetActive(false);
    ColonyOf(*this).ads().ShowInterstitial();
}

// Start hides this button, so it stays out of sight until a reward is offered here.
void HudManager::ShowRewardBtn() {
    if (btnReward) btnReward->SetActive(true);
}

// The button goes away before the ad is asked for, so one offer leads to one request. No credit is
// given here; that is RewardEarned's part.
void HudManager::RewardBtnClicked() {
    if (btnReward) btnReward->SetActive(false);
    ColonyOf(*this).ads().ShowRewarded();
}

// Adds the credit to the saved data and rewrites the figure at once, since UpdateHUD would show it
// only at the next step. The number format has to match the one in ShowFigures, or the figure
// would change its look a step later.
void HudManager::RewardEarned(float val) {
    SaveData& data = ColonyOf(*this).colony().data;
    data.AddCredit(val);
    SetText(txtCredit, Format::Number(data.credit, "#,#"));
    ColonyOf(*this).colony().ShowLabel("MSG_CREDITS_EARNED", {Format::Number(val, "0")});
}

// ---- Menu buttons

void HudManager::SetMenuButtonsActive(bool active) {
    // Covers the six buttons gathered in Find; the construction and speed buttons are not in this
    // list and keep their state.
    for (Node* b : menuButtons) b->SetActive(active);
}

// The name is relative to "Sprites/", so a picture in a subfolder is given with that folder, as in
// "icon/" and then its name.
void HudManager::SetConstructionButtonSprite(const std::string& name) {
    if (btnMenuConstruction && btnMenuConstruction->image)
        btnMenuConstruction->image->SetSprite(engine::Assets::GetSprite("Sprites/" + name));
}
