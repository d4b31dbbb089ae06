#pragma once
// What a player's action answers: done, or refused with the reason and what the player is shown.

#include <string>

#include "rules/enums.h"

struct ActionResult {
    bool done = true;
    std::string reason;  // why it was refused, in plain English for scripts and logs
    std::string alert;   // the warning the player sees (in the player's language); empty: none
    Enums::Resource help = Enums::Resource::None;  // the resource whose help goes with the warning
    std::string label;     // the warning's label id, where it has one (the log keeps it)
    std::string labelArg;  // the label id whose text stands for its "XX0"; empty: none
    float amount = 0.0f;  // what a done action moved or paid, where it has such a figure

    explicit operator bool() const { return done; }

    static ActionResult Done(float amount = 0.0f) {
        ActionResult r;
        r.amount = amount;
        return r;
    }
    static ActionResult Refused(std::string reason, std::string alert = {},
                                Enums::Resource help = Enums::Resource::None) {
        ActionResult r;
        r.done = false;
        r.reason = std::move(reason);
        r.alert = std::move(alert);
        r.help = help;
        return r;
    }
};
