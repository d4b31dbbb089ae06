#pragma once
// Finding the named parts of the two ship menus. A layout that lacks a node is logged once per
// name and gets an inert stand-in, hidden, so the menus keep working with what is there.

#include <string>

#include "engine/node.h"
#include "persist/logger.h"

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

// A button's caption: its "Text" child, or its own text.
inline void SetCaption(engine::Node& button, const std::string& caption) {
    engine::Node* label = button.Find("Text");
    if (label && label->text) {
        label->text->text = caption;
    } else if (button.text) {
        button.text->text = caption;
    }
}

// The root of a panel: built by the layout, or an empty hidden panel when the layout is missing.
inline engine::Node& PanelRoot(engine::Node& canvas, const std::string& name) {
    if (engine::Node* n = canvas.FindChild(name)) return *n;
    Logger::Error("layout: no panel " + name);
    engine::Node& n = canvas.CreateChild(name);
    n.SetActive(false);
    return n;
}

}  // namespace TradeMenuNodes
