#pragma once
// Animation controllers: integer parameters and triggers that switch built-in effects on and off.
// Each binding (written in the layout) names the parameter or trigger it follows, the effect it
// plays, and the names of its two states. The effects change only how the object looks (alpha,
// scale about its pivot, an offset), never its own fields.

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// flash: blinks while on, hidden while off. pulse: breathes in scale while on.
// slidein: at rest while on, moved by `offset` while off. slideout: the reverse.
// fadein: shown while on, transparent while off. fadeout: the reverse.
enum class Effect { Flash, Pulse, SlideIn, SlideOut, FadeIn, FadeOut };

// What the animations do to an object this frame.
struct Look {
    float alpha = 1;
    float scale = 1;
    Vec2 offset;
};

struct AnimBinding {
    std::string param;     // the integer parameter or trigger it follows
    bool trigger = false;  // a trigger turns the binding on for `hold` seconds, then off again
    int onValue = 0;       // on when the parameter equals this; 0 means "on when not 0"
    Effect effect = Effect::Flash;
    float duration = 0.3f;  // seconds of a slide or fade
    float period = 1.0f;    // seconds of one blink or pulse
    float amount = 0.15f;   // pulse: extra scale at the peak
    float minAlpha = 0.2f;  // flash: the faintest alpha of a blink
    float hold = 1.5f;      // trigger: seconds on before turning off
    Vec2 offset;            // slides: the distance to the out position
    std::string onState = "On", offState = "Off";

    // Running state.
    bool on = false;
    float t = std::numeric_limits<float>::infinity();  // seconds since the last switch
    Look from;                                         // the look at the last switch

    Look LookNow() const;
};

class Animator {
public:
    // Reduced motion (the player's choice, for the whole process): a flash or a pulse that is on
    // holds still at its most marked look (fully shown, at its peak scale), so what it points at
    // stays marked and nothing blinks or breathes.
    static inline bool reducedMotion = false;

    std::vector<AnimBinding> bindings;

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 for a parameter never set
    void SetTrigger(const std::string& name);
    // Jumps straight to the end of a named state, with no transition. False if no binding has it.
    bool Play(const std::string& state);
    bool IsInState(const std::string& state) const;

    void Advance(float seconds);
    Look Current() const;

private:
    void Switch(AnimBinding& b, bool on);
    std::map<std::string, int> params_;
};

}  // namespace engine
