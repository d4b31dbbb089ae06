#pragma once
// The walk the label checks share: every node under root, reached through active nodes only, that
// has text to show.

#include <vector>

#include "engine/node.h"

template <class Visit>
void ForEachLabel(const engine::Node& root, Visit&& visit) {
    std::vector<const engine::Node*> stack{&root};
    while (!stack.empty()) {
        const engine::Node* n = stack.back();
        stack.pop_back();
        for (const auto& c : n->children())
            if (c->activeSelf()) stack.push_back(c.get());
        if (n->text && !n->text->text.empty()) visit(*n);
    }
}
