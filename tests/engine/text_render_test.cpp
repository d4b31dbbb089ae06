// Text renderers share the SDL_ttf library.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/text_render.h"

namespace {

TEST(TextRenderer, OneGoingAwayLeavesTheOthersDrawing) {
    engine::Text text;
    text.text = "Abc";
    // The first renderer lives on the heap so that it can be destroyed halfway through, while the
    // second stays in scope to the end.
    auto first = std::make_unique<engine::TextRenderer>();
    engine::TextRenderer second;  // made while the library is already open
    SDL_Surface* before = second.Render(text, 1.0f, 0.0f);
    ASSERT_NE(before, nullptr);
    SDL_FreeSurface(before);

    // Closing the library here would bring TTF_WasInit to 0 and take the fonts from the second
    // renderer.
    first.reset();
    EXPECT_GT(TTF_WasInit(), 0) << "the library stays open for the second renderer";
    SDL_Surface* after = second.Render(text, 1.0f, 0.0f);
    ASSERT_NE(after, nullptr);
    EXPECT_GT(after->w, 0);
    SDL_FreeSurface(after);
}

}  // namespace
