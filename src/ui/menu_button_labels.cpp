/*
 * Shows a floating name above a HUD button once the pointer has rested on it. Install builds one
 * hidden label that all the buttons share, and Update follows the pointer each frame, finds the
 * button under it and counts the time it stays. When the rest is long enough, Show places the
 * label and fills in the text for the current language. The node names in the table must match the
 * layout's, since a button is recognised by name alone.
 */
#include "ui/menu_button_labels.h"

#include "engine/input.h"
#include "engine/time.h"
#include "persist/labels.h"
#include "ui/text_fit.h"

using engine::Node;

namespace {
constexpr float kNameFontSize = 34;

struct Named {
    const char* button;
    const char* label;
};
constexpr Named kButtons[] = {
    {"btnMenuExperience", "PANEL_Experience"},   {"btnMenuObjectives", "PANEL_Objectives"},
    {"btnMenuAlerts", "PANEL_Alerts"},           {"btnMenuPerformance", "PANEL_LifeSupport"},
    {"btnMenuResources", "PANEL_Resources"},     {"btnMenuConstruction", "PANEL_Construction"},
    {"btnMenuSettings", "PANEL_Settings"},
    {"HudShip0", "HUD_SHIP0"},                   {"HudShip1", "HUD_SHIP1"},
    {"HudShip2", "HUD_SHIP2"},
};

const char* LabelOf(const Node& button) {
    for (const Named& n : kButtons)
        if (button.name == n.button) return n.label;
    return nullptr;
}
}  // namespace

MenuButtonLabels& MenuButtonLabels::Install(engine::Scene& scene) {
    Node& label = scene.canvas().CreateChild("MenuButtonLabel");
    label.sizeDelta = {360, 76};
    // The pivot is the middle of the bottom edge, so the label stands on the point it is given.
    label.pivot = {0.5f, 0.0f};
    label.image.emplace();
    label.image->flat = true;
    label.image->color = engine::Color::Bytes(8, 14, 24, 235);
    // The pointer's raycast must pass through the label, or the label could become the topmost hit
    // and hide itself.
    label.image->raycastTarget = false;
    Node& text = label.CreateChild("Text");
    text.anchorMin = {0, 0};
    text.anchorMax = {1, 1};
    // The text stretches with the label less 16 units, so 360 leaves 344 for the name.
    text.sizeDelta = {-16, 0};
    text.text.emplace();
    text.text->fontSize = kNameFontSize;
    text.text->color = engine::Color::Bytes(230, 242, 255);
    text.text->wrap = false;
    text.text->rich = false;
    label.SetActive(false);
    // The behaviour sits on the canvas, not on the label, which is switched off whenever no name
    // shows.
    auto& labels = scene.AddBehaviour<MenuButtonLabels>(scene.canvas());
    labels.label = &label;
    return labels;
}

void MenuButtonLabels::Start() {
    if (label) label->SetActive(false);
}

const Node* MenuButtonLabels::ButtonUnder(engine::Vec2 point) const {
    for (const Node* hit : scene().RaycastAll(point)) {
        // The hit may be a picture or figure inside the button, so its parents are searched for a
        // known name.
        for (const Node* n = hit; n; n = n->parent())
            if (LabelOf(*n)) return n->activeInHierarchy() ? n : nullptr;
        return nullptr;  // the topmost hit is something else: a panel, the map
    }
    return nullptr;
}

void MenuButtonLabels::Update() {
    if (!label) return;
    // A finger that rests, else the mouse where it hovers (a phone has no hover).
    const bool finger = engine::Input::touchCount() > 0 &&
                        engine::Input::GetTouch(0).fingerId != engine::Input::kMouse;
    const engine::Vec2 at = finger ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
    const bool mouseHeld = !finger && engine::Input::GetMouseButton();
    // A held mouse button counts as being over nothing, so pressing hides the name and the rest
    // starts again after release.
    const Node* button = mouseHeld ? nullptr : ButtonUnder(at);
    // Moving off the button, or more than a few pixels on it, starts the rest again.
    const engine::Vec2 moved = at - restingAt_;
    // Distance is measured from where the rest began, not from the last frame, so slow drift adds
    // up. Comparing squares avoids a root: a move of (15, 20) gives 625, over 576, and restarts,
    // while (10, 20) gives 500 and does not.
    if (button != resting_ || moved.x * moved.x + moved.y * moved.y > 24.0f * 24.0f) {
        resting_ = button;
        restingAt_ = at;
        rested_ = 0.0f;
    } else {
        rested_ += engine::Time::unscaledDeltaTime();
    }
    if (resting_ && rested_ >= kRestSeconds) {
        Show(*resting_, Labels::Get(LabelOf(*resting_)));
    } else {
        label->SetActive(false);
    }
}

void MenuButtonLabels::Show(const Node& button, const std::string& name) {
    // The view transforms are brought up to date before they are read below.
    scene().UpdateView();
    const auto toCanvas = scene().canvas().view.toScreen.Inverse();
    if (!toCanvas || !button.view.shown) return;
    const engine::Rect r = button.LocalRect();
    // The middle of the button's top edge goes from button to screen and then back into canvas
    // units.
    const engine::Vec2 top = toCanvas->Apply(button.view.toScreen.Apply({r.x + r.w / 2, r.y + r.h}));
    // Held inside the canvas, so the names of the outer buttons do not run off the edge.
    const float half = label->sizeDelta.x / 2;
    const float width = scene().canvas().Size().x;
    float x = top.x;
    // Canvas x runs from the centre. With a width of 1000 and a half label of 180, x = -450 would
    // reach -630, so it becomes -320 and the label ends at the edge.
    if (x - half < -width / 2) x = -width / 2 + half;
    if (x + half > width / 2) x = width / 2 - half;
    label->anchorMin = label->anchorMax = {0.5f, 0.5f};
    label->anchoredPosition = {x, top.y + 12};
    if (Node* text = label->Find("Text"); text && text->text) {
        // The text is set before the fitting, which measures the text object it is given.
        text->text->text = name;
        // The ships' names are longer than the menus' (Russian most of all).
        text->text->fontSize = FitFontSize(*text->text, kNameFontSize, text->Size(), kLegibleFontSize);
    }
    label->SetActive(true);
}
