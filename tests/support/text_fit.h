#pragma once
// Every shown text label under a node measured with the real font at its size, wrapped where it
// wraps, against its rectangle, and held to the legible size; a label still showing the
// missing-text marker fails too.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/node.h"
#include "engine/sdl/text_render.h"
#include "support/label_walk.h"
#include "ui/text_fit.h"

class TextFitCheck {
public:
    // Checks the active labels under root; `where` names the case in failure messages.
    void Check(const engine::Node& root, const std::string& where) {
        ForEachLabel(root, [&](const engine::Node& n) {
            // Not shrunk below legibility: its size on the canvas, through every scale above it.
            float scale = 1;
            for (const engine::Node* p = &n; p; p = p->parent()) scale *= p->localScale.y;
            EXPECT_GE(n.text->fontSize * scale, kLegibleFontSize) << where << " " << n.Path() << ": " << n.text->text;
            EXPECT_EQ(n.text->text.find("?N/A?"), std::string::npos) << where << " " << n.Path();
            const engine::Vec2 box = n.Size();
            SDL_Surface* s = measure_.Render(*n.text, 1.0f, n.text->wrap ? box.x : 0.0f);
            ASSERT_NE(s, nullptr) << where << " " << n.Path();
            EXPECT_LE(s->w, box.x) << where << " " << n.Path() << ": " << n.text->text;
            EXPECT_LE(s->h, box.y) << where << " " << n.Path() << ": " << n.text->text;
            SDL_FreeSurface(s);
            ++checked;
        });
    }

    int checked = 0;  // labels measured so far

private:
    engine::TextRenderer measure_;
};
