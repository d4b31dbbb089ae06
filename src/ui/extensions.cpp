/*
 * Finds named descendants and hands out pointers to their parts, or null, and sets parts on nodes
 * that may be missing. The pointers lead into the node itself, so they must not be kept after the
 * node or that part is gone.
 */
#include "ui/extensions.h"

#include "engine/assets.h"

namespace Extensions {

engine::Image* Child_Image(const engine::Node& node, std::string_view name) {
    engine::Node* child = node.Find(name);
    return child && child->image ? &*child->image : nullptr;
}

engine::Text* Child_Text(const engine::Node& node, std::string_view name) {
    engine::Node* child = node.Find(name);
    return child && child->text ? &*child->text : nullptr;
}

engine::Text* Child_RichText(const engine::Node& node, std::string_view name) {
    engine::Text* text = Child_Text(node, name);
    // Changes the label itself: rich text stays on for later users of the same node, Child_Text's
    // included.
    if (text) text->rich = true;
    return text;
}

engine::Button* Child_Button(const engine::Node& node, std::string_view name) {
    engine::Node* child = node.Find(name);
    return child && child->button ? &*child->button : nullptr;
}

void SetSprite(engine::Node& button, const std::string& name) {
    // A button without an image gets one first, unlike SetImage, which skips such a node.
    if (!button.image) button.image.emplace();
    button.image->SetSprite(engine::Assets::GetSprite("Sprites/" + name));
}

void SetText(engine::Node* node, const std::string& text) {
    if (node && node->text) node->text->text = text;
}

void SetTextColor(engine::Node* node, engine::Color color) {
    if (node && node->text) node->text->color = color;
}

void SetImage(engine::Node* node, engine::Sprite* sprite) {
    if (node && node->image) node->image->SetSprite(sprite);
}

void SetParam(engine::Node* node, const std::string& name, int value) {
    if (node && node->animator) node->animator->SetInteger(name, value);
}

}  // namespace Extensions
