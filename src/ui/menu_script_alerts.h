#pragma once
// The alerts menu: the colony's eight most recent alerts, newest first, one row each. Its log
// button turns the panel to the message log: everything the colony told the player, newest first,
// at its play time with the sign of its kind, scrolling under a drag; a tap on an alert's entry
// shows that building on the map.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene.h"
#include "sim/building.h"
#include "sim/save_data.h"
#include "ui/drag_scroll.h"

class MenuScriptAlerts : public engine::Behaviour {
public:
    static constexpr int kRows = 8;
    static constexpr int kLogRows = static_cast<int>(SaveData::LogLength);

    // Loads the "menu_alerts" layout (root node "MenuAlerts") and adds the controller to it.
    static MenuScriptAlerts& Install(engine::Scene& scene);

    engine::Node* txtTitle = nullptr;
    engine::Node* txtNone = nullptr;  // in place of the rows while the colony has no alert
    std::array<engine::Node*, kRows> items{};
    engine::Node* btnLog = nullptr;   // turns the panel to the log and back
    engine::Node* logView = nullptr;  // the log's part of the panel
    std::vector<engine::Node*> logRows;  // LogRow0 is the newest entry

    void Start() override;  // the title, the empty list's line and the close button
    void Update() override;  // the log follows a drag
    // The menu opens on its alerts.
    void Opened();
    // Shows a row for every recorded alert and hides the rest, or the empty list's line when there
    // is none; the log's entries while it is shown. On opening and every step.
    void SetAndTick();
    void FillItem(int i, const Alert& alert);

    bool LogShown() const { return logView && logView->activeSelf(); }
    void ShowLog(bool shown);
    // How far the log is scrolled down, in canvas units: 0 shows the newest entry at the top.
    float LogScroll() const { return scroll_; }

private:
    void SetTexts();
    void FillLog();
    void FillLogRow(engine::Node& row, const LogEntry& entry);
    void LogRowTapped(int row);
    void ScrollLogTo(float scroll);
    float MaxLogScroll() const;
    engine::Node* list_ = nullptr;     // the frame the entries scroll under
    engine::Node* entries_ = nullptr;  // the entries, moved up by the scroll
    engine::Node* scrollBar_ = nullptr;
    engine::Node* txtLogNone_ = nullptr;
    // What the rows were filled from: the log's place, length and version.
    struct Filled {
        const LogEntry* data = nullptr;
        size_t size = 0;
        uint64_t version = 0;
        bool operator==(const Filled&) const = default;
    };
    Filled Now() const;
    std::optional<Filled> filled_;
    float content_ = 0;  // the entries' height
    float scroll_ = 0;
    DragScroll drag_;
};
