#pragma once
// A HUD that writes down what the core asks it to show, installed for the life of the object.

#include <string>
#include <vector>

#include "sim/ports.h"

class RecordingHud : public HudPort {
public:
    RecordingHud() { Ports::SetHud(this); }
    ~RecordingHud() override { Ports::SetHud(nullptr); }
    RecordingHud(const RecordingHud&) = delete;
    RecordingHud& operator=(const RecordingHud&) = delete;

    void ShowAlert(const std::string& text) override { calls.push_back("alert:" + text); }
    void ShowResourceHelp(Enums::Resource type) override { calls.push_back("help:" + Enums::Name(type)); }
    void ShowMessageBox(const std::string& text) override { calls.push_back("box:" + text); }
    void ShowTip(const std::string& id) override { calls.push_back("tip:" + id); }
    void HideResourceHelp() override { calls.push_back("hidehelp"); }
    void SetMenuButtonsActive(bool active) override { calls.push_back(active ? "buttons:on" : "buttons:off"); }
    void SetConstructionButtonSprite(const std::string& name) override { calls.push_back("sprite:" + name); }

    std::vector<std::string> calls;
};
