#pragma once
// The history charts of the resources menus: a box with a title, the engine's line chart of
// some of the colony's recorded series over the last hour or day, and its labels (the highest
// and lowest value drawn, and the latest of each line). A period's tabs choose what is shown;
// tapping the lit tab again puts the panel's own view back.

#include <string>
#include <vector>

#include "engine/node.h"
#include "sim/history.h"

namespace HistoryChart {

enum class Period { None, Hour, Day };
int Minutes(Period period);

struct Line {
    int series = 0;
    engine::Color color;
    bool change = false;  // the change from one minute to the next instead of the value
};

// A chart box under the parent, its top left at pos: "Title", "Chart" (the line chart), "Max",
// "Min", "Now" (the latest values), the time axis's "From" and "To", and "Empty" (shown while
// there is nothing to draw).
engine::Node& Create(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);

// Fills a box with these lines over the period; numbers are written in `format`.
void Fill(engine::Node& box, const std::string& title, const History& history, const std::vector<Line>& lines,
          Period period, const char* format);

// Writes the tabs' captions and lights the one of the period.
void SetTabs(engine::Node* hour, engine::Node* day, Period period);

}  // namespace HistoryChart
