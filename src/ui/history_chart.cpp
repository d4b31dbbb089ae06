/*
 * Builds a chart box as a tree of named nodes and later fills it with recorded series. Create lays
 * the parts out, and Fill finds them again by the same names, so the node tree is all the two
 * share and a renamed part has to change in both. Fill first hands the lines to the chart, then
 * derives the highest, lowest and latest figures from what the chart now holds. The tabs are drawn
 * apart from the box and need only the chosen period.
 */
#include "ui/history_chart.h"

#include <algorithm>

#include "persist/format.h"
#include "persist/helper.h"
#include "persist/labels.h"
#include "ui/extensions.h"
#include "ui/text_fit.h"

using engine::Node;
using engine::Vec2;

namespace HistoryChart {

namespace {

constexpr float kLabelWidth = 300;
const engine::Color kBack = engine::Color::Bytes(8, 20, 32, 200);
const engine::Color kLabel = engine::Color::Bytes(200, 220, 235);
const engine::Color kDim = engine::Color::Bytes(120, 130, 140);

// Anchors and pivot all sit at the parent's top left corner, so x counts to the right and y is
// negative going down.
Node& Child(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node& n = parent.CreateChild(name);
    n.anchorMin = n.anchorMax = n.pivot = {0, 1};
    n.anchoredPosition = pos;
    n.sizeDelta = size;
    return n;
}

Node& Label(Node& parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, engine::TextAlign align) {
    Node& n = Child(parent, name, pos, size);
    n.text.emplace();
    n.text->fontSize = fontSize;
    n.text->color = kLabel;
    n.text->align = align;
    n.text->wrap = false;
    n.text->rich = false;
    return n;
}

// The text is stored before measuring, and the search starts from `largest` rather than the
// present size, so a label shrunk for a long text can grow back for a short one.
void Fit(Node* node, const std::string& text, float largest) {
    if (!node || !node->text) return;
    node->text->text = text;
    node->text->fontSize = FitFontSize(text, largest, node->Size(), node->text->bold, node->text->wrap, kLegibleFontSize);
}

}  // namespace

// Every period but Day, None included, counts as 60 minutes.
int Minutes(Period period) { return period == Period::Day ? History::kCapacity : 60; }

Node& Create(Node& parent, const std::string& name, Vec2 pos, Vec2 size) {
    Node& box = Child(parent, name, pos, size);
    box.image.emplace();
    box.image->flat = true;
    box.image->color = kBack;
    box.image->raycastTarget = false;
    Label(box, "Title", {16, -6}, {size.x - 32, 44}, 28, engine::TextAlign::Left).text->bold = true;
    // The width keeps room for the label column, the height for the title above and the time axis
    // below. A box of 1000 by 400 gets a chart of 660 by 306; the axis labels then start at -364
    // and end at -394, still inside the box.
    const Vec2 chartSize{size.x - kLabelWidth - 40, size.y - 94};
    Node& chart = Child(box, "Chart", {20, -56}, chartSize);
    chart.chart.emplace();
    // The time axis: where the period starts, and the right edge the present.
    const float axisY = -56 - chartSize.y - 2;
    Label(box, "From", {20, axisY}, {chartSize.x / 2, 30}, 24, engine::TextAlign::TopLeft);
    Label(box, "To", {20 + chartSize.x / 2, axisY}, {chartSize.x / 2, 30}, 24, engine::TextAlign::TopRight);
    const float x = size.x - kLabelWidth - 8;
    Label(box, "Max", {x, -52}, {kLabelWidth, 40}, 26, engine::TextAlign::Left);
    // Raised by half its height of 44, so the label is centred on the middle of the chart. "Min"
    // is raised by its whole height and so ends level with the chart's lower edge.
    Label(box, "Now", {x, -56 - chartSize.y / 2 + 22}, {kLabelWidth, 44}, 28, engine::TextAlign::Left).text->bold = true;
    Label(box, "Min", {x, -56 - chartSize.y + 40}, {kLabelWidth, 40}, 26, engine::TextAlign::Left);
    Node& empty = Label(box, "Empty", {20, -56}, chartSize, 26, engine::TextAlign::Center);
    empty.text->wrap = true;
    empty.SetActive(false);
    return box;
}

void Fill(Node& box, const std::string& title, const History& history, const std::vector<Line>& lines, Period period,
          const char* format) {
    Node* chartNode = box.FindChild("Chart");
    if (!chartNode || !chartNode->chart) return;
    engine::LineChart& chart = *chartNode->chart;
    const int minutes = Minutes(period);
    chart.span = minutes;
    chart.lines.clear();
    bool change = false;
    for (const Line& line : lines) {
        // Differences number one less than the values they come from, so a change line asks for
        // one more: 61 values for the 60 changes of an hour.
        engine::ChartLine drawn{history.Last(line.series, line.change ? minutes + 1 : minutes), line.color};
        if (line.change) {
            change = true;
            std::vector<float> d;
            // Values 5, 8, 6 become 3, -2. With one value or none the result is empty, and the
            // line then counts as having no data below.
            for (size_t i = 1; i < drawn.values.size(); ++i) d.push_back(drawn.values[i] - drawn.values[i - 1]);
            drawn.values = std::move(d);
        }
        chart.lines.push_back(std::move(drawn));
    }
    // One change line is enough to set this for the whole chart.
    chart.withZero = change;
    chart.lineWidth = period == Period::Day ? 3 : 4;

    bool any = false;
    std::string now;
    // Joins the latest figures in line order, as in "12 / 7", passing over empty lines. `any` also
    // decides whether the separator is needed.
    for (size_t i = 0; i < chart.lines.size(); ++i) {
        if (chart.lines[i].values.empty()) continue;
        if (any) now += " / ";
        now += Format::Number(chart.lines[i].values.back(), format);
        any = true;
    }
    // Read after the lines and withZero are set. The labels use it only when `any` holds, so the
    // range of an empty chart is not written out.
    const engine::LineChart::Range extent = chart.Extent();
    Fit(box.FindChild("Title"), title, 28);
    Fit(box.FindChild("From"), Labels::Get(period == Period::Day ? "CHART_DAY_AGO" : "CHART_HOUR_AGO"), 24);
    Fit(box.FindChild("To"), Labels::Get("CHART_AXIS_NOW"), 24);
    Fit(box.FindChild("Max"), any ? Labels::Get("CHART_MAX", Format::Number(extent.max, format)) : "", 26);
    Fit(box.FindChild("Min"), any ? Labels::Get("CHART_MIN", Format::Number(extent.min, format)) : "", 26);
    Fit(box.FindChild("Now"), any ? Labels::Get("CHART_LATEST", now) : "", 28);
    // The label has a single colour, so with several lines it takes the first one's.
    if (Node* n = box.FindChild("Now"); n && n->text && !lines.empty()) n->text->color = lines.front().color;
    if (Node* empty = box.FindChild("Empty")) {
        empty->SetActive(!any);
        Extensions::SetText(empty, Labels::Get("CHART_EMPTY"));
    }
}

// Period::None matches neither tab, so both are dimmed. A null tab is skipped and the other still
// drawn.
void SetTabs(Node* hour, Node* day, Period period) {
    const struct {
        Node* tab;
        const char* label;
        Period period;
    } tabs[] = {{hour, "CHART_LAST_HOUR", Period::Hour}, {day, "CHART_LAST_DAY", Period::Day}};
    for (const auto& t : tabs) {
        if (!t.tab) continue;
        Node* text = t.tab->Find("Text");
        Fit(text, Labels::Get(t.label), 32);
        // The lit tab as the layout draws it, the other dimmed.
        if (t.tab->image) t.tab->image->color = t.period == period ? engine::Color{} : kDim;
    }
}

}  // namespace HistoryChart
