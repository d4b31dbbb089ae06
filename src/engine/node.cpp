/*
 * Keeps the tree of nodes and turns anchors, pivot and offset into sizes and positions. A parent
 * owns its children, and each child points back through a plain parent_ that AddChild and
 * RemoveChild keep in step. Sizes are not stored: Size asks for the parent's rectangle, which
 * needs the parent's Size, so a query climbs until it meets a node whose anchors coincide or the
 * top of the tree.
 */
#include "engine/node.h"

#include <algorithm>

namespace engine {

Node::Node(std::string n) : name(std::move(n)) {}
Node::~Node() = default;

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_) return false;
    }
    return true;
}

Node& Node::AddChild(std::unique_ptr<Node> child, int index) {
    // The child must not be null. Ownership moves to children_, while the returned reference stays
    // valid because the node itself does not move.
    child->parent_ = this;
    Node& ref = *child;
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    return ref;
}

Node& Node::CreateChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

std::unique_ptr<Node> Node::RemoveChild(Node& child) {
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

std::unique_ptr<Node> Node::Clone() const {
    // Nodes cannot be copied by constructor, so each field is copied by hand, and a new member of
    // Node must be added here or copies will lose it. The view is left at its default.
    auto copy = std::make_unique<Node>(name);
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->anchoredPosition = anchoredPosition;
    copy->sizeDelta = sizeDelta;
    copy->z = z;
    copy->localScale = localScale;
    copy->localRotation = localRotation;
    copy->hitShape = hitShape;
    copy->clipChildren = clipChildren;
    copy->image = image;
    copy->text = text;
    copy->button = button;
    if (copy->button) copy->button->pressed = false;
    copy->pointer = pointer;
    copy->chart = chart;
    copy->animator = animator;
    copy->particles = particles;
    if (copy->particles) {
        copy->particles->elapsed = -1;
        copy->particles->played = false;
    }
    copy->active_ = active_;
    for (const auto& c : children_) copy->AddChild(c->Clone());
    return copy;
}

Node* Node::Find(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) return c.get();
        // A whole branch is searched before the next sibling, so a grandchild under the first
        // child is found ahead of a second child of the same name.
        if (Node* found = c->Find(childName)) return found;
    }
    return nullptr;
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) return c.get();
    }
    return nullptr;
}

Node* Node::FindPath(std::string_view path) const {
    const Node* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" work like "a/b".
        if (part.empty()) continue;
        at = at->Find(part);
        if (!at) return nullptr;
    }
    return at == this ? nullptr : const_cast<Node*>(at);
}

std::string Node::Path() const {
    std::string path = name;
    for (const Node* n = parent_; n; n = n->parent_) path = n->name + "/" + path;
    return path;
}

bool Node::IsInside(const Node& ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == &ancestor) return true;
    }
    return false;
}

Rect Node::ParentRect() const {
    if (!parent_) return {};
    return parent_->LocalRect();
}

Vec2 Node::Size() const {
    const Vec2 stretch = anchorMax - anchorMin;
    if (stretch.x == 0 && stretch.y == 0) return sizeDelta;
    const Rect p = ParentRect();
    // With anchors spanning a parent 800 wide and a sizeDelta.x of -20, the width is 800 * 1 - 20
    // = 780.
    return Vec2{p.w, p.h} * stretch + sizeDelta;
}

Rect Node::LocalRect() const {
    const Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

namespace {
// The anchor point in the parent's space: the anchors' span weighted by the pivot.
Vec2 AnchorPoint(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
    const Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    const Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    // For a parent reaching from x = -100 to 100, full-width anchors and a pivot of 0.25 give -100
    // + 200 * 0.25 = -50.
    return lo + (hi - lo) * pivot;
}
}  // namespace

Vec3 Node::LocalPosition() const {
    const Vec2 p = AnchorPoint(ParentRect(), anchorMin, anchorMax, pivot) + anchoredPosition;
    return {p.x, p.y, z};
}

void Node::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2{position.x, position.y} - AnchorPoint(ParentRect(), anchorMin, anchorMax, pivot);
    z = position.z;
}

void Node::SetSize(Vec2 size) {
    const Vec2 stretch = anchorMax - anchorMin;
    const Rect p = ParentRect();
    sizeDelta = size - Vec2{p.w, p.h} * stretch;
}

Node& Instantiate(const Node& prototype, Node& parent, Vec3 localPosition, int index) {
    Node& copy = parent.AddChild(prototype.Clone(), index);
    // Must follow AddChild, because the offset is worked out from the parent's rectangle.
    copy.SetLocalPosition(localPosition);
    return copy;
}

}  // namespace engine
