#pragma once
// The construction menu: four tabs of up to twelve building types each. Every entry shows the
// type's name, its description or unlock level, what it consumes, makes or stores, its build time
// and its costs, with the costs the colony cannot pay in red. A tap on an unlocked entry hands the
// type to GameManager, which checks the costs and starts placing it on the map. The panel has one
// height for every tab; a longer tab scrolls under a finger's drag on the list. An entry whose
// description wraps to more lines than the design height holds grows to show them all.

#include <array>
#include <map>
#include <string>

#include "engine/scene.h"
#include "ui/drag_scroll.h"

class MenuScriptConstruction : public engine::Behaviour {
public:
    static constexpr int kItems = 12;
    // Design size of an entry; scaled by ScriptCamera's ratioWidth.
    static constexpr float kItemWidth = 1556.574f, kItemHeight = 200.0f;
    static constexpr float kItemGap = 8.0f;
    // The list shows this many entries on every tab (the shortest tab whole, with the middle of
    // the map free above it); a longer tab scrolls under a drag.
    static constexpr int kListEntries = 4;

    // Loads "menu_construction" and attaches the controller to its MenuConstruction node.
    static MenuScriptConstruction& Install(engine::Scene& scene);
    void Start() override;
    void Update() override;

    // Shows tab setIndex (0 to 3), or keeps the current one for -1, and fills every entry.
    void Set(int setIndex);
    // Recolours the cost texts; once a second while the menu is open.
    void Tick();
    void FillItems(int i);
    void UpdateItemReqColors(int i);
    void SetAnim();
    void BuildMenuItemClicked(int i);
    float CanvasPixels() const;  // screen pixels per canvas unit
    // How far the list is scrolled down, in canvas units: 0 shows the first entry at the top.
    float Scroll() const { return scroll_; }
    float MaxScroll() const;

    engine::Sprite* spIconNone = nullptr;
    std::array<std::string, kItems> buildingIDs{};
    static const std::array<std::string, kItems> buildingIDs0, buildingIDs1, buildingIDs2, buildingIDs3;
    engine::Node* txtTitle = nullptr;
    std::array<engine::Node*, kItems> BtnItems{};
    engine::Node *btnSet0 = nullptr, *btnSet1 = nullptr, *btnSet2 = nullptr, *btnSet3 = nullptr;
    engine::Node *BtnClose = nullptr, *BtnClose2 = nullptr;
    int currentSet = 0;

private:
    void Awake();
    void FirstShown();
    void SizeItems();
    // The panel stands on the menu bar at one height for every tab, so a tab button stays where
    // it was and the map above stays in reach.
    void FitPanel();
    void FollowDrag();  // a finger that went down on the list scrolls it
    void ScrollTo(float scroll);  // held inside the list's ends
    void ScrollIntoView(int i);
    float Pitch() const;  // from one design-height entry's top to the next, in canvas units
    // Each shown entry as tall as its description needs, stacked from the top of the list.
    void LayOutEntries();
    float Top(int i) const;     // entry i's top below the list's top, in canvas units
    float Bottom(int i) const;  // and its bottom
    engine::Node* Item(int i, const char* child) const;
    void FillTexts(int i);
    void FitTexts(int i);  // every label of entry i at the largest font size that fits its box
    std::map<const engine::Node*, float> fontBase_;  // each label's font size in the layout
    std::map<const engine::Node*, float> boxBase_;   // the name's and description's heights in the layout
    std::map<const engine::Node*, float> descTop_;   // the description's place in the layout
    bool firstShown_ = false;
    engine::Node* panel_ = nullptr;
    engine::Node* items_ = nullptr;
    engine::Node* list_ = nullptr;  // the frame the entries scroll under
    engine::Node* scrollBar_ = nullptr;
    int shownEntries_ = 0;          // up to the last shown position
    std::array<float, kItems> tops_{};     // in the entries' own units, before the list's scale
    std::array<float, kItems> heights_{};
    float scroll_ = 0;
    DragScroll drag_;
};
