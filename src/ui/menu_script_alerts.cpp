/*
 * Shows a colony's alerts in a fixed set of rows and, behind a button, its message log in rows
 * made from a template. Install loads the layout, looks up the nodes and wires the buttons; after
 * that ShowLog picks the view and SetAndTick refills whichever one is on. The active state of
 * logView is the one switch between the views, so it has to be set before the texts or rows are
 * refreshed. The log remembers what it was filled from and measures its rows again only when that
 * differs. Row heights, content height and scroll position depend on one another in that order.
 */
#include "ui/menu_script_alerts.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "persist/format.h"
#include "persist/labels.h"
#include "ui/alert_look.h"
#include "sim/save_data.h"
#include "ui/colony_scene.h"
#include "ui/colors.h"
#include "ui/extensions.h"
#include "ui/icon_sprites.h"
#include "ui/menu_manager.h"
#include "ui/text_fit.h"

using engine::Node;

namespace {

using Extensions::SetImage;

constexpr float kRowGap = 8;
// A log row is the space above the body text, the body's measured height and the margin below it,
// but never less than kRowLeast.
constexpr float kBodyTop = 48, kRowMargin = 12, kRowLeast = 84;

void SetText(Node* node, const std::string& text) {
    if (node && node->text) node->text->text = text;
}

// A label's layout size shrunk until its text fits the box.
void FitText(Node* node, float largest) {
    // The second limit is 0.6 of the largest size, so a caption with a largest size of 36 is given
    // 21.6 as its smallest.
    if (!node || !node->text) return;
    node->text->fontSize = FitFontSize(*node->text, largest, node->Size(), largest * 0.6f);
}

SpriteSource KindSign(const LogEntry& entry) {
    const auto asset = [](const char* path) { return SpriteSource{SpriteSource::From::Asset, path}; };
    switch (entry.Kind) {
        case LogEntry::Tip: return asset("Sprites/icons/icon_log_Tip");
        case LogEntry::Warning: return asset("Sprites/icons/icon_log_Warning");
        // A raised alert takes its sign from the alert's own type; a kind without a case here
        // falls to the message icon.
        case LogEntry::AlertRaised: return AlertLook::AlertIcon(entry.Alert.Type);
        default: return asset("Sprites/icons/icon_log_Message");
    }
}
}  // namespace

MenuScriptAlerts& MenuScriptAlerts::Install(engine::Scene& scene) {
    scene.LoadLayout("menu_alerts");
    Node* root = scene.canvas().FindChild("MenuAlerts");
    if (!root) {
        engine::Log::Warn("alerts menu: the layout has no node \"MenuAlerts\"");
        root = &scene.canvas().CreateChild("MenuAlerts");
    }
    // The listeners below keep a reference to this behaviour, so it must live as long as the
    // buttons do.
    MenuScriptAlerts& menu = scene.AddBehaviour<MenuScriptAlerts>(*root);
    menu.txtTitle = root->FindChild("txtTitle");
    menu.txtNone = root->FindChild("TextNone");
    for (int i = 0; i < kRows; ++i) {
        // A row missing from the layout stays null in items, and the methods that use it skip it.
        menu.items[static_cast<size_t>(i)] = root->Find("Item" + std::to_string(i));
        if (!menu.items[static_cast<size_t>(i)]) engine::Log::Warn("alerts menu: no row Item" + std::to_string(i));
    }
    for (const char* name : {"BtnClose", "BtnClose2"})
        if (Node* close = root->FindChild(name); close && close->button)
            close->button->AddListener([&menu] { ColonyOf(menu).menus().CloseMenu(); });

    menu.btnLog = root->FindChild("BtnLog");
    menu.logView = root->FindChild("Log");
    menu.list_ = root->Find("LogList");
    menu.entries_ = root->Find("Entries");
    menu.scrollBar_ = root->Find("LogScrollBar");
    menu.txtLogNone_ = root->Find("TextLogNone");
    if (menu.btnLog && menu.btnLog->button)
        menu.btnLog->button->AddListener([&menu] { menu.ShowLog(!menu.LogShown()); });
    const Node* prototype = scene.Template("LogRow");
    // Without the node or the template logRows stays empty, and FillLog then shows the empty log's
    // line even if the log has entries.
    if (menu.entries_ && prototype) {
        for (int i = 0; i < kLogRows; ++i) {
            Node& row = engine::Instantiate(*prototype, *menu.entries_, {0, 0, 0});
            row.name = "LogRow" + std::to_string(i);
            row.SetActive(false);
            // The listener keeps the row number, not an entry, because the same row shows another
            // entry as the log grows.
            if (row.button) row.button->AddListener([&menu, i] { menu.LogRowTapped(i); });
            menu.logRows.push_back(&row);
        }
    } else {
        engine::Log::Warn("alerts menu: the layout has no message log");
    }
    return menu;
}

void MenuScriptAlerts::Start() { SetTexts(); }

// The wording depends on LogShown, so this runs again after each switch. The button's caption
// names the view it leads to, the title the one on show.
void MenuScriptAlerts::SetTexts() {
    const bool log = LogShown();
    if (txtTitle && txtTitle->text)
        txtTitle->text->text = Format::ToUpper(Labels::Get(log ? "LOG_TITLE" : "Alerts"));
    if (Node* caption = node().FindPath("BtnClose/Text"); caption && caption->text)
        caption->text->text = Format::ToUpper(Labels::Get("Close"));
    if (Node* caption = btnLog ? btnLog->FindChild("Text") : nullptr) {
        SetText(caption, Format::ToUpper(Labels::Get(log ? "Alerts" : "LOG")));
        FitText(caption, 36);
    }
    if (txtNone && txtNone->text) txtNone->text->text = Labels::Get("ALERTS_NONE");
    SetText(txtLogNone_, Labels::Get("LOG_NONE"));
}

void MenuScriptAlerts::Opened() {
    ShowLog(false);
    SetAndTick();
}

void MenuScriptAlerts::ShowLog(bool shown) {
    // First of all steps, because SetTexts and SetAndTick below read the view from this node.
    // Without a logView the menu stays on its alerts.
    if (logView) logView->SetActive(shown);
    // Going to the log hides the alert rows here; on the way back SetAndTick turns on the ones in
    // use.
    for (Node* row : items)
        if (row && shown) row->SetActive(false);
    if (txtNone && shown) txtNone->SetActive(false);
    SetTexts();
    // Set before the refill, since FillLog ends by scrolling to this value.
    scroll_ = 0;
    filled_.reset();  // filled afresh, in the language of the moment
    SetAndTick();
}

void MenuScriptAlerts::SetAndTick() {
    if (LogShown()) return FillLog();
    const auto& alerts = ColonyOf(*this).colony().data.Alerts;
    bool any = false;
    for (int i = 0; i < kRows; ++i) {
        const Alert copy = alerts[static_cast<size_t>(i)];
        // Type NONE marks an unused slot. Each slot is tested by itself, so a gap between used
        // ones does no harm.
        const bool used = copy.Type != Enums::AlertType::NONE;
        // Counted before the test for a missing row, so the empty list's line stays away when an
        // alert exists but its row node does not.
        any = any || used;
        Node* row = items[static_cast<size_t>(i)];
        if (!row) continue;
        row->SetActive(used);
        if (used) FillItem(i, copy);
    }
    // A blank panel reads as a broken one; say the list is empty.
    if (txtNone) txtNone->SetActive(!any);
}

void MenuScriptAlerts::FillItem(int i, const Alert& alert) {
    Node* row = (i >= 0 && i < kRows) ? items[static_cast<size_t>(i)] : nullptr;
    if (!row) return;
    SetImage(row->Find("ImageAlert"), IconSprites::Resolve(AlertLook::AlertIcon(alert.Type)));
    SetImage(row->Find("ImageIcon"), IconSprites::Resolve(AlertLook::AlertIconResource(alert.Type, alert.ResourceType)));
    // The title and the time stamp share the colour of the alert's type.
    const engine::Color color = Colors::Of(AlertLook::AlertColor(alert.Type));
    if (Node* title = row->Find("TextTitle"); title && title->text) {
        title->text->text = alert.BuildingTitle();
        title->text->color = color;
    }
    if (Node* desc = row->Find("TextDesc"); desc && desc->text)
        desc->text->text = AlertLook::AlertDescription(alert.Type, alert.ResourceType);
    if (Node* stamp = row->Find("TextTimestamp"); stamp && stamp->text) stamp->text->color = color;
}

// ---- The message log

MenuScriptAlerts::Filled MenuScriptAlerts::Now() const {
    // The version is compared along with place and length, because an entry can be replaced
    // without changing either of those. An empty log gives null, as front() must not be called on
    // it.
    const Colony& colony = ColonyOf(*this).colony();
    const auto& log = colony.data.Log;
    return {log.empty() ? nullptr : &log.front(), log.size(), colony.LogVersion()};
}

void MenuScriptAlerts::FillLog() {
    // Once a second while open: rows are measured again only when the entries changed.
    if (filled_ == Now()) return;
    // Noted before filling, and compared again by LogRowTapped to tell whether the rows still
    // match the log.
    filled_ = Now();
    const auto& log = ColonyOf(*this).colony().data.Log;
    // Neither more rows than entries nor more entries than rows; the rows left over are hidden
    // below.
    const size_t rows = std::min(log.size(), logRows.size());
    float y = 0;
    for (size_t i = 0; i < logRows.size(); ++i) {
        Node* row = logRows[i];
        row->SetActive(i < rows);
        if (i >= rows) continue;
        // The log keeps its newest entry last and the rows run the other way: with 5 entries row 0
        // shows log[4] and row 4 shows log[0].
        FillLogRow(*row, log[log.size() - 1 - i]);
        // Down is negative here. The row has to be filled first, because its height, added to y
        // next, comes from its text.
        row->anchoredPosition.y = -y;
        y += row->sizeDelta.y + kRowGap;
    }
    // The gap after the last row is taken off again: rows 84 and 100 high start at 0 and 92 and
    // leave y at 200, so the content is 192.
    content_ = rows ? y - kRowGap : 0;
    if (txtLogNone_) txtLogNone_->SetActive(rows == 0);
    // Keeps the player's place across a refill, pulled back if the log has become shorter than
    // that.
    ScrollLogTo(scroll_);
}

void MenuScriptAlerts::FillLogRow(Node& row, const LogEntry& entry) {
    const bool alert = entry.Kind == LogEntry::AlertRaised;
    SetImage(row.Find("ImageKind"), IconSprites::Resolve(KindSign(entry)));
    Node* icon = row.Find("ImageIcon");
    if (icon) {
        // Rows are reused, so the icon is switched both ways and not only turned on.
        icon->SetActive(alert);
        if (alert) SetImage(icon, IconSprites::Resolve(AlertLook::AlertIconResource(entry.Alert.Type, entry.Alert.ResourceType)));
    }
    SetText(row.Find("TextTime"), entry.TimeString());
    Node* title = row.Find("TextTitle");
    // An entry that is no alert, or an alert without a building, clears the title a former entry
    // may have left. The colour set below then has no text to show on.
    SetText(title, alert && !entry.Alert.BuildingID.empty() ? entry.Alert.BuildingTitle() : "");
    if (title && title->text) {
        title->text->color = Colors::Of(AlertLook::AlertColor(entry.Alert.Type));
        FitText(title, 28);
    }
    Node* body = row.Find("TextBody");
    const std::string text = entry.Shown();
    SetText(body, text);
    float height = 0;
    if (body && body->text) {
        // Room for the player's text size, measured as SizeLabel measures it.
        const float size = GivenFontSize(*body->text) * TextSizeFactor();
        // The taller of the heights at the canvas scale and at 1 is kept, so the body has room
        // under both measurements.
        for (const float at : {scene().CanvasScale(), 1.0f})
            height = std::max(height, WrappedHeight(text, size, body->Size().x, body->text->bold, at));
        body->sizeDelta.y = height;
    }
    // A body 40 high gives 48 + 40 + 12 = 100. One of 20 gives 80 and is raised to 84, as is a row
    // without a body text.
    row.sizeDelta.y = std::max(kRowLeast, kBodyTop + height + kRowMargin);
}

void MenuScriptAlerts::LogRowTapped(int row) {
    // A log that changed since the rows were filled is shown again; the tap was on an old row.
    if (filled_ != Now()) return FillLog();
    const auto& log = ColonyOf(*this).colony().data.Log;
    if (row < 0 || row >= static_cast<int>(log.size())) return;
    // The same reversal as in FillLog, valid because the check above found the log unchanged since
    // then.
    const LogEntry& entry = log[log.size() - 1 - static_cast<size_t>(row)];
    if (entry.Kind != LogEntry::AlertRaised || entry.Alert.BuildingID.empty()) return;
    ColonyScene& scene = ColonyOf(*this);
    const auto& buildings = scene.colony().data.Buildings;
    const int slot = entry.Alert.BuildingIndex;
    // The building the entry names, unless it has gone since.
    if (slot < 0 || slot >= static_cast<int>(buildings.size())) return;
    const Building& b = buildings[static_cast<size_t>(slot)];
    // The slot number alone is not enough, as the slot may hold another building by now; ID and
    // Count must both match the ones the alert recorded.
    if (b.ID != entry.Alert.BuildingID || b.Count != entry.Alert.BuildingCount) return;
    scene.menus().ShowSlotOnMap(slot);
}

void MenuScriptAlerts::Update() {
    if (!LogShown()) return;
    // ScrollLogTo keeps the sum within its limits, so a drag past either end simply stops there.
    if (const float moved = drag_.Follow(list_, scene().CanvasScale()); moved != 0) ScrollLogTo(scroll_ + moved);
}

float MenuScriptAlerts::MaxLogScroll() const {
    if (!list_) return 0;
    // Content 500 high in a frame of 300 can scroll by 200; content shorter than the frame gives
    // 0.
    return std::max(0.f, content_ - list_->Size().y);
}

void MenuScriptAlerts::ScrollLogTo(float scroll) {
    const float most = MaxLogScroll();
    scroll_ = std::clamp(scroll, 0.f, most);
    // Raising the entries by the scroll brings older ones, which lie lower, into the frame.
    if (entries_) entries_->anchoredPosition.y = scroll_;
    if (!scrollBar_ || !list_) return;
    // The bar's length is the share of the log in view.
    scrollBar_->SetActive(most > 0);
    const float view = list_->Size().y, content = view + most;
    if (most <= 0 || content <= 0) return;
    const float listTop = -(list_->sizeDelta.y / 2 + list_->anchoredPosition.y);  // below the panel's top
    // With a view of 300 and content of 600 the bar is 150 long. At the full scroll of 300 it
    // starts 150 below the list's top and so ends exactly at its bottom.
    scrollBar_->SetSize({scrollBar_->Size().x, view * view / content});
    scrollBar_->anchoredPosition.y = -(listTop + scroll_ / content * view);
}
