#include "ui/menu_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/application.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/time.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "persist/logger.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/game_view.h"
#include "ui/menu_script_alerts.h"
#include "ui/menu_script_settings.h"
#include "ui/pan_zoom_manager.h"
#include "ui/sound_manager.h"

using M = Enums::Menu;
using engine::Node;

namespace {



const char* PanelName(M menu) {
    switch (menu) {
        case M::Detail: return "MenuDetail";
        case M::Objectives: return "MenuObjectives";
        case M::Alerts: return "MenuAlerts";
        case M::LifeSupport: return "MenuLifeSupport";
        case M::Resources: return "MenuResources";
        case M::ResourceDetail: return "MenuResourceDetail";
        case M::Construction: return "MenuConstruction";
        case M::SpaceshipCargo0:
        case M::SpaceshipCargo1:
        case M::SpaceshipCargo2: return "MenuSpaceshipCargo";
        case M::SpaceshipUpgrade: return "MenuSpaceshipUpgrade";
        case M::Settings: return "MenuSettings";
        case M::Experience: return "MenuExperience";
        case M::None:
        case M::Tech: break;
    }
    return nullptr;
}

// The menus the loop refreshes once per second while they are open.
bool Refreshes(M menu) {
    switch (menu) {
        case M::Detail:
        case M::Objectives:
        case M::Alerts:
        case M::LifeSupport:
        case M::Resources:
        case M::Construction:
        case M::SpaceshipCargo0:
        case M::SpaceshipCargo1:
        case M::SpaceshipCargo2: return true;
        default: return false;
    }
}

const Spaceship* CargoShip(const SaveData& data, M menu) {
    switch (menu) {
        case M::SpaceshipCargo0: return &data.Spaceship0;
        case M::SpaceshipCargo1: return &data.Spaceship1;
        case M::SpaceshipCargo2: return &data.Spaceship2;
        default: return nullptr;
    }
}

// The HUD's menu buttons and what they open.
struct HudButton {
    const char* name;
    M menu;
};
constexpr HudButton kHudButtons[] = {
    {"btnMenuExperience", M::Experience},   {"btnMenuObjectives", M::Objectives},
    {"btnMenuAlerts", M::Alerts},           {"btnMenuPerformance", M::LifeSupport},
    {"btnMenuResources", M::Resources},     {"btnMenuConstruction", M::Construction},
    {"btnMenuSettings", M::Settings},
};

// Overlays of the HUD that must stay above every panel: the help button leads out of a panel,
// the warning banner explains a refused purchase, messages and the reveal banner speak over all.
// The hint arrows come last: they point past the message that explains them.
constexpr const char* kOverlays[] = {"btnHelp", "resourceBarAlert", "animReveal", "MessageBox"};

// The overlays laid out clear of the open panel's controls, the biggest first.
constexpr const char* kPlacedOverlays[] = {"MessageBox", "animReveal", "resourceBarAlert", "btnHelp", "btnReward"};
constexpr float kOverlayGap = 8;  // canvas units kept between an overlay and a control

// A node's rectangle in the canvas's space (origin at its pivot, y up), from the layout: the
// canvas's children and their insides are moved and scaled, never turned.
engine::Rect CanvasRect(const Node& node, const Node& canvas) {
    engine::Rect r = node.LocalRect();
    for (const Node* n = &node; n && n != &canvas; n = n->parent()) {
        const engine::Vec3 p = n->LocalPosition();
        const engine::Vec3 s = n->localScale;
        r = {p.x + r.x * s.x, p.y + r.y * s.y, r.w * s.x, r.h * s.y};
    }
    return r;
}

// An overlay's rectangle with the buttons that stand out of it (the reveal banner's cross).
engine::Rect OverlayRect(const Node& node, const Node& canvas) {
    engine::Rect r = CanvasRect(node, canvas);
    std::function<void(const Node&)> take = [&](const Node& n) {
        for (const auto& child : n.children()) {
            if (!child->activeSelf()) continue;
            if (child->button) {
                const engine::Rect c = CanvasRect(*child, canvas);
                const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
                r = {x0, y0, std::max(r.x + r.w, c.x + c.w) - x0, std::max(r.y + r.h, c.y + c.h) - y0};
            }
            take(*child);
        }
    };
    take(node);
    return r;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The lists of entries that fill a panel: the cargo cards and the construction entries. Where a
// panel leaves no room, an overlay may lie over some entries, never over the panel's own buttons.
constexpr std::string_view kLists[] = {"Slots", "Items"};

// The lists that scroll under a drag and give up a band at their bottom while an overlay needs it.
constexpr std::string_view kYieldingLists[] = {"SlotList", "UpgradeList"};

struct Controls {
    std::vector<engine::Rect> own, entries;
};

std::optional<engine::Rect> Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

// A control counts with what its clipping list leaves in sight of it; one scrolled out of sight
// is no control to keep free.
void CollectControls(const Node& node, const Node& canvas, Controls& out, bool inList = false,
                     std::optional<engine::Rect> clip = std::nullopt) {
    if (!node.activeSelf()) return;
    inList = inList || std::find(std::begin(kLists), std::end(kLists), node.name) != std::end(kLists);
    if (node.button) {
        const engine::Rect r = CanvasRect(node, canvas);
        if (const auto seen = clip ? Intersect(r, *clip) : std::optional<engine::Rect>(r))
            (inList ? out.entries : out.own).push_back(*seen);
    }
    if (node.clipChildren) {
        const engine::Rect r = CanvasRect(node, canvas);
        clip = clip ? Intersect(r, *clip) : std::optional<engine::Rect>(r);
        if (!clip) return;
    }
    for (const auto& child : node.children()) CollectControls(*child, canvas, out, inList, clip);
}

// Whether a part of the panel that takes taps lies at a point of the canvas; what a clipping list
// scrolled out of its frame takes none there.
bool TakesTapsAt(const Node& node, const Node& canvas, engine::Vec2 at) {
    if (!node.activeSelf()) return false;
    const engine::Rect r = CanvasRect(node, canvas);
    if (node.clipChildren && !r.Contains(at)) return false;
    const bool hit = node.button || (node.image && node.image->raycastTarget) || (node.text && node.text->raycastTarget);
    if (hit && r.Contains(at)) return true;
    for (const auto& child : node.children())
        if (TakesTapsAt(*child, canvas, at)) return true;
    return false;
}

int ChildIndex(const Node& parent, const Node* child) {
    const auto& kids = parent.children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == child) return static_cast<int>(i);
    return -1;
}

}  // namespace


MenuManager& MenuManager::Install(engine::Scene& scene) {
    scene.LoadLayout("menus");
    SoundManager::Install(scene);
    MenuManager& menus = scene.AddBehaviour<MenuManager>(scene.canvas());
    menus.Wire(scene);
    if (MenuScriptAlerts* alerts = scene.FindBehaviour<MenuScriptAlerts>())
        menus.Register(M::Alerts, {[alerts] { alerts->Opened(); }, [alerts] { alerts->SetAndTick(); }});
    return menus;
}

void MenuManager::Wire(engine::Scene& scene) {
    Node& canvas = scene.canvas();
    imgArrow1 = canvas.FindChild("imgArrow1");
    imgArrow2 = canvas.FindChild("imgArrow2");
    BtnClose = canvas.FindChild("BtnClose");
    for (Node* arrow : {imgArrow1, imgArrow2}) {
        if (arrow && arrow->animator) arrow->animator->SetInteger("Bounce", 1);
    }

    // Frames go below the arrows and the close button.
    for (const char* name : kPanelNames) {
        Node* panel = canvas.FindChild(name);
        if (!panel) panel = BuildFrame(scene, name);
        if (!panel) {
            engine::Log::Warn(std::string("menus: no panel ") + name);
            continue;
        }
        panels_[name] = panel;
        panel->SetActive(false);
    }

    for (const HudButton& b : kHudButtons) {
        Node* node = canvas.Find(b.name);
        if (!node || !node->button) {
            engine::Log::Warn(std::string("menus: no HUD button ") + b.name);
            continue;
        }
        node->button->AddListener([this, menu = b.menu] { OpenMenu(menu); });
        if (b.menu == M::Objectives) btnMenuObjectives_ = node;
    }
    if (BtnClose && BtnClose->button) BtnClose->button->AddListener([this] { CloseMenu(); });

    // Moved to the end of the canvas, so that they are drawn over every panel.
    auto raise = [&canvas](const char* name) {
        Node* node = canvas.Find(name);
        if (node && node->parent()) canvas.AddChild(node->parent()->RemoveChild(*node));
    };
    for (const char* name : kOverlays) raise(name);
    raise("imgArrow1");
    raise("imgArrow2");

    for (const char* name : kPlacedOverlays)
        if (Node* node = canvas.Find(name)) overlays_.push_back({node, node->anchoredPosition});
    hudBottom_ = canvas.Find("HudBottom");
    for (const char* name : {"HudTop", "HudSpeed"})
        if (Node* node = canvas.Find(name)) hudTop_.push_back(node);

    for (const auto& [name, panel] : panels_)
        for (const std::string_view list : kYieldingLists) {
            Node* frame = panel->Find(list);
            if (!frame || frame->children().empty()) continue;
            YieldingList l;
            l.frame = frame;
            l.content = frame->children().front().get();
            l.full = frame->Size().y;
            lists_.push_back(std::move(l));
        }
}

void MenuManager::PlaceOverlays() {
    YieldLists(0);
    // A panel that leaves the message box or a banner no band of its height (the ship panels below
    // the HUD) shortens its list, which still scrolls, and the overlay takes the band.
    if (const float missing = PlaceOnce(); missing > 0) {
        YieldLists(missing);
        PlaceOnce();
    }
}

void MenuManager::YieldLists(float room) {
    Node& canvas = scene().canvas();
    const Node* panel = Panel(currentMenuType);
    for (YieldingList& l : lists_) {
        const bool open = panel && panel->activeInHierarchy() && l.frame->IsInside(*panel);
        l.frame->SetSize({l.frame->Size().x, l.full});
        float shrink = 0;
        if (open && room > 0) {
            // The room the list's frame must give up, less what lies free below it already.
            const engine::Rect f = CanvasRect(*l.frame, canvas);
            Controls controls;
            CollectControls(*panel, canvas, controls);
            float below = CanvasRect(*panel, canvas).y;
            for (const engine::Rect& c : controls.own)
                if (c.y + c.h <= f.y) below = std::max(below, c.y + c.h);
            shrink = std::clamp(room - (f.y - below), 0.f, l.full);
        }
        const float height = l.full - shrink;
        l.frame->SetSize({l.frame->Size().x, height});
        float extent = 0;  // the entries' depth below the top of the list
        for (const auto& child : l.content->children())
            if (child->activeSelf()) extent = std::max(extent, -CanvasRect(*child, *l.content).y);
        if (!open) l.scroll = 0;
        l.most = std::max(0.f, extent - height);
        l.content->anchoredPosition.y = std::clamp(l.scroll, 0.f, l.most);
    }
}

bool MenuManager::ScrollIntoSight(const Node& node) {
    for (YieldingList& l : lists_) {
        if (!l.frame->activeInHierarchy() || !node.IsInside(*l.content)) continue;
        // Depths below the top of the entries, where the frame shows those from `scroll` on.
        const engine::Rect r = CanvasRect(node, *l.content);
        const float top = -(r.y + r.h), bottom = -r.y, height = l.frame->Size().y;
        if (bottom > l.scroll + height) l.scroll = bottom - height;
        if (top < l.scroll) l.scroll = top;
        l.scroll = std::clamp(l.scroll, 0.f, l.most);
        l.content->anchoredPosition.y = l.scroll;
        return true;
    }
    return false;
}

float MenuManager::PlaceOnce() {
    Node& canvas = scene().canvas();
    const Node* panel = Panel(currentMenuType);
    Controls controls, bar, hud;
    if (panel && panel->activeInHierarchy()) {
        CollectControls(*panel, canvas, controls);
        if (hudBottom_) CollectControls(*hudBottom_, canvas, bar);
        for (const Node* top : hudTop_) CollectControls(*top, canvas, hud);
    }
    // The HUD's ship rows and speed buttons that the panel leaves free (the ship panels start below
    // them, to switch ships from there) are kept free next after the panel's own buttons.
    std::erase_if(hud.own, [&](const engine::Rect& c) {
        return TakesTapsAt(*panel, canvas, {c.x + c.w / 2, c.y + c.h / 2});
    });
    const engine::Rect screen = canvas.LocalRect();
    // The message box and the reveal banner keep clear of each other too; one that finds no free
    // band asks the lists for room.
    std::vector<engine::Rect> taken;
    float need = 0;
    for (const Overlay& o : overlays_) {
        o.node->anchoredPosition = o.home;
        if (controls.own.empty() && controls.entries.empty()) continue;
        // With a panel open, an overlay slides up or down to where it covers the fewest of the
        // panel's own buttons (none where there is room), then of the HUD's buttons it leaves free,
        // then of its list's entries, then of the menu bar's buttons, and moves the least; it
        // stays on screen.
        const engine::Rect r = OverlayRect(*o.node, canvas);
        std::vector<float> shifts{0, screen.y + screen.h - (r.y + r.h), screen.y - r.y};
        for (const auto* rects : {&controls.own, &hud.own, &controls.entries, &taken})
            for (const engine::Rect& c : *rects) {
                shifts.push_back(c.y + c.h + kOverlayGap - r.y);
                shifts.push_back(c.y - kOverlayGap - (r.y + r.h));
            }
        auto covers = [](const engine::Rect& moved, const std::vector<engine::Rect>& rects) {
            return static_cast<int>(
                std::count_if(rects.begin(), rects.end(), [&](const engine::Rect& c) { return Overlap(moved, c); }));
        };
        float best = 0;
        std::array<float, 5> bestScore{-1, 0, 0, 0, 0};
        for (const float dy : shifts) {
            const engine::Rect moved{r.x, r.y + dy, r.w, r.h};
            if (moved.y < screen.y - 0.5f || moved.y + moved.h > screen.y + screen.h + 0.5f) continue;
            const std::array<float, 5> score{static_cast<float>(covers(moved, controls.own) + covers(moved, taken)),
                                             static_cast<float>(covers(moved, hud.own)),
                                             static_cast<float>(covers(moved, controls.entries)),
                                             static_cast<float>(covers(moved, bar.own)), std::abs(dy)};
            if (bestScore[0] < 0 || score < bestScore) {
                best = dy;
                bestScore = score;
            }
        }
        o.node->anchoredPosition.y += best;
        const bool big = o.node->name == "MessageBox" || o.node->name == "animReveal";
        if (!big || !o.node->activeInHierarchy()) continue;
        taken.push_back({r.x, r.y + best, r.w, r.h});
        // Only an overlay without a free band asks the lists for room: the other keeps its own.
        if (bestScore[0] + bestScore[1] + bestScore[2] + bestScore[3] > 0) need += r.h + 2 * kOverlayGap;
    }
    return need;
}

Node* MenuManager::BuildFrame(engine::Scene& scene, const std::string& panel) {
    const Node* frame = scene.Template("MenuFrame");
    if (!frame) return nullptr;
    Node& canvas = scene.canvas();
    const int index = imgArrow1 ? ChildIndex(canvas, imgArrow1) : -1;
    Node& node = canvas.AddChild(frame->Clone(), index);
    node.name = panel;
    if (Node* title = node.FindChild("txtTitle"); title && title->text) {
        // "MenuLifeSupport" is titled by the label "PANEL_LifeSupport".
        title->text->text = Format::ToUpper(Labels::Get("PANEL_" + panel.substr(4)));
    }
    if (Node* close = node.FindChild("BtnClose"); close && close->button) {
        close->button->AddListener([this] { CloseMenu(); });
        if (Node* caption = close->Find("Text"); caption && caption->text)
            caption->text->text = Format::ToUpper(Labels::Get("Close"));
    }
    return &node;
}

void MenuManager::Start() {
    // Only a colony that is there already: the start-up sets it for the one it loads.
    const Colony& colony = ColonyOf(*this).colony();
    if (colony.HasData() && colony.data.msgIndex > 7) SetObjectivesButtonParam(1);
}

void MenuManager::Update() {
    // The open panel's lists follow a drag to the entries out of their frame.
    for (YieldingList& l : lists_)
        if (l.most > 0 && l.frame->activeInHierarchy())
            l.scroll = std::clamp(l.scroll + l.drag.Follow(l.frame, scene().CanvasScale()), 0.f, l.most);
    PlaceOverlays();
    if (!imgArrow2 || !tradeArrowWanted_) return;
    const Node* ship = scene().world().Find(kTradeShipButton);
    // Places are worked out as a frame is drawn: while the camera glides, work this frame's out
    // now, or the arrow trails the ship by a frame's glide.
    if (const PanZoomManager* pan = ColonyOf(*this).panZoom(); pan && pan->Gliding()) scene().UpdateView();
    const auto toCanvas = scene().canvas().view.toScreen.Inverse();
    if (!ship || !ship->view.shown || !toCanvas) return;
    // The ship moves with the camera, so the arrow follows it: its tip just above the button.
    const engine::Rect r = ship->LocalRect();
    const engine::Vec2 top = toCanvas->Apply(ship->view.toScreen.Apply({r.x + r.w / 2, r.y + r.h}));
    imgArrow2->anchorMin = imgArrow2->anchorMax = {0.5f, 0.5f};
    imgArrow2->pivot = {0.5f, 0.0f};
    imgArrow2->anchoredPosition = top;
    // Drawn over every panel, it would point through one that covers the ship: while a panel is
    // open it shows only if a tap on the ship still reaches it.
    const bool covered = currentMenuType != M::None && scene().PointerTarget(scene().ScreenCenter(*ship)) != ship;
    imgArrow2->SetActive(!covered);
}

void MenuManager::Register(M menu, MenuHooks hooks) { hooks_[menu] = std::move(hooks); }

Node* MenuManager::Panel(M menu) const {
    const char* name = PanelName(menu);
    if (!name) return nullptr;
    const auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second;
}

void MenuManager::ShowPanel(M menu, bool shown) {
    if (Node* panel = Panel(menu)) panel->SetActive(shown);
}

void MenuManager::Hook(M menu, bool refresh) {
    const auto it = hooks_.find(menu);
    if (it == hooks_.end()) return;
    const auto& f = refresh ? it->second.refresh : it->second.set;
    if (f) f();
}

void MenuManager::LockMap(bool locked) {
    if (PanZoomManager* pan = ColonyOf(*this).panZoom()) pan->Lock = locked;
}

void MenuManager::PlayClick() { ColonyOf(*this).sound().PlaySound("sfx_beep"); }

void MenuManager::OpenMenu(M menuType) {
    ColonyScene& scene = ColonyOf(*this);
    GameView& view = scene.view();
    if (!view.currentBuildingID.empty()) {
        view.DeactiveGridEdit();
        return;
    }
    if (menuType != M::Detail && menuType == currentMenuType) {
        CloseMenu();
        return;
    }
    if (const Spaceship* ship = CargoShip(scene.colony().data, menuType); ship && !ship->CanOpenMenu()) return;

    nextMenuType = menuType;
    CloseMenu();
    currentMenuType = menuType;
    Logger::Info("OpenMenu: " + Enums::Name(menuType));

    ShowPanel(menuType, true);
    // Every panel brings its own close button; a menu without one still needs a way back.
    if (BtnClose) BtnClose->SetActive(Panel(menuType) == nullptr);
    switch (menuType) {
        case M::Objectives:
            Hook(menuType, false);
            SetObjectivesButtonParam(0);
            break;
        case M::Resources:
        case M::ResourceDetail:
            if (menuType == M::Resources) Hook(menuType, false);
            LockMap(true);
            break;
        case M::Construction:
            Hook(menuType, false);
            LockMap(true);
            if (imgArrow1) imgArrow1->SetActive(false);
            break;
        case M::SpaceshipCargo2:
            Hook(menuType, false);
            if (imgArrow2) imgArrow2->SetActive(false);
            tradeArrowWanted_ = false;
            break;
        case M::Settings:
            scene.sound().Mute();
            scene.game().IsStarted = false;
            engine::Time::SetTimeScale(0);
            break;
        case M::None:
        case M::Tech: break;
        default: Hook(menuType, false); break;
    }
    PlaceOverlays();
    PlayClick();
}

void MenuManager::CloseMenu() {
    if (currentMenuType == M::None) return;
    ColonyScene& scene = ColonyOf(*this);
    GameView& view = scene.view();
    Logger::Info("CloseMenu: " + Enums::Name(currentMenuType));
    LockMap(false);
    ShowPanel(currentMenuType, false);
    if (BtnClose) BtnClose->SetActive(false);
    switch (currentMenuType) {
        case M::Detail:
            view.SetBuildingImageSelected(-1);
            if (view.currentGridMode == Enums::GridMode::NONE) view.currentBuildingIndex = -1;
            break;
        case M::Construction:
            if (nextMenuType != M::Detail) view.SetBuildingImageSelected(-1);
            break;
        case M::Settings:
            if (MenuScriptSettings* settings = scene.settingsMenu()) settings->CloseKeys();
            scene.sound().UnMute();
            // Back to the player's speed: a game paused on the HUD stays paused.
            engine::Time::SetTimeScale(static_cast<float>(view.Speed()));
            scene.game().IsStarted = true;
            break;
        default: break;
    }
    currentMenuType = M::None;
    PlaceOverlays();
}

void MenuManager::UpdateCurrentMenu() {
    if (Refreshes(currentMenuType)) Hook(currentMenuType, true);
}

void MenuManager::SetDetail(int index) {
    ColonyOf(*this).view().currentBuildingIndex = index;
    Hook(M::Detail, false);
}

void MenuManager::ShowConstructionArrow() {
    if (imgArrow1) imgArrow1->SetActive(true);
}

void MenuManager::ShowTradeShipArrow() {
    if (!imgArrow2) return;
    imgArrow2->SetActive(true);
    tradeArrowWanted_ = true;
    BringTradeShipIntoView();
}

void MenuManager::ShowSlotOnMap(int index) {
    ColonyScene& scene = ColonyOf(*this);
    GameView& view = scene.view();
    CloseMenu();
    PanZoomManager* pan = scene.panZoom();
    if (index < 0 || index >= static_cast<int>(view.BuildingButtons.size()) || !pan) return;
    const Node& slot = view.BuildingButtons[static_cast<size_t>(index)]->node();
    scene.UpdateView();
    const engine::Camera& camera = scene.camera();
    const int screenHeight = engine::Screen::height();
    const engine::Rect vp = engine::ViewportPixels(camera.viewport, engine::Screen::width(), screenHeight);
    if (camera.orthographicSize <= 0 || vp.h <= 0) return;
    const float ppu = vp.h / (2 * camera.orthographicSize);  // screen pixels per world unit
    // The slot's middle in the world, from where it stands on the screen now.
    const engine::Vec2 at = scene.ScreenCenter(slot);
    const engine::Vec2 mid{vp.Center().x, static_cast<float>(screenHeight) - vp.Center().y};
    const engine::Vec3 p = camera.position;
    pan->GlideTo({p.x + (at.x - mid.x) / ppu, p.y + (at.y - mid.y) / ppu}, camera.orthographicSize);
    view.SetBuildingImageSelected(index);
}

void MenuManager::BringTradeShipIntoView() {
    // The spaceport lies beside the colony, far off the opening view: the camera glides over so
    // that the ship with the arrow on it stands in the tallest stretch of map that the HUD leaves
    // free (the message box that sends the player there counts, shown or not yet), zooming out
    // only when the ship would not fit there.
    ColonyScene& scene = ColonyOf(*this);
    PanZoomManager* pan = scene.panZoom();
    const Node* ship = scene.world().Find(kTradeShipButton);
    if (!pan || !ship) return;
    scene.UpdateView();
    const engine::Camera& camera = scene.camera();
    const int screenHeight = engine::Screen::height();
    const engine::Rect vp = engine::ViewportPixels(camera.viewport, engine::Screen::width(), screenHeight);
    if (camera.orthographicSize <= 0 || vp.h <= 0 || !ship->view.shown) return;
    const float ppu = vp.h / (2 * camera.orthographicSize);  // screen pixels per world unit
    const float cs = scene.CanvasScale();

    // Heights in screen pixels from the bottom, as ScreenCenter gives them.
    struct Span {
        float lo, hi;
    };
    std::vector<Span> covered;
    for (const char* name : {"HudTop", "HudSpeed", "HudBottom", "MessageBox", "animReveal"}) {
        const Node* n = scene.canvas().Find(name);
        const bool always = std::string_view(name) != "animReveal";
        if (!n || !(always || n->activeInHierarchy())) continue;
        const float c = scene.ScreenCenter(*n).y, half = n->LocalRect().h * cs / 2;
        covered.push_back({c - half, c + half});
    }
    std::sort(covered.begin(), covered.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    Span free{0, 0};
    float from = static_cast<float>(screenHeight) - (vp.y + vp.h);
    for (const Span& c : covered) {
        if (c.lo - from > free.hi - free.lo) free = {from, c.lo};
        from = std::max(from, c.hi);
    }
    if (static_cast<float>(screenHeight) - vp.y - from > free.hi - free.lo) free = {from, screenHeight - vp.y};

    const engine::Rect r = ship->LocalRect();
    const float shipWorld = std::abs(ship->view.toScreen.Apply({r.x, r.y + r.h}).y -
                                     ship->view.toScreen.Apply({r.x, r.y}).y) / ppu;
    const float arrow = imgArrow2->LocalRect().h * cs;
    // A tenth of the stretch kept clear around them.
    const float room = (free.hi - free.lo) * 0.9f - arrow;
    const float size = room > 0 ? std::max(camera.orthographicSize, shipWorld * vp.h / (2 * room))
                                : pan->zoomOutMax;
    const float sized = std::clamp(size, pan->zoomOutMin, pan->zoomOutMax);
    const float ppuThen = vp.h / (2 * sized);

    // The ship's middle in the world, and the camera that puts it (with the arrow) in the stretch.
    const engine::Vec2 at = scene.ScreenCenter(*ship);
    const engine::Vec2 mid{vp.Center().x, static_cast<float>(screenHeight) - vp.Center().y};
    const engine::Vec3 p = camera.position;
    const engine::Vec2 shipAt{p.x + (at.x - mid.x) / ppu, p.y + (at.y - mid.y) / ppu};
    const float aim = (free.lo + free.hi) / 2 - arrow / 2;  // where the ship's middle goes
    pan->GlideTo({shipAt.x, shipAt.y - (aim - mid.y) / ppuThen}, sized);
}

void MenuManager::SetObjectivesButtonParam(int value) {
    if (btnMenuObjectives_ && btnMenuObjectives_->animator) btnMenuObjectives_->animator->SetInteger("Param", value);
}

void MenuManager::OpenMenuResourceDetail(Enums::Resource type) {
    selectedResource_ = type;
    Hook(M::ResourceDetail, false);
    OpenMenu(M::ResourceDetail);
}

Building& MenuManager::SelectedBuilding() {
    auto& buildings = ColonyOf(*this).colony().data.Buildings;
    const int i = ColonyOf(*this).view().currentBuildingIndex;
    if (i >= 0 && i < static_cast<int>(buildings.size())) return buildings[static_cast<size_t>(i)];
    // A caller that asks with no slot selected gets an empty slot to read, not a crash.
    Logger::Error("MenuManager.SelectedBuilding: no slot selected (" + std::to_string(i) + ")");
    static Building none(-1);
    none = Building(-1);
    return none;
}
