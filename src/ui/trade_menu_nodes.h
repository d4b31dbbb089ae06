#pragma once
// Finding the named parts of the two ship menus. A layout that lacks a node is logged once per
// name and gets an inert stand-in, hidden, so the menus keep working with what is there.

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "persist/format.h"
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

// A one-line text that must stay inside its box in every language: the font shrinks from
// maxSize for long texts. A bold glyph of DejaVu Sans is at most about 0.68 of the font size wide
// on average, Cyrillic included.
inline void SetFitted(engine::Node& node, const std::string& text, float maxSize) {
    if (!node.text) return;
    node.text->text = text;
    const auto length = static_cast<float>(Format::Utf16Length(text));
    const float width = node.Size().x;
    float size = maxSize;
    if (length > 0 && width > 0) size = std::min(maxSize, width / (length * 0.68f));
    node.text->fontSize = size;
}

// A button's caption: its "Text" child, or its own text.
inline constexpr float kCaptionSize = 40;
inline void SetCaption(engine::Node& button, const std::string& caption) {
    engine::Node* label = button.Find("Text");
    if (label && label->text) {
        SetFitted(*label, caption, kCaptionSize);
    } else if (button.text) {
        SetFitted(button, caption, kCaptionSize);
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
