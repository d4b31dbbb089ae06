#pragma once
// A map view, a menu switcher and a sound player that write down what the core asks of them and
// keep the little screen state the tests look at. Each installs itself for its lifetime.

#include <set>
#include <string>
#include <vector>

#include "game/game_manager.h"
#include "sim/ports.h"

class RecordingMapView : public MapPort {
public:
    RecordingMapView() { Ports::SetMap(this); }
    ~RecordingMapView() override { Ports::SetMap(nullptr); }
    RecordingMapView(const RecordingMapView&) = delete;
    RecordingMapView& operator=(const RecordingMapView&) = delete;

    void SetBuildingImage(int index) override { Log("image", index); }
    void SetBuildingFill(int index, float value) override {
        Log("fill", index);
        fills.push_back(value);
    }
    void SetBuildingImageSelected(int index) override { Log("selected", index); }
    void SetAlert(int index, Enums::AlertType type, Enums::Resource resource) override {
        Log("alert:" + Enums::Name(type) + ":" + Enums::Name(resource), index);
    }
    void ClearAlert(int index) override { Log("clearalert", index); }
    void ShowImageFloat(int index, Enums::Resource resource) override {
        Log("float:" + Enums::Name(resource), index);
    }
    void HideImageFloat(int index) override { Log("nofloat", index); }
    void ShowImageMark(int index) override { marks.insert(index); }
    void HideImageMark(int index) override { marks.erase(index); }
    void Demolish(int index) override { Log("demolish", index); }
    void ShowYesNoButtons(int index) override { yesNo.insert(index); }
    void HideYesNoButtons(int index) override { yesNo.erase(index); }

    std::vector<std::string> calls;
    std::vector<float> fills;
    std::set<int> marks;
    std::set<int> yesNo;

private:
    void Log(const std::string& what, int index) { calls.push_back(what + "@" + std::to_string(index)); }
};

// Opening the settings menu pauses the loop, as the menu switcher does.
class RecordingMenus : public MenuPort {
public:
    RecordingMenus() { Ports::SetMenu(this); }
    ~RecordingMenus() override { Ports::SetMenu(nullptr); }
    RecordingMenus(const RecordingMenus&) = delete;
    RecordingMenus& operator=(const RecordingMenus&) = delete;

    void OpenMenu(Enums::Menu menu) override {
        calls.push_back("open:" + Enums::Name(menu));
        current = menu;
        if (menu == Enums::Menu::Settings && GameManager::Instance()) GameManager::Instance()->IsStarted = false;
    }
    void CloseMenu() override {
        calls.push_back("close");
        current = Enums::Menu::None;
    }
    void UpdateCurrentMenu() override { calls.push_back("update"); }
    Enums::Menu CurrentMenu() const override { return current; }
    void SetDetail(int index) override { calls.push_back("detail:" + std::to_string(index)); }

    std::vector<std::string> calls;
    Enums::Menu current = Enums::Menu::None;
};

class RecordingSound : public SoundPort {
public:
    RecordingSound() { Ports::SetSound(this); }
    ~RecordingSound() override { Ports::SetSound(nullptr); }
    RecordingSound(const RecordingSound&) = delete;
    RecordingSound& operator=(const RecordingSound&) = delete;

    void PlaySound(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};
