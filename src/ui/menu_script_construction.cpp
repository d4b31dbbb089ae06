/*
 * Runs the build menu: a tabbed, scrolling list of buildings with their costs, in which a click on
 * an unlocked entry hands its id to the game view. The entries are made once and refilled for each
 * tab, so anything a former building left in them must be overwritten or hidden. Set drives a tab
 * change: it picks the ids, fills and fits the texts, colours the costs, lays out the entries and
 * resets the scroll. Texts decide entry heights, heights decide positions, and positions decide
 * how far the list scrolls, so a change to one has to pass down that chain. Between tab changes
 * Tick recolours the costs, while Update fits the panel and follows a drag.
 */
#include "ui/menu_script_construction.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "rules/building_data.h"
#include "rules/resources.h"
#include "game/game_manager.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"
#include "ui/menu_manager.h"
#include "ui/sound_manager.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/script_camera.h"
#include "ui/colors.h"
#include "ui/text_fit.h"

using engine::Node;
using R = Enums::Resource;

// The position in the array is the entry's index on the tab, which buildMenuFlashItem and the
// click listeners also use, so reordering moves those too. Each id is also the stem of the label
// keys ending in _NAME and _DESC.
const std::array<std::string, MenuScriptConstruction::kItems> MenuScriptConstruction::buildingIDs0 = {
    "SOLARARRAY", "POWERPLANT",          "BATTERY",         "WORKERHAB",
    "SERVER",     "QUANTUMSERVER",       "CARBONDIOXIDEREMOVER", "MEDICALCLINIC",
    "TECHNOLOGYINSTITUTE", "MAINTENANCECENTER", "", ""};
const std::array<std::string, MenuScriptConstruction::kItems> MenuScriptConstruction::buildingIDs1 = {
    "MINERALMINER", "IRONMINER", "WATERMINER", "PANTENITEOREMINER", "", "", "", "", "", "", "", ""};
const std::array<std::string, MenuScriptConstruction::kItems> MenuScriptConstruction::buildingIDs2 = {
    "CONCRETEFACTORY", "TOOLFACTORY", "GREENHOUSE", "OXYGENGENERATOR", "FUELREFINERY", "PANTENITEREFINERY",
    "", "", "", "", "", ""};
const std::array<std::string, MenuScriptConstruction::kItems> MenuScriptConstruction::buildingIDs3 = {
    "MINERALSTORAGE",    "CONCRETESTORAGE",     "IRONSTORAGE", "TOOLSTORAGE",
    "WATERSTORAGE",      "FOODSTORAGE",         "OXYGENSTORAGETANK", "HYDROGENSTORAGETANK",
    "FUELSTORAGE",       "PANTENITEORESTORAGE", "PANTENITESTORAGE",  ""};

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

using Extensions::SetImage;
using Extensions::SetText;

void SetColor(Node* node, engine::Color color) { Extensions::SetTextColor(node, color); }

void SetParam(Node* node, int value) { Extensions::SetParam(node, "Param", value); }

// The tab's state is the last character of the sprite name: btn_nav_build_general1 for the tab on
// show, btn_nav_build_general0 for the others.
void SetTabSprite(Node* button, const std::string& stem, bool shown) {
    if (!button || !button->image) return;
    button->image->SetSprite(engine::Assets::GetSprite("Sprites/buttons/" + stem + (shown ? "1" : "0")));
}

std::string Signed(float value) { return Helper::FloatToString(value, "+#.#;-#.#;0.0"); }

// Fills an icon and its value from a list of stats: the first stat, and the second only when the
// list holds exactly two.
void FillStats(Node* icon0, Node* value0, Node* icon1, Node* value1, const std::vector<BuildingStat>& stats,
               engine::Sprite* none) {
    // An empty list still writes to its nodes, because they may hold the stats of the building
    // shown on the former tab.
    if (stats.empty()) {
        SetImage(icon0, none);
        SetText(value0, "");
    } else {
        SetImage(icon0, IconSprites::IconSprite("icon_" + Enums::Name(stats[0].ResourceType)));
        SetText(value0, Signed(stats[0].Value));
    }
    // Two icons have room for two stats, so a list of three shows its first one alone.
    if (stats.size() == 2) {
        SetImage(icon1, IconSprites::IconSprite("icon_" + Enums::Name(stats[1].ResourceType)));
        SetText(value1, Signed(stats[1].Value));
    } else {
        SetImage(icon1, none);
        SetText(value1, "");
    }
}
}  // namespace

MenuScriptConstruction& MenuScriptConstruction::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_construction");
    Node* panel = scene.canvas().Find("MenuConstruction");
    if (!panel) {
        // A broken layout still gets a working controller on an empty panel.
        engine::Log::Warn("menu_construction: no MenuConstruction node; the construction menu is empty");
        panel = &scene.canvas().CreateChild("MenuConstruction");
    }
    auto& menu = scene.AddBehaviour<MenuScriptConstruction>(*panel);
    // Called here and not left for later, so the nodes and listeners are in place when the caller
    // gets the menu and Set can be called at once.
    menu.Awake();
    return menu;
}



void MenuScriptConstruction::Awake() {
    Node& root = node();
    txtTitle = root.Find("txtTitle");
    BtnClose = root.Find("BtnClose");
    BtnClose2 = root.Find("BtnClose2");
    btnSet0 = root.Find("btnSet0");
    btnSet1 = root.Find("btnSet1");
    btnSet2 = root.Find("btnSet2");
    btnSet3 = root.Find("btnSet3");

    Node* items = root.Find("Items");
    items_ = items;
    panel_ = root.Find("HudPanelConstruction");
    list_ = root.Find("ItemList");
    scrollBar_ = root.Find("ScrollBar");
    const Node* prototype = scene().Template("BuildItem");
    if (items && prototype) {
        for (int i = 0; i < kItems; ++i) {
            // Starting places at the design height; LayOutEntries moves the entries once their
            // texts are known.
            const float y = -static_cast<float>(i) * (kItemHeight + kItemGap);
            Node& item = engine::Instantiate(*prototype, *items, {0, y, 0});
            item.name = "BtnItem" + std::to_string(i);
            item.anchoredPosition = {0, y};
            BtnItems[static_cast<size_t>(i)] = &item;
        }
    }

    for (Node* close : {BtnClose, BtnClose2})
        if (close && close->button) close->button->AddListener([this] { ColonyOf(*this).menus().CloseMenu(); });
    // The order must match the list of sets in Set, since the listener passes on this index.
    const std::array<Node*, 4> tabs{btnSet0, btnSet1, btnSet2, btnSet3};
    for (int t = 0; t < 4; ++t)
        if (tabs[t] && tabs[t]->button) tabs[t]->button->AddListener([this, t] { Set(t); });
    // Runs after the entries are made, as it needs their buttons. The listener keeps the index,
    // and the building is looked up at the click, because it differs from tab to tab.
    for (int i = 0; i < kItems; ++i)
        if (Node* b = BtnItems[static_cast<size_t>(i)]; b && b->button)
            b->button->AddListener([this, i] { BuildMenuItemClicked(i); });
}

void MenuScriptConstruction::Start() { FirstShown(); }

void MenuScriptConstruction::Update() {
    // Before the drag, so the scroll is limited by the entries and frame size of this step.
    FitPanel();
    FollowDrag();
}

// The distance from one entry's top to the next at the design height, taken from the entries' own
// units into the list's by the scale of items_.
float MenuScriptConstruction::Pitch() const {
    return (kItemHeight + kItemGap) * (items_ ? items_->localScale.y : 1);
}

void MenuScriptConstruction::FitPanel() {
    if (!panel_ || !items_ || !list_) return;
    // One past the last active entry, not a count of the active ones: with entries 0, 1 and 3
    // active it is 4, and MaxScroll reads the bottom of entry 3.
    shownEntries_ = 0;
    for (int i = 0; i < kItems; ++i)
        if (BtnItems[static_cast<size_t>(i)] && BtnItems[static_cast<size_t>(i)]->activeSelf()) shownEntries_ = i + 1;
    // The list frame is the panel less the header above it and a margin below (its size delta).
    const float view = static_cast<float>(kListEntries) * Pitch() - kItemGap * items_->localScale.y;
    // Subtracting the size delta adds the header and the margin back: a view of 600 with a delta
    // of -120 makes a panel of 720.
    panel_->SetSize({panel_->Size().x, view - list_->sizeDelta.y});
    // The frame has just changed size, so the old scroll is brought within the new limit and the
    // bar is redrawn.
    ScrollTo(scroll_);
}

float MenuScriptConstruction::MaxScroll() const {
    if (!list_ || !items_ || shownEntries_ == 0) return 0;
    return std::max(0.f, Bottom(shownEntries_ - 1) - list_->Size().y);
}

float MenuScriptConstruction::Top(int i) const {
    const float scale = items_ ? items_->localScale.y : 1;
    // Both values at zero mean the entry has not been laid out. The top alone would not tell, as
    // the first entry's top is 0 after a layout too.
    if (tops_[static_cast<size_t>(i)] == 0 && heights_[static_cast<size_t>(i)] == 0)
        return static_cast<float>(i) * Pitch();  // not laid out yet: the design pitch
    return tops_[static_cast<size_t>(i)] * scale;
}

float MenuScriptConstruction::Bottom(int i) const {
    const float scale = items_ ? items_->localScale.y : 1;
    const float height = heights_[static_cast<size_t>(i)];
    // An entry without a laid-out height counts with the design height, to go with the design
    // pitch in Top.
    return Top(i) + (height > 0 ? height : kItemHeight) * scale;
}

// Stacks the entries from the top, each as tall as its texts need. Heights are worked out from the
// layout's own sizes every time, so it can be called again and again without the entries growing
// further.
void MenuScriptConstruction::LayOutEntries() {
    float top = 0;
    for (int i = 0; i < kItems; ++i) {
        Node* b = BtnItems[static_cast<size_t>(i)];
        if (!b) continue;
        float height = b->Size().y;
        // A hidden entry keeps its size but takes no room: it gets the top that the next shown
        // entry will also have.
        if (b->activeSelf()) {
            float pixels = CanvasPixels();
            // Walks from the entry up through its parents, giving the screen pixels per unit of a
            // label directly inside it.
            for (const Node* n = b; n; n = n->parent()) pixels *= n->localScale.y;
            // The name and the description keep their tops and take every wrapped line below them.
            float grown = kItemHeight;
            auto stretch = [&](Node* label) {
                if (!label || !label->text) return 0.f;
                // emplace stores the height at the first call and returns that same one later, so
                // growth is measured from the layout's box and not from an already stretched one.
                const float base = boxBase_.emplace(label, label->Size().y).first->second;
                // Never less than the layout's box, and exactly that for a label that does not
                // wrap, which also shrinks back a box stretched for a longer text.
                float need = base;
                if (label->text->wrap)
                    for (const float at : {pixels, 1.0f})  // as FitTexts measures
                        need = std::max(need, std::ceil(WrappedHeight(label->text->text,
                                                                      GivenFontSize(*label->text) * TextSizeFactor(),
                                                                      label->Size().x, label->text->bold, at)));
                label->SetSize({label->Size().x, need});
                return need - base;
            };
            Node* title = Item(i, "TextTitle");
            // The title comes first because its growth pushes the description down.
            const float titleGrew = stretch(title);
            if (Node* desc = Item(i, "TextDesc")) {
                const float baseY = descTop_.emplace(desc, desc->anchoredPosition.y).first->second;
                // Counted from the stored position; moving it from the present one would push it
                // lower at each call.
                desc->anchoredPosition.y = baseY - titleGrew;
                // A title that grew by 20 and a description that grew by 35 make the entry 55
                // taller than the design height.
                grown += titleGrew + stretch(desc);
            }
            const float r = b->Size().x / kItemWidth;  // the screen's ratio, as SizeItems set it
            // The width carries the ratio because it is never stretched for the texts, while the
            // height may already be.
            height = grown * r;
            b->SetSize({b->Size().x, height});
        }
        tops_[static_cast<size_t>(i)] = top;
        heights_[static_cast<size_t>(i)] = height;
        b->anchoredPosition.y = -top;
        // The gap is added with the height, so the next shown entry starts clear of this one.
        if (b->activeSelf()) top += height + kItemGap;
    }
}

void MenuScriptConstruction::ScrollTo(float scroll) {
    const float most = MaxScroll();
    // MaxScroll never goes below 0, which keeps the clamp's limits in order.
    scroll_ = std::clamp(scroll, 0.f, most);
    if (items_) items_->anchoredPosition.y = scroll_;
    if (!scrollBar_ || !list_) return;
    // The bar tells a long tab from a short one: its length is the share of the list in view.
    scrollBar_->SetActive(most > 0);
    const float view = list_->Size().y, content = view + most;
    // Nothing to scroll: the bar was hidden above, and its size and place can stay as they are.
    if (most <= 0 || content <= 0) return;
    const float listTop = -(list_->sizeDelta.y / 2 + list_->anchoredPosition.y);
    // With a view of 600 and content of 900 the bar is 400 long; at the full scroll of 300 it
    // starts 200 below the list's top and ends at its bottom.
    scrollBar_->SetSize({scrollBar_->Size().x, view * view / content});
    scrollBar_->anchoredPosition.y = -(listTop + scroll_ / content * view);
}

void MenuScriptConstruction::ScrollIntoView(int i) {
    if (!list_ || !items_) return;
    const float top = Top(i);
    const float bottom = Bottom(i);
    if (bottom > scroll_ + list_->Size().y) ScrollTo(bottom - list_->Size().y);
    // Tested last and against the scroll the line above may have changed, so an entry taller than
    // the frame ends up showing its top.
    if (top < scroll_) ScrollTo(top);
}

void MenuScriptConstruction::FollowDrag() {
    if (const float moved = drag_.Follow(list_, scene().CanvasScale()); moved != 0) ScrollTo(scroll_ + moved);
}

void MenuScriptConstruction::FirstShown() {
    // Sizes follow the screen and are worked out at each call, while the title below is set once.
    // Both Start and Set come through here, whichever is first.
    SizeItems();
    if (firstShown_) return;
    firstShown_ = true;
    SetText(txtTitle, Format::ToUpper(Labels::Get("Buildings")));
}

float MenuScriptConstruction::CanvasPixels() const {
    const engine::Rect vp =
        engine::ViewportPixels(scene().camera().viewport, engine::Screen::width(), engine::Screen::height());
    // Screen pixels per canvas unit, by width: a viewport 960 pixels wide over a reference of 1920
    // gives 0.5.
    return vp.w / scene().referenceResolution.x;
}

void MenuScriptConstruction::SizeItems() {
    // ratioWidth scales the entries in screen pixels; the canvas already maps its units onto the
    // viewport, so the size is taken back into canvas units.
    float r = 1;
    const float pixelsPerUnit = CanvasPixels();
    const ScriptCamera* camera = ColonyOf(*this).camera2d();
    // A ratio of 0.75 at 0.5 pixels per unit makes r 1.5. Without a camera, or with a zero in
    // either number, the entries keep the design size.
    if (camera && camera->ratioWidth > 0 && pixelsPerUnit > 0) r = camera->ratioWidth / pixelsPerUnit;
    for (Node* b : BtnItems)
        if (b) b->SetSize({kItemWidth * r, kItemHeight * r});
    // Grown again around the texts they show: the first opening fills the entries before the
    // panel starts and sizes them here, and the list keeps the grown entries' places.
    LayOutEntries();
}

Node* MenuScriptConstruction::Item(int i, const char* child) const {
    Node* b = BtnItems[static_cast<size_t>(i)];
    return b ? b->Find(child) : nullptr;
}

void MenuScriptConstruction::Set(int setIndex) {
    FirstShown();
    // -1 fills the present tab again without changing it.
    if (setIndex != -1) currentSet = setIndex;
    if (!spIconNone) spIconNone = IconSprites::IconSprite("icon_" + Enums::Name(R::None));
    const std::array<const std::array<std::string, kItems>*, 4> sets{&buildingIDs0, &buildingIDs1, &buildingIDs2,
                                                                     &buildingIDs3};
    // Copied, so the entries go on using these ids until the next change; an index outside the
    // four sets leaves the former ids in place.
    if (currentSet >= 0 && currentSet < 4) buildingIDs = *sets[static_cast<size_t>(currentSet)];
    SetTabSprite(btnSet0, "btn_nav_build_general", currentSet == 0);
    SetTabSprite(btnSet1, "btn_nav_build_production", currentSet == 1);
    SetTabSprite(btnSet2, "btn_nav_build_storageA", currentSet == 2);
    SetTabSprite(btnSet3, "btn_nav_build_storageB", currentSet == 3);
    SetAnim();
    for (int i = 0; i < kItems; ++i) FillItems(i);
    // After the filling, because the colours depend on the cost texts just written, among them the
    // dashes of a locked entry.
    for (int i = 0; i < kItems; ++i) UpdateItemReqColors(i);
    LayOutEntries();  // once more with every entry of this tab shown or hidden
    // Every opening starts at the top of the list, with the walkthrough's entry brought into view.
    scroll_ = 0;
    // Counts the entries this tab shows and sizes the frame, both of which ScrollIntoView needs
    // for its limits.
    FitPanel();
    const SaveData& data = ColonyOf(*this).colony().data;
    if (data.buildMenuFlashSet == currentSet && data.buildMenuFlashItem >= 0 && data.buildMenuFlashItem < kItems)
        ScrollIntoView(data.buildMenuFlashItem);
    ColonyOf(*this).sound().PlaySound("sfx_beep");
}

void MenuScriptConstruction::Tick() {
    // The colony's stocks change while the menu is open, so the colours and marks are renewed; the
    // other texts wait for the next Set.
    for (int i = 0; i < kItems; ++i) UpdateItemReqColors(i);
}

void MenuScriptConstruction::SetAnim() {
    const SaveData& data = ColonyOf(*this).colony().data;
    // -1 matches no entry, so the loop turns the flashing off everywhere when the flash belongs to
    // another tab.
    const int flashing = data.buildMenuFlashSet == currentSet ? data.buildMenuFlashItem : -1;
    for (int i = 0; i < kItems; ++i) {
        const int value = i == flashing ? 1 : 0;
        SetParam(BtnItems[static_cast<size_t>(i)], value);
        SetParam(Item(i, "ImageFlash"), value);
    }
}

void MenuScriptConstruction::FillItems(int i) {
    // The texts go in first, since the font sizes are fitted to them.
    FillTexts(i);
    FitTexts(i);
}

void MenuScriptConstruction::FillTexts(int i) {
    Node* button = BtnItems[static_cast<size_t>(i)];
    if (!button) return;
    const std::string& id = buildingIDs[static_cast<size_t>(i)];
    // The old texts may stay in a hidden entry, as they are written again before it is shown with
    // a building.
    if (id.empty()) {
        button->SetActive(false);
        return;
    }
    button->SetActive(true);
    const BuildingDataRef data = BuildingDatas::Get(id);

    Node* title = Item(i, "TextTitle");
    const std::string name = Format::ToUpper(Labels::Get(id + "_NAME"));
    SetText(title, name);

    Node* desc = Item(i, "TextDesc");
    const char* icons[] = {"ImageIconConsp0", "ImageIconConsp1", "ImageIconProd0", "ImageIconProd1"};
    const char* values[] = {"TextValueConsp0", "TextValueConsp1", "TextValueProd0", "TextValueProd1"};
    const char* costs[] = {"TextTime", "TextMemory", "TextTools", "TextConcrete", "TextCredit"};

    if (ColonyOf(*this).colony().data.Xp.Level < data->LevelUnlocked) {
        const std::string text = Labels::Get("UnlockAtLevel", std::to_string(data->LevelUnlocked));
        SetText(desc, text);
        for (const char* icon : icons) SetImage(Item(i, icon), spIconNone);
        // The dashes are more than decoration: UpdateItemReqColors knows a locked entry's costs by
        // them and leaves those white.
        for (const char* value : values) SetText(Item(i, value), "--");
        SetImage(Item(i, "ImageIcon"), engine::Assets::GetSprite("Sprites/buildings/building_locked"));
        for (const char* cost : costs) SetText(Item(i, cost), "--");
        return;
    }

    const std::string text = Helper::FixTextLenght(Labels::Get(id + "_DESC"), 100);
    SetText(desc, text);

    FillStats(Item(i, icons[0]), Item(i, values[0]), Item(i, icons[1]), Item(i, values[1]), data->Consumptions,
              spIconNone);
    FillStats(Item(i, icons[2]), Item(i, values[2]), Item(i, icons[3]), Item(i, values[3]), data->Productions,
              spIconNone);
    // Must follow the consumptions, because it takes over their first icon and value to show what
    // the building can store, without a sign.
    if (data->Storage.ResourceType != R::None) {
        SetImage(Item(i, icons[0]), IconSprites::IconSprite("icon_" + Enums::Name(data->Storage.ResourceType)));
        SetText(Item(i, values[0]), Helper::FloatToString(data->Storage.Value, "0"));
    }
    SetImage(Item(i, "ImageIcon"), IconSprites::GetBuildingSprite(data->SpriteIndex));

    SetText(Item(i, "TextTime"), std::to_string(data->ConstructionTime) + "s");
    const float capacity = ColonyOf(*this).colony().resources.Get(R::CPU).Storage();
    // The cost as a share of the colony's whole CPU storage: 5 out of 20 shows as 25%. With no
    // storage the share is the capacity itself, which avoids dividing by zero.
    const float share = capacity > 0 ? data->ConstructionCPU / capacity * 100.0f : capacity;
    SetText(Item(i, "TextMemory"), Helper::FloatToString(share, "0") + "%");
    SetText(Item(i, "TextTools"), Format::General(data->ConstructionTools));
    SetText(Item(i, "TextConcrete"), Format::General(data->ConstructionConcrete));
    SetText(Item(i, "TextCredit"), Format::General(data->ConstructionCredit));
}

void MenuScriptConstruction::FitTexts(int i) {
    Node* button = BtnItems[static_cast<size_t>(i)];
    if (!button || !button->activeSelf()) return;
    float pixels = CanvasPixels();
    // Starts at the entry's parent; the entry's own scale is multiplied in below, where the pixels
    // are used.
    for (const Node* n = button->parent(); n; n = n->parent()) pixels *= n->localScale.y;
    for (const char* name : {"TextTitle", "TextDesc", "TextValueConsp0", "TextValueConsp1", "TextValueProd0",
                             "TextValueProd1", "TextTime", "TextMemory", "TextTools", "TextConcrete", "TextCredit"}) {
        Node* label = Item(i, name);
        if (!label || !label->text) continue;
        // The layout's size is the largest; a long text goes down to two thirds of it, never below
        // the legible size on the canvas. The description wraps and its entry grows instead.
        const float base = fontBase_.emplace(label, GivenFontSize(*label->text)).first->second;
        // The legible size is given on the canvas, so it is divided by the scales between canvas
        // and label: at a combined scale of 0.5 the floor doubles. It never exceeds the layout's
        // size, which fontBase_ keeps from the first call so that repeated fitting does not shrink
        // a label step by step.
        const float floor = std::min(base, kLegibleFontSize / (pixels * button->localScale.y / CanvasPixels()));
        if (std::string_view(name) == "TextDesc") {
            label->text->fontSize = base;
            continue;
        }
        const bool title = std::string_view(name) == "TextTitle";
        if (title) {
            // Undoes what a longer name on another tab may have left: the title is measured as one
            // line in the box the layout gave it, which LayOutEntries stored.
            label->text->wrap = false;
            if (const auto it = boxBase_.find(label); it != boxBase_.end()) label->SetSize({label->Size().x, it->second});
        }
        const float px = pixels * button->localScale.y;
        // With a base of 30 and a floor of 16 the text may go down to 20; with a floor of 24 it
        // stops there.
        label->text->fontSize = FitFontSize(*label->text, base, label->Size(), std::max(base * 2 / 3, floor), px);
        // A name too long for one line even at the floor goes on to a second; measured at the
        // screen's pixels and at the layout's own, which round the glyphs differently.
        if (title) {
            // The height of a single letter stands for one line. A name that measures taller at
            // either scale needs a second, and LayOutEntries then grows the entry for it.
            const std::string& shown = label->text->text;
            const float size = label->text->fontSize, width = label->Size().x;
            for (const float at : {px, 1.0f})
                if (WrappedHeight(shown, size, width, true, at) > WrappedHeight("A", size, width, true, at))
                    label->text->wrap = true;
        }
    }
    // One entry's new height moves all those below it, so the whole list is laid out.
    LayOutEntries();
}

void MenuScriptConstruction::UpdateItemReqColors(int i) {
    const BuildingDataRef data = BuildingDatas::Get(buildingIDs[static_cast<size_t>(i)]);
    const Resource& cpu = ColonyOf(*this).colony().resources.Get(R::CPU);
    // The CPU cost is a positive number, unlike the three below, and is held against what is
    // available, not what is stored.
    const bool cpuShort = cpu.Available() < data->ConstructionCPU && data->ConstructionCPU > 0;
    // Tools, concrete and credit costs are negative: a cost of -5 with 3 stored tests 3 < 5, so
    // the entry is short.
    const bool toolsShort = ColonyOf(*this).colony().resources.Get(R::Tools).Stored < -data->ConstructionTools;
    const bool concreteShort = ColonyOf(*this).colony().resources.Get(R::Concrete).Stored < -data->ConstructionConcrete;
    // The cost is added because it is negative: 100 in credit with a cost of -150 leaves -50,
    // which is short.
    const bool creditShort = ColonyOf(*this).colony().data.credit + data->ConstructionCredit < 0;
    bool changed = false;
    const std::pair<const char*, bool> costs[] = {
        {"TextMemory", cpuShort}, {"TextTools", toolsShort}, {"TextConcrete", concreteShort}, {"TextCredit", creditShort}};
    for (auto [name, isShort] : costs) {
        Node* cost = Item(i, name);
        if (!cost || !cost->text) continue;
        isShort = isShort && cost->text->text != "--";  // a locked entry shows no cost to be short of
        SetColor(cost, isShort ? kRed : kWhite);
        const std::string marked = Colors::Warned(cost->text->text, isShort);
        // Compared before the text is written, so a mark that came or went is noticed.
        changed = changed || marked != cost->text->text;
        SetText(cost, marked);
    }
    // A mark changes the text's width. Fitting measures every label and lays out the list, so it
    // is left out on the ticks where no text changed.
    if (changed) FitTexts(i);
}

void MenuScriptConstruction::BuildMenuItemClicked(int i) {
    if (i < 0 || i >= kItems) return;
    // A copy, so the id stays whole even if the calls below lead to the tab being filled again.
    const std::string id = buildingIDs[static_cast<size_t>(i)];
    // A locked entry is still a button that can be clicked; the level test here is what stops it.
    if (id.empty() || !BuildingDatas::CanConstruct(id, ColonyOf(*this).colony().data.Xp.Level)) return;
    SetAnim();
    ColonyOf(*this).view().ConstructionMenuItemClicked(id);
    // An accepted click ends the hint: with -1 the next SetAnim flashes nothing and Set no longer
    // scrolls to an entry.
    ColonyOf(*this).colony().data.buildMenuFlashItem = -1;
}
