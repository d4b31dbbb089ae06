#pragma once
// A HUD that writes down what a colony shows on it: "box:TEXT" for each text the message box
// shows (tips included), "alert:TEXT" for a warning, followed by "help:RESOURCE" when it offers
// a resource's help.

#include <string>
#include <vector>

#include "support/recording_ports.h"

class RecordingHud : public ChainedEvents {
public:
    explicit RecordingHud(Colony& colony) : ChainedEvents(colony) {}

    void MessageShown(const std::string& text) override {
        calls.push_back("box:" + text);
        ChainedEvents::MessageShown(text);
    }
    void Warning(const std::string& text, Enums::Resource help) override {
        calls.push_back("alert:" + text);
        if (help != Enums::Resource::None) calls.push_back("help:" + Enums::Name(help));
        ChainedEvents::Warning(text, help);
    }

    std::vector<std::string> calls;
};
