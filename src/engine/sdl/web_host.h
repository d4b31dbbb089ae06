#pragma once
// The browser as the host of the frame loop (emscripten builds only): the page's animation
// frames drive App::Frame at the game's rate, a hidden or closed page is told to the scene as
// the application's end (so the colony saves), the browser's back gesture is the back key, and
// the sound device opens at the first touch, click or key (browsers allow sound from then on).

#include <memory>

namespace engine {

class App;

// Takes the app and returns at once; the browser calls its frames from then on.
void RunInBrowser(std::unique_ptr<App> app);

}  // namespace engine
