#pragma once
// Where frames go. WindowBackend: an SDL2 window ("Regolith", resizable) with an accelerated
// renderer where there is one, else a software one drawing into the window's own surface (which
// keeps its pixels, so a pan moves them and only what changed is sent to the screen); it feeds
// mouse, touch, wheel and keys to Input. OffscreenBackend: a software renderer on a surface in memory, for pictures without a
// display. HeadlessBackend: no pixels at all (the same tree and input), for tests and headless
// runs; it still writes a screenshot when asked, by drawing offscreen.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Scene;
class Renderer;

class Backend {
public:
    virtual ~Backend() = default;
    virtual void PollEvents() {}
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws the frame and shows it (a headless backend does nothing).
    virtual void Present(Scene&) {}
    // Draws the scene as it stands now and writes the picture to a PNG file.
    virtual bool SavePng(Scene& scene, const std::string& file, std::string& error) = 0;
    // A window paces its frames by the clock; the others run on a fixed step as fast as they can.
    virtual bool RealTime() const { return false; }
    // The clock and the sleep a real-time frame loop paces itself by: a steady clock in seconds.
    virtual double Now() const;
    virtual void Sleep(double seconds);
    virtual bool Focused() const { return true; }
    virtual bool CloseRequested() const { return false; }
};

// A software renderer drawing into a 32-bit surface.
class OffscreenTarget {
public:
    static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string& error);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    void Draw(Scene& scene);
    bool Save(const std::string& file, std::string& error) const;
    Color PixelAt(int x, int y) const;  // origin top left
    Renderer& renderer() { return *renderer_; }

private:
    OffscreenTarget() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool SavePng(Scene& scene, const std::string& file, std::string& error) override;

private:
    int width_, height_;
    std::unique_ptr<OffscreenTarget> target_;
};

class OffscreenBackend : public Backend {
public:
    static std::unique_ptr<OffscreenBackend> Create(int width, int height, std::string& error);
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Present(Scene& scene) override;
    bool SavePng(Scene& scene, const std::string& file, std::string& error) override;
    OffscreenTarget& target() { return *target_; }

private:
    OffscreenBackend() = default;
    int width_ = 0, height_ = 0;
    std::unique_ptr<OffscreenTarget> target_;
};

// Whether the device folder (on desktop Linux, /dev) holds a graphics device OpenGL could run on:
// a DRM node under dri/ or NVIDIA's own. Without one OpenGL is a software rasteriser, slower to
// start and ~70 MB heavier than SDL's software renderer. Elsewhere always true.
bool GraphicsDeviceFound(const std::filesystem::path& devices);

class WindowBackend : public Backend {
public:
    static constexpr const char* kTitle = "Regolith";
    static std::unique_ptr<WindowBackend> Create(int width, int height, std::string& error);
    ~WindowBackend() override;

    void PollEvents() override;
    int Width() const override;
    int Height() const override;
    void Present(Scene& scene) override;
    bool SavePng(Scene& scene, const std::string& file, std::string& error) override;
    bool RealTime() const override { return true; }
    bool Focused() const override { return focused_; }
    bool CloseRequested() const override { return closeRequested_; }
    bool Accelerated() const { return accelerated_; }
    Renderer& renderer() { return *renderer_; }
    // A pixel of what the window shows (origin top left), where the software renderer draws into
    // the window's own surface; transparent black elsewhere.
    Color PixelAt(int x, int y) const;

private:
    WindowBackend() = default;
    Vec2 ToScreen(float windowX, float windowY) const;  // window coordinates to Input's pixels
    int Finger(long long sdlFinger);
    void ToggleFullScreen();  // F11: the desktop's full screen and back

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool accelerated_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool screenSaverOff_ = false;
    std::map<long long, int> fingers_;
    int nextFinger_ = 1;
};

}  // namespace engine
