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
    if (text) text->rich = true;
    return text;
}

engine::Button* Child_Button(const engine::Node& node, std::string_view name) {
    engine::Node* child = node.Find(name);
    return child && child->button ? &*child->button : nullptr;
}

void SetSprite(engine::Node& button, const std::string& name) {
    if (!button.image) button.image.emplace();
    button.image->SetSprite(engine::Assets::GetSprite("Sprites/" + name));
}

}  // namespace Extensions
