#pragma once
// Application settings the game sets (frame rate, background running, screen sleep, quitting),
// the screen size and the platform query.

namespace engine {

class Application {
public:
    // -1 lets the platform decide (60 frames per second in a window). Headless runs never wait.
    static int targetFrameRate();
    static void SetTargetFrameRate(int rate);
    // While false, an unfocused window stops the frame loop until focus comes back.
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    // Ends the frame loop after the current frame; the scene is told first (OnApplicationQuit).
    static void Quit();
    static bool QuitRequested();
    // False in a browser, where the page is left by the browser's own means.
    static bool CanQuit();
    // True on a phone (Android, iOS); false on the desktop.
    static bool IsPhone();

    static void Reset();
};

class Screen {
public:
    // The drawable size in pixels.
    static int width();
    static int height();
    static void SetSize(int w, int h);  // set by the frame loop from the backend
    // True: the screen never dims while the game runs.
    static bool neverSleep();
    static void SetNeverSleep(bool never);

    static void Reset();
};

}  // namespace engine
