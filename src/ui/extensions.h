#pragma once
// Lookups on a screen object: the descendant with a name, as its image, text or button. Nothing
// when there is no such descendant or it lacks that part. And the null-safe setters the screens
// share.

#include <string>
#include <string_view>

#include "engine/node.h"

namespace Extensions {
engine::Image* Child_Image(const engine::Node& node, std::string_view name);
engine::Text* Child_Text(const engine::Node& node, std::string_view name);
// The rich-text variant: the same label, with rich-text tags switched on.
engine::Text* Child_RichText(const engine::Node& node, std::string_view name);
engine::Button* Child_Button(const engine::Node& node, std::string_view name);
// Gives a button's image the sprite asset "Sprites/" + name.
void SetSprite(engine::Node& button, const std::string& name);

// Setters that skip an object that is missing or lacks the part, as a broken layout leaves it.
void SetText(engine::Node* node, const std::string& text);
void SetTextColor(engine::Node* node, engine::Color color);
void SetImage(engine::Node* node, engine::Sprite* sprite);
void SetParam(engine::Node* node, const std::string& name, int value);
}  // namespace Extensions
