/*
 * Turns parameter changes and triggers into a combined look for an object. Setting a parameter or
 * trigger goes through Switch, which records the look at that moment and restarts the binding's
 * clock; Advance moves the clocks on, and Current merges what the bindings show. Play bypasses
 * Switch to land on a state without a transition.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Smoothstep from 0 to 1, flat at both ends: a quarter of the way through gives 0.15625. The
// negated test also catches a NaN duration, and an infinite t counts as finished.
float Ease(float t, float duration) {
    if (!(duration > 0)) return 1;
    const float x = std::clamp(t / duration, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

float Lerp(float a, float b, float w) { return a + (b - a) * w; }

// The look a binding settles at in one of its states.
Look Rest(const AnimBinding& b, bool on) {
    Look l;
    switch (b.effect) {
        case Effect::Flash:
            l.alpha = on ? 1.f : 0.f;
            break;
        case Effect::Pulse:
            break;
        case Effect::SlideIn:
            if (!on) l.offset = b.offset;
            break;
        case Effect::SlideOut:
            if (on) l.offset = b.offset;
            break;
        case Effect::FadeIn:
            l.alpha = on ? 1.f : 0.f;
            break;
        case Effect::FadeOut:
            l.alpha = on ? 0.f : 1.f;
            break;
    }
    return l;
}

}  // namespace

Look AnimBinding::LookNow() const {
    const float tau = 2 * std::numbers::pi_v<float>;
    const float phase = std::isfinite(t) ? t : 0.f;  // a state entered by Play starts its cycle
    switch (effect) {
        case Effect::Flash: {
            if (!on) return Rest(*this, false);
            if (Animator::reducedMotion) return {1.f, 1.f, {}};
            // Starts fully shown and is faintest, at minAlpha, half a period later.
            const float wave = 0.5f + 0.5f * std::cos(tau * phase / period);
            return {Lerp(minAlpha, 1.f, wave), 1.f, {}};
        }
        case Effect::Pulse: {
            if (!on) return Rest(*this, false);
            if (Animator::reducedMotion) return {1.f, 1.f + amount, {}};
            // Starts at normal scale and peaks half a period later, so 0.15 gives 1.15.
            const float wave = 0.5f - 0.5f * std::cos(tau * phase / period);
            return {1.f, 1.f + amount * wave, {}};
        }
        default: {
            const Look to = Rest(*this, on);
            const float w = Ease(t, duration);
            return {Lerp(from.alpha, to.alpha, w), Lerp(from.scale, to.scale, w),
                    {Lerp(from.offset.x, to.offset.x, w), Lerp(from.offset.y, to.offset.y, w)}};
        }
    }
}

void Animator::Switch(AnimBinding& b, bool on) {
    // Setting the same value again must not restart a transition, but firing a trigger again does
    // restart its hold time.
    if (b.on == on && !b.trigger) return;
    // Taken before on and t change, so a switch in mid-transition continues from what is showing
    // instead of jumping.
    b.from = b.LookNow();
    b.on = on;
    b.t = 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    params_[name] = value;
    for (auto& b : bindings) {
        if (b.trigger || b.param != name) continue;
        Switch(b, b.onValue == 0 ? value != 0 : value == b.onValue);
    }
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    for (auto& b : bindings) {
        if (b.trigger && b.param == name) Switch(b, true);
    }
}

bool Animator::Play(const std::string& state) {
    bool found = false;
    for (auto& b : bindings) {
        if (b.onState != state && b.offState != state) continue;
        b.on = b.onState == state;
        const bool periodic = b.effect == Effect::Flash || b.effect == Effect::Pulse;
        // Infinity puts a slide or fade at its end, and adding seconds keeps it there.
        b.t = periodic ? 0.f : std::numeric_limits<float>::infinity();
        b.from = Rest(b, b.on);
        found = true;
    }
    return found;
}

bool Animator::IsInState(const std::string& state) const {
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const AnimBinding& b) { return (b.on ? b.onState : b.offState) == state; });
}

void Animator::Advance(float seconds) {
    for (auto& b : bindings) {
        b.t += seconds;
        if (b.trigger && b.on && b.t >= b.hold) Switch(b, false);
    }
}

// Alphas and scales multiply while offsets add: two bindings at alpha 0.5 give 0.25. Without
// bindings the default look comes back.
Look Animator::Current() const {
    Look look;
    for (const auto& b : bindings) {
        const Look l = b.LookNow();
        look.alpha *= l.alpha;
        look.scale *= l.scale;
        look.offset = look.offset + l.offset;
    }
    return look;
}

}  // namespace engine
