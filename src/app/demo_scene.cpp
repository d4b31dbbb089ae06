/*
 * Sets up a small scene from the "engine_demo" layout and drives it. Build lays out the field,
 * attaches the camera and movement behaviours, and connects the canvas buttons to the private
 * handlers. Those handlers change the counters and flags kept in the scene and pass the new state
 * on to labels and animators. Update redraws what depends on time in each frame. Nodes are looked
 * up by name at the moment of use, and a name that isn't found skips that part of the demo.
 */
#include "app/demo_scene.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "ui/decoration.h"
#include "ui/pan_zoom_manager.h"
#include "ui/script_camera.h"

using engine::Node;

namespace {

constexpr int kField = 7;  // tiles along each side of the field

// Accepts null and nodes without a text part, so callers can pass the result of Find straight in.
void SetText(Node* node, const std::string& text) {
    if (node && node->text) node->text->text = text;
}

void SetFill(Node* node, float amount) {
    if (node && node->image) node->image->fillAmount = amount;
}

// floor rounds towards minus infinity, so a negative input wraps as well: -0.25 gives 0.75.
float Frac(float x) { return x - std::floor(x); }

// A short falling blip for button taps.
std::shared_ptr<engine::AudioClip> ClickSound() {
    constexpr int rate = 22050;
    // Integer division: 22050 / 12 gives 1837 samples, about 0.083 s.
    std::vector<float> samples(rate / 12);
    for (size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float envelope = 1.f - static_cast<float>(i) / static_cast<float>(samples.size());
        // The phase is quadratic in t, so the pitch heard is its derivative, 900 - 4800t: it
        // slides from 900 Hz to about 500 Hz at the end. The envelope fades to almost nothing
        // there, which avoids a click when the clip stops.
        samples[i] = 0.4f * envelope * std::sin(2 * std::numbers::pi_v<float> * (900.f - 2400.f * t) * t);
    }
    return engine::AudioClip::FromSamples("demo_click", std::move(samples), rate);
}

}  // namespace

void DemoScene::Build() {
    LoadLayout("engine_demo");
    camera().background = engine::Color::Bytes(18, 10, 24);

    if (Node* map = world().Find("Map"); map && Template("Tile")) {
        for (int r = 0; r < kField; ++r) {
            for (int c = 0; c < kField; ++c) {
                // Grid steps become diamond steps centred on the origin: r=0, c=0 lands at (0,
                // 3.6), r=6, c=6 at (0, -3.6) and r=0, c=6 at (7.2, 0).
                Node& tile = engine::Instantiate(*Template("Tile"), *map,
                                                 {(c - r) * 1.2f, (r + c - (kField - 1)) * -0.6f, 0});
                // Row by row numbering gives unique names, Tile0 to Tile48; r=2, c=3 is Tile17.
                tile.name = fmt::format("Tile{}", r * kField + c);
            }
        }
        AddBehaviour<CenterScript>(*map);
    }
    AddBehaviour<ScriptCamera>(world());
    auto& pan = AddBehaviour<PanZoomManager>(world());
    pan.zoomOutMin = 7.f;
    pan.zoomOutMax = 12.f;
    pan.limitX = 8;
    pan.limitY = 5;
    pan.wheelZoom = 0.5f;
    if (Node* gear = world().Find("Gear")) AddBehaviour<RotateScript>(*gear).speed = 30;
    if (Node* sky = world().Find("Sky")) AddBehaviour<QuadParallaxScript>(*sky).parallax = 0.25f;

    struct Wiring {
        const char* name;
        const char* label;
        void (DemoScene::*handler)();
    };
    for (const Wiring& w : {Wiring{"btnCount", "Tap me", &DemoScene::Tapped},
                            Wiring{"btnFlash", "Flash", &DemoScene::ToggleFlash},
                            Wiring{"btnDrawer", "Drawer", &DemoScene::ToggleDrawer}}) {
        Node* button = canvas().Find(w.name);
        if (!button || !button->button) continue;
        SetText(button->Find("Text"), w.label);
        // The handler is copied into the lambda because w ends with the loop. The scene is
        // captured by pointer, so it must outlive the button's listeners.
        button->button->AddListener([this, handler = w.handler] { (this->*handler)(); });
    }
    click_.clip = ClickSound();
    click_.SetVolume(0.8f);
}

void DemoScene::Start() { engine::Application::SetTargetFrameRate(30); }

void DemoScene::Tapped() {
    ++taps_;
    SetText(canvas().Find("txtCount"), fmt::format("Taps: {}", taps_));
    if (Node* banner = canvas().Find("HudBanner"); banner && banner->animator) {
        SetText(banner->Find("Text"), fmt::format("Tap number {}!", taps_));
        banner->animator->SetTrigger("Trig");
    }
    Node* button = canvas().Find("btnCount");
    if (button && Template("Burst")) {
        // Each tap makes its own burst, so quick taps overlap; passing the particles' total time
        // to Destroy keeps used bursts from piling up under the button.
        Node& burst = engine::Instantiate(*Template("Burst"), *button, {0, 0, 0}, 0);
        Destroy(burst, burst.particles->TotalTime());
    }
    click_.Play();
}

void DemoScene::ToggleFlash() {
    flash_ = !flash_;
    // The bool becomes 0 or 1 as the animator's integer. The alert and the button use different
    // parameter names, "Flash" and "Pulse", for the same flag.
    if (Node* alert = canvas().Find("imgAlert"); alert && alert->animator) alert->animator->SetInteger("Flash", flash_);
    if (Node* button = canvas().Find("btnCount"); button && button->animator) button->animator->SetInteger("Pulse", flash_);
    SetText(canvas().Find("txtFlash"), flash_ ? "alert: <color=#ff7e2d>flashing</color>" : "alert: off");
}

void DemoScene::ToggleDrawer() {
    drawer_ = !drawer_;
    if (Node* drawer = canvas().Find("HudDrawer"); drawer && drawer->animator) drawer->animator->SetInteger("Param", drawer_);
}

void DemoScene::Update() {
    const float t = engine::Time::timeSinceLevelLoad();
    // Sawtooth fills with periods of 4, 3 and 5 seconds: at t = 6 they stand at 0.5, 0 and 0.2.
    SetFill(canvas().Find("imgBar"), Frac(t / 4));
    SetFill(canvas().Find("imgVertical"), Frac(t / 3));
    SetFill(canvas().Find("imgRadial"), Frac(t / 5));
    SetText(canvas().Find("txtTime"), fmt::format("scene time {:.2f} s   frame {}   zoom {:.2f}", t,
                                                  engine::Time::framesSinceLevelLoad(), camera().orthographicSize));
    // The count goes up only in a frame that reports a back press, and does so even if the label
    // is missing.
    if (engine::Input::BackPressed()) SetText(canvas().Find("txtBack"), fmt::format("Escape / back: {}", ++backs_));
}

void DemoScene::OnApplicationQuit() { engine::Log::Warn(fmt::format("engine demo: closing after {} taps", taps_)); }
