#pragma once
// Listeners that write down what a colony tells its screen. Each installs itself on the colony
// for its lifetime and passes every event on to the listener installed before it, so that
// several can listen to one colony at once (destroy them in the reverse order, as members and
// locals are).

#include <string>
#include <vector>

#include "sim/colony.h"

class ChainedEvents : public ColonyEvents {
public:
    explicit ChainedEvents(Colony& colony) : colony_(colony), next_(&colony.events()) { colony.SetEvents(this); }
    ~ChainedEvents() override { colony_.SetEvents(next_); }
    ChainedEvents(const ChainedEvents&) = delete;
    ChainedEvents& operator=(const ChainedEvents&) = delete;

    void SlotChanged(int i) override { next_->SlotChanged(i); }
    void SlotDemolished(int i) override { next_->SlotDemolished(i); }
    void SlotClock(int i, float progress) override { next_->SlotClock(i, progress); }
    void AlertRaised(int i, Enums::AlertType type, Enums::Resource resource, bool halted) override {
        next_->AlertRaised(i, type, resource, halted);
    }
    void AlertCleared(int i, bool restarted) override { next_->AlertCleared(i, restarted); }
    void MessageShown(const std::string& text) override { next_->MessageShown(text); }
    void MessageClosed() override { next_->MessageClosed(); }
    void Warning(const std::string& text, Enums::Resource help) override { next_->Warning(text, help); }
    void Revealed(const std::string& text) override { next_->Revealed(text); }
    void ExperienceGained(bool levelUp) override { next_->ExperienceGained(levelUp); }
    void ShipLeaving(int i) override { next_->ShipLeaving(i); }
    void ShipLaunched(int i) override { next_->ShipLaunched(i); }
    void ShipLanding(int i) override { next_->ShipLanding(i); }
    void SoundPlayed(const std::string& name) override { next_->SoundPlayed(name); }
    void Guide(GuideCue cue) override { next_->Guide(cue); }
    void Stepped() override { next_->Stepped(); }

private:
    Colony& colony_;
    ColonyEvents* next_;
};

// The map: "image@5" a slot redrawn, "fill@5" its clock, "demolish@5" emptied; a raised alert is
// "alert:TYPE:RESOURCE@5", after "nofloat@5" when it halted the building; a cleared one is
// "clearalert@5", after "float:None@5" when the building runs again.
class RecordingMapView : public ChainedEvents {
public:
    explicit RecordingMapView(Colony& colony) : ChainedEvents(colony) {}

    void SlotChanged(int i) override {
        Log("image", i);
        ChainedEvents::SlotChanged(i);
    }
    void SlotDemolished(int i) override {
        Log("demolish", i);
        ChainedEvents::SlotDemolished(i);
    }
    void SlotClock(int i, float progress) override {
        Log("fill", i);
        fills.push_back(progress);
        ChainedEvents::SlotClock(i, progress);
    }
    void AlertRaised(int i, Enums::AlertType type, Enums::Resource resource, bool halted) override {
        if (halted) Log("nofloat", i);
        Log("alert:" + Enums::Name(type) + ":" + Enums::Name(resource), i);
        ChainedEvents::AlertRaised(i, type, resource, halted);
    }
    void AlertCleared(int i, bool restarted) override {
        if (restarted) Log("float:" + Enums::Name(Enums::Resource::None), i);
        Log("clearalert", i);
        ChainedEvents::AlertCleared(i, restarted);
    }

    std::vector<std::string> calls;
    std::vector<float> fills;

private:
    void Log(const std::string& what, int index) { calls.push_back(what + "@" + std::to_string(index)); }
};

class RecordingSound : public ChainedEvents {
public:
    explicit RecordingSound(Colony& colony) : ChainedEvents(colony) {}

    void SoundPlayed(const std::string& name) override {
        played.push_back(name);
        ChainedEvents::SoundPlayed(name);
    }

    std::vector<std::string> played;
};
