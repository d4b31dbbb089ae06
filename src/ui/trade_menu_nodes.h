#pragma once
// Finding the named parts of the two ship menus. A layout that lacks a node is logged once per
// name and gets an inert stand-in, hidden, so the menus keep working with what is there.

#include <map>
#include <string>

#include "engine/node.h"
#include "persist/logger.h"
#include "ui/text_fit.h"

namespace TradeMenuNodes {

inline engine::Node& Need(engine::Node& root, const std::string& name) {
    if (engine::Node* n = root.Find(name)) return *n;
    Logger::Error("layout: " + root.name + " has no node " + name);
    engine::Node& n = root.CreateChild(name);
    n.SetActive(false);
    return n;
}

inline engine::Node& NeedText(engine::Node& root, const std::string& name) {
    engine::Node& n = Need(root, name);
    if (!n.text) n.text.emplace();
    return n;
}

inline engine::Node& NeedImage(engine::Node& root, const std::string& name) {
    engine::Node& n = Need(root, name);
    if (!n.image) n.image.emplace();
    return n;
}

inline engine::Node& NeedButton(engine::Node& root, const std::string& name) {
    engine::Node& n = Need(root, name);
    if (!n.button) n.button.emplace();
    return n;
}

// A text that must stay inside its box in every language: the layout's size is the largest it
// gets, and a longer text (German, Russian) shrinks until it fits.
inline constexpr float kSmallestFont = kLegibleFontSize;
inline void SetFitted(engine::Node& node, const std::string& text, float largest) {
    if (!node.text) return;
    node.text->text = text;
    node.text->fontSize = FitFontSize(*node.text, largest, node.Size(), kSmallestFont);
}

// The texts of one menu, each fitted to its box from the size its layout gave it.
class FittedTexts {
  public:
    void Set(engine::Node& node, const std::string& text) {
        if (!node.text) return;
        const auto it = largest_.try_emplace(&node, GivenFontSize(*node.text)).first;
        SetFitted(node, text, it->second);
    }
    // A button's caption: its "Text" child, or its own text.
    void Caption(engine::Node& button, const std::string& caption) {
        engine::Node* label = button.Find("Text");
        Set(label && label->text ? *label : button, caption);
    }

  private:
    std::map<const engine::Node*, float> largest_;
};

// The root of a panel: built by the layout, or an empty hidden panel when the layout is missing.
inline engine::Node& PanelRoot(engine::Node& canvas, const std::string& name) {
    if (engine::Node* n = canvas.FindChild(name)) return *n;
    Logger::Error("layout: no panel " + name);
    engine::Node& n = canvas.CreateChild(name);
    n.SetActive(false);
    return n;
}

}  // namespace TradeMenuNodes
