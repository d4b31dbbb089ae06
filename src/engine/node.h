#pragma once
// Screen objects: a tree of named nodes. Each node has an active flag, a rectangle placed like a
// canvas rectangle (anchors in the parent's rectangle, pivot, offset, size, scale, rotation) and
// optional parts. Children are drawn after their parent, in child order, so later siblings are on
// top. Coordinates have y pointing up; a node's own origin is its pivot.
//
// Rectangle rules: the anchors mark two points of the parent's rectangle (as fractions of it). The
// node's size is the distance between them plus `sizeDelta`; its pivot sits at `anchoredPosition`
// from the anchor point (the anchors' span weighted by the pivot). With both anchors at the
// parent's centre, `sizeDelta` is simply the size and `anchoredPosition` the offset from the
// parent's centre.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/geometry.h"
#include "engine/node_part.h"
#include "engine/particles.h"
#include "engine/parts.h"

namespace engine {

// The part of a node's rectangle that takes taps: all of it, or the diamond whose corners are the
// middles of its sides (a map tile seen from above at an angle).
enum class HitShape { Rectangle, Diamond };

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    float z = 0;
    Vec3 localScale{1, 1, 1};
    Affine localRotation;
    HitShape hitShape = HitShape::Rectangle;
    // Children are drawn and hit only inside this rectangle (a list that scrolls under a frame).
    bool clipChildren = false;

    NodePart<Image> image;
    NodePart<Text> text;
    NodePart<Button> button;
    NodePart<PointerHandlers> pointer;
    NodePart<LineChart> chart;
    NodePart<Animator> animator;
    NodePart<ParticleBurst> particles;

    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // Adds at index (-1: last, 0: first, drawn below its siblings) and returns the child.
    Node& AddChild(std::unique_ptr<Node> child, int index = -1);
    Node& CreateChild(std::string childName);
    // Takes a child out of the tree and hands it back (nothing if it is not a child).
    std::unique_ptr<Node> RemoveChild(Node& child);
    // A deep copy with every part; running animations and bursts of the copy start afresh.
    std::unique_ptr<Node> Clone() const;

    // The first descendant with this name, depth first, hidden ones included (not the node itself).
    Node* Find(std::string_view childName) const;
    Node* FindChild(std::string_view childName) const;  // direct children only
    // "a/b/c": a somewhere below this node, b somewhere below a, and so on.
    Node* FindPath(std::string_view path) const;
    // The names from the top of the tree down to this node, joined by "/".
    std::string Path() const;
    // True for the node itself and anything below it.
    bool IsInside(const Node& ancestor) const;

    Vec2 Size() const;
    // The rectangle in the node's own space (origin at the pivot).
    Rect LocalRect() const;
    // The pivot's place in the parent's space (origin at the parent's pivot), z included.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    // Sets sizeDelta so that Size() becomes this.
    void SetSize(Vec2 size);
    // Turns the node about an axis of its own space.
    void Rotate(Vec3 axis, float degrees) { localRotation = localRotation * Affine::Rotation(axis, degrees); }

    // Worked out by Scene::UpdateView for drawing and hit tests: the map from the node's own
    // space to screen pixels (origin top left, y down), the alpha including every ancestor's
    // animation, and whether it is drawn at all.
    struct View {
        Affine2 toScreen;
        float alpha = 1;
        bool shown = false;
    };
    View view;

private:
    Rect ParentRect() const;
    bool active_ = true;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
};

// Copies a template under a parent with its pivot at a local position and returns the copy.
Node& Instantiate(const Node& prototype, Node& parent, Vec3 localPosition, int index = -1);

}  // namespace engine
