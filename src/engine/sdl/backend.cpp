/*
 * Draws scenes to a window or an offscreen surface and, for the window, turns SDL events into
 * queued Input calls. The backends draw through a Renderer set on top of an SDL renderer; the
 * offscreen and headless ones share OffscreenTarget for that. The Create functions return null and
 * fill the error string on failure. In a window, PollEvents converts positions to output pixels
 * with y going up, and Present draws the scene and sends on what changed. Teardown runs from the
 * Renderer to the SDL renderer and then to its surface or window.
 */
#include "engine/sdl/backend.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl/drawing_libraries.h"
#include "engine/sdl/renderer.h"

namespace engine {

namespace {
bool WritePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    const ImageLibrary* img = Images();
    if (!img || img->SavePNG(surface, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + SDL_GetError();
        return false;
    }
    return true;
}

// One pixel of a 32-bit surface; outside it, or on another format, nothing.
Color SurfacePixel(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h || s->format->BytesPerPixel != 4) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may exceed 4 * w. With a pitch of 400, pixel (3, 2) starts
    // at 2 * 400 + 12 = 812.
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    Uint32 value;
    SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return Color::Bytes(r, g, b, a);
}
}  // namespace

// ---- OffscreenTarget ----

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenTarget> t(new OffscreenTarget());
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!t->surface_) {
        error = std::string("cannot make an offscreen picture: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws straight into surface_ without owning it, so the surface has to
    // outlive it. On failure the destructor frees the surface already made.
    t->sdl_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->sdl_) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return nullptr;
    }
    t->renderer_ = std::make_unique<Renderer>(t->sdl_);
    t->renderer_->surface = t->surface_;
    return t;
}

OffscreenTarget::~OffscreenTarget() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::Draw(Scene& scene) {
    renderer_->Draw(scene);
    // SDL queues draw calls. Nothing presents this renderer, so the flush is what puts the frame
    // in surface_ before Save or PixelAt reads it.
    SDL_RenderFlush(sdl_);
}

bool OffscreenTarget::Save(const std::string& file, std::string& error) const { return WritePng(surface_, file, error); }

Color OffscreenTarget::PixelAt(int x, int y) const { return SurfacePixel(surface_, x, y); }

// ---- HeadlessBackend ----

double Backend::Now() const {
    // steady_clock never runs backwards, but its zero point is arbitrary: use the difference
    // between two calls, not the value itself.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Backend::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {}
HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::SavePng(Scene& scene, const std::string& file, std::string& error) {
    // The target is made at the first picture and kept, so a run that saves none does not pay for
    // a surface. A failed Create leaves it null, and the next call tries again.
    if (!target_) target_ = OffscreenTarget::Create(width_, height_, error);
    if (!target_) return false;
    target_->Draw(scene);
    return target_->Save(file, error);
}

// ---- OffscreenBackend ----

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenBackend> b(new OffscreenBackend());
    b->width_ = width;
    b->height_ = height;
    b->target_ = OffscreenTarget::Create(width, height, error);
    if (!b->target_) return nullptr;
    return b;
}

void OffscreenBackend::Present(Scene& scene) { target_->Draw(scene); }

bool OffscreenBackend::SavePng(Scene& scene, const std::string& file, std::string& error) {
    target_->Draw(scene);
    return target_->Save(file, error);
}

// ---- WindowBackend ----

bool GraphicsDeviceFound(const std::filesystem::path& devices) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidia0", ec)) return true;
    for (std::filesystem::directory_iterator it(devices / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // rfind with position 0 is a prefix test: renderD128 and card0 count, by-path does not.
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    (void)devices;
    return true;
#endif
}

std::unique_ptr<WindowBackend> WindowBackend::Create(int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) < 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL settles on a driver that shows nothing, and the game would run unseen for
    // ever. Such a driver only when SDL_VIDEODRIVER asks for it (as the tests do).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display found (is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    // From here on an early return destroys b, whose destructor closes what was opened, SDL's
    // subsystems included. The failure above had to shut them down by hand.
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    b->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    const char* driverAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A render driver named in the hint is tried even where no graphics device shows up under
    // /dev.
    if ((driverAsked && *driverAsked) || GraphicsDeviceFound("/dev")) {
        b->sdl_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
        // Present and PixelAt go by this flag: when it is false, the frame lives in the window's
        // surface.
        b->accelerated_ = b->sdl_ != nullptr;
    }
    if (!b->sdl_) {
        // Without a GPU, the software renderer's frames go straight to the window's own
        // framebuffer, not through an OpenGL texture of it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        b->sdl_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!b->sdl_) {
        error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    b->renderer_ = std::make_unique<Renderer>(b->sdl_);
    // SDL switches the screen saver off when video starts. It is allowed again here, and Present
    // turns it off when Screen::neverSleep asks.
    SDL_EnableScreenSaver();
    return b;
}

WindowBackend::~WindowBackend() {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
    // Pairs with the SDL_InitSubSystem in Create. SDL counts these calls, so other users of the
    // subsystems are not cut off.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowBackend::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return w;
}

int WindowBackend::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return h;
}

// Scales window units to output pixels, which differ on a high-DPI display, and flips y so it
// grows upwards. For a 400 by 800 window with 800 by 1600 pixels of output, (100, 200) becomes
// (200, 1600 - 400) = (200, 1200). The max keeps a window of size 0 from dividing by zero.
Vec2 WindowBackend::ToScreen(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(Width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(Height()) / static_cast<float>(std::max(wh, 1));
    return {windowX * sx, static_cast<float>(Height()) - windowY * sy};
}

// Gives a touch a number that holds while it lasts. PollEvents erases the entry when the finger
// lifts, and nextFinger_ counts up, so a later touch gets a new number even if SDL repeats its own
// id.
int WindowBackend::Finger(long long sdlFinger) {
    const auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    return fingers_[sdlFinger] = nextFinger_++;
}

namespace {
// Returns false, with key left unset, for a key that has no mapping, so the caller must check
// before reading it. The digit ranges need Digit1 to Digit9 to be consecutive in Key: SDLK_3 is
// SDLK_1 + 2 and becomes Digit1 + 2.
bool KeyOf(SDL_Keycode sym, Key& key) {
    if (sym >= SDLK_1 && sym <= SDLK_9) {
        key = static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_1));
        return true;
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        key = static_cast<Key>(static_cast<int>(Key::Digit1) + (sym - SDLK_KP_1));
        return true;
    }
    switch (sym) {
        case SDLK_0:
        case SDLK_KP_0: key = Key::Digit0; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_a: key = Key::A; return true;
        case SDLK_d: key = Key::D; return true;
        case SDLK_s: key = Key::S; return true;
        case SDLK_w: key = Key::W; return true;
        // "+" shares a key with "=" on most layouts.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: key = Key::Plus; return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: key = Key::Minus; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_F11: key = Key::F11; return true;
        default: return false;
    }
}
}  // namespace

void WindowBackend::ToggleFullScreen() {
    if (!window_) return;
    // The state is asked of the window and not stored here, so it cannot drift from what is shown.
    // The desktop kind of full screen keeps the display's resolution.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warn(std::string("full screen: ") + SDL_GetError());
    }
}

void WindowBackend::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    focused_ = false;
                    Input::QueueReleaseKeys();  // their releases go to another window
                }
                // The window's pixels were lost or are shown anew: the next frame is drawn and
                // presented whole, even when nothing in it changed.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    renderer_->Invalidate();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches also arrive as mouse events; they come through the finger events instead.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    Input::QueueDown(Input::kMouse, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                } else {
                    Input::QueueUp(Input::kMouse, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Input::QueueMove(Input::kMouse, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL:
                Input::QueueScroll(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 across the window with y down, so they scale by
                // the output size directly, without ToScreen. In 800 by 1600, (0.25, 0.25) becomes
                // (200, 1200).
                const Vec2 p{e.tfinger.x * static_cast<float>(Width()), (1 - e.tfinger.y) * static_cast<float>(Height())};
                const int id = Finger(static_cast<long long>(e.tfinger.fingerId));
                if (e.type == SDL_FINGERDOWN) Input::QueueDown(id, p);
                if (e.type == SDL_FINGERMOTION) Input::QueueMove(id, p);
                if (e.type == SDL_FINGERUP) {
                    Input::QueueUp(id, p);
                    fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // A held key sends repeated downs; dropping them leaves the game one down and one
                // up per press.
                if (down && e.key.repeat) break;
                const SDL_Keycode sym = e.key.keysym.sym;
                // Escape and Android's back key act on the down alone; the break for both
                // directions keeps the up from going on to KeyOf.
                if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) {
                    if (down) Input::QueueBack();
                    break;
                }
                Key key;
                if (!KeyOf(sym, key)) break;
                // Full screen is the window's own business; the game sees the key as well.
                if (key == Key::F11 && down) ToggleFullScreen();
                Input::QueueKey(key, down);
                break;
            }
            default:
                break;
        }
    }
}

void WindowBackend::Present(Scene& scene) {
    // Compared with the last setting so that SDL is called just when it changes.
    if (Screen::neverSleep() != screenSaverOff_) {
        screenSaverOff_ = Screen::neverSleep();
        if (screenSaverOff_) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    // The software renderer draws into the window's surface, which keeps its pixels: a pan moves
    // them, and only the rectangles that changed go to the screen. The surface is asked for each
    // frame, as a resize makes a new one.
    SDL_Surface* pixels = accelerated_ ? nullptr : SDL_GetWindowSurface(window_);
    renderer_->surface = pixels;
    // A frame the window already shows is neither drawn nor presented.
    if (!renderer_->Draw(scene)) return;
    const std::vector<SDL_Rect>& changed = renderer_->changed();
    // With a list of changed rectangles the software path copies just those; an empty list or an
    // accelerated renderer presents the whole frame.
    if (pixels && !changed.empty()) {
        // SDL_UpdateWindowSurfaceRects knows nothing of queued draw calls, so they must be in the
        // surface first.
        SDL_RenderFlush(sdl_);
        SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    } else {
        SDL_RenderPresent(sdl_);
    }
}

Color WindowBackend::PixelAt(int x, int y) const {
    // With an accelerated renderer the frame is not in a window surface, so the answer is
    // transparent black.
    return accelerated_ ? Color{0, 0, 0, 0} : SurfacePixel(SDL_GetWindowSurface(window_), x, y);
}

bool WindowBackend::SavePng(Scene& scene, const std::string& file, std::string& error) {
    renderer_->Invalidate();  // the back buffer holds no frame after a present
    renderer_->Draw(scene);
    const int w = Width(), h = Height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    // Read before the present below, after which the back buffer's content is undefined. The null
    // rectangle means the whole output, which s was sized to hold.
    bool ok = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window's pixels: ") + SDL_GetError();
    if (ok) ok = WritePng(s, file, error);
    SDL_FreeSurface(s);
    // The frame drawn for the picture goes to the window as well, even when the saving failed.
    SDL_RenderPresent(sdl_);
    return ok;
}

}  // namespace engine
