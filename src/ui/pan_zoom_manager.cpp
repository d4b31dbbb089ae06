#include "ui/pan_zoom_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/time.h"

using engine::Input;

namespace {
// The distance between the first two touches now, and a frame ago.
std::pair<float, float> PinchDistances() {
    const engine::Touch& a = Input::GetTouch(0);
    const engine::Touch& b = Input::GetTouch(1);
    const float prev = engine::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    return {prev, engine::Distance(a.position, b.position)};
}
}  // namespace

void PanZoomManager::Update() {
    // The walkthrough's glide goes on under a menu, so that the place is in view once it closes.
    StepGlide();
    if (Lock) return;
    engine::Camera& camera = scene().camera();
    if (gameStart) {
        const float w = std::clamp(t, 0.f, 1.f);
        const float s = -2.f * w * w * w + 3.f * w * w;
        orthographicSize = zoomOutMin * s + zoomOutMax * (1.f - s);
        camera.orthographicSize = orthographicSize;
        t += engine::Time::deltaTime() / 2.f;
        if (orthographicSize == zoomOutMin) gameStart = false;
    }
    if (Input::touchCount() == 2) {
        if (IsPointerOverUIObject()) return;
        const auto [prev, cur] = PinchDistances();
        if (cur != prev) MovedByPlayer();
        Zoom((cur - prev) * 0.01f);
    } else if (Input::touchCount() == 1) {
        if (IsPointerOverUIObject()) return;
        // The map moves as far as the finger in the camera's own scale, so the point pressed stays
        // under it at any window size, letterbox and zoom.
        const float ppu = engine::PixelsPerUnit(camera, engine::Screen::width(), engine::Screen::height());
        const engine::Vec3 p = camera.position;
        const engine::Vec2 d = Input::GetTouch(0).deltaPosition;
        // A tap holds still and leaves the walkthrough's glide alone; a drag takes the camera.
        if (d.x != 0 || d.y != 0) MovedByPlayer();
        if (ppu > 0) {
            float x = p.x - d.x / ppu;
            float y = p.y - d.y / ppu;
            if (x >= limitX || x <= -limitX) x = p.x;
            if (y >= limitY || y <= -limitY) y = p.y;
            camera.position = {x, y, p.z};
        }
    }
    if (Input::mouseScrollDelta() != 0 && !IsPointerOverUIObject()) Zoom(Input::mouseScrollDelta() * wheelZoom);
    Keys();
}

void PanZoomManager::Keys() {
    using engine::Key;
    const auto held = [](Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b) ? 1.f : 0.f; };
    const engine::Vec2 dir{held(Key::Right, Key::D) - held(Key::Left, Key::A), held(Key::Up, Key::W) - held(Key::Down, Key::S)};
    const int zoom = (Input::GetKeyDown(Key::Plus) ? 1 : 0) - (Input::GetKeyDown(Key::Minus) ? 1 : 0);
    if (dir == engine::Vec2{} && zoom == 0) return;
    MovedByPlayer();
    gameStart = false;  // the opening zoom would undo the key's
    engine::Camera& camera = scene().camera();
    if (zoom != 0) Zoom(static_cast<float>(zoom) * wheelZoom);
    // Real time, so the map moves while the game is paused too; faster the wider the view.
    const float step = kKeyPanViews * camera.orthographicSize * engine::Time::unscaledDeltaTime();
    const engine::Vec3 p = camera.position;
    float x = p.x + dir.x * step;
    float y = p.y + dir.y * step;
    if (x >= limitX || x <= -limitX) x = p.x;
    if (y >= limitY || y <= -limitY) y = p.y;
    camera.position = {x, y, p.z};
}

PanZoomManager::Place PanZoomManager::Here() const {
    const engine::Camera& camera = scene().camera();
    return {{camera.position.x, camera.position.y}, camera.orthographicSize};
}

void PanZoomManager::GlideTo(engine::Vec2 target, float size) {
    // Strictly inside, as the finger's pan keeps it.
    const engine::Vec2 to{std::clamp(target.x, -limitX * 0.999f, limitX * 0.999f),
                          std::clamp(target.y, -limitY * 0.999f, limitY * 0.999f)};
    home_ = Here();
    gameStart = false;  // the opening zoom would fight the glide over the size
    glide_ = Glide{*home_, {to, std::clamp(size, zoomOutMin, zoomOutMax)}};
}

void PanZoomManager::GlideBack() {
    if (!home_) return;
    glide_ = Glide{Here(), *home_};
    home_.reset();
}

void PanZoomManager::MovedByPlayer() {
    glide_.reset();
    home_.reset();
}

void PanZoomManager::StepGlide() {
    if (!glide_) return;
    Glide& g = *glide_;
    // Ended a frame after its last move, so that Gliding() holds for every frame that moved.
    if (g.t >= 1.f) {
        glide_.reset();
        return;
    }
    g.t = std::min(1.f, g.t + engine::Time::deltaTime() / kGlideSeconds);
    const float s = -2.f * g.t * g.t * g.t + 3.f * g.t * g.t;
    engine::Camera& camera = scene().camera();
    const engine::Vec2 p = g.from.position + (g.to.position - g.from.position) * s;
    camera.position = {p.x, p.y, camera.position.z};
    orthographicSize = g.from.size + (g.to.size - g.from.size) * s;
    camera.orthographicSize = orthographicSize;
}

void PanZoomManager::Zoom(float increment) {
    engine::Camera& camera = scene().camera();
    const float size = std::clamp(camera.orthographicSize - increment, zoomOutMin, zoomOutMax);
    camera.orthographicSize = size;
    orthographicSize = size;
}

bool PanZoomManager::IsPointerOverUIObject() const {
    for (const engine::Node* n : scene().RaycastAll(Input::PrimaryPointerPosition())) {
        if (n->name.find("Hud") != std::string::npos) return true;
    }
    return false;
}

