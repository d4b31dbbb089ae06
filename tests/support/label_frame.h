#pragma once
// Every shown text label under a node held inside the frame it belongs to: the nearest ancestor
// drawn as nine-sliced panel art, itself or through a child stretched over it (a panel's frame, a
// list entry's background); a row of a list that clips its rows is cut off by the list instead.
// A label that fits its own box can still run past the frame when the box grows and the frame
// does not. Needs the screen worked out (Scene::UpdateView) first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/node.h"
#include "support/label_walk.h"

class LabelFrameCheck {
public:
    void Check(const engine::Node& root, const std::string& where) {
        ForEachLabel(root, [&](const engine::Node& n) {
            if (!n.view.shown) return;
            const engine::Node* frame = nullptr;
            // A list that scrolls under its frame cuts its rows off at its own edges.
            for (const engine::Node* p = n.parent(); p && !frame && !p->clipChildren; p = p->parent())
                frame = FrameOf(*p);
            if (!frame) return;
            const Box label = OnScreen(n), art = OnScreen(*frame);
            // A pixel either way for the rounding of scaled rectangles.
            EXPECT_TRUE(label.left >= art.left - 1 && label.right <= art.right + 1 && label.top >= art.top - 1 &&
                        label.bottom <= art.bottom + 1)
                << where << " " << n.Path() << " (" << n.text->text << ") at " << label.Describe()
                << " runs out of " << frame->Path() << " at " << art.Describe();
            ++checked;
        });
    }

    int checked = 0;  // labels held to a frame so far

private:
    static bool Art(const engine::Node& n) { return n.image && n.image->sprite && n.image->Sliced(); }
    // The art that frames this node: its own, or a child's laid over all of it.
    static const engine::Node* FrameOf(const engine::Node& n) {
        if (Art(n)) return &n;
        for (const auto& c : n.children())
            if (c->activeSelf() && Art(*c) && c->anchorMin.x == 0 && c->anchorMin.y == 0 && c->anchorMax.x == 1 &&
                c->anchorMax.y == 1)
                return c.get();
        return nullptr;
    }
    struct Box {
        float left, top, right, bottom;
        std::string Describe() const {
            return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
                   std::to_string(bottom);
        }
    };
    static Box OnScreen(const engine::Node& n) {
        const engine::Rect r = n.LocalRect();
        const engine::Vec2 a = n.view.toScreen.Apply({r.x, r.y}), b = n.view.toScreen.Apply({r.x + r.w, r.y + r.h});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
};
