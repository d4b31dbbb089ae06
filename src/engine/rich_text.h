#pragma once
// The rich-text subset of text labels: <color=#rrggbb[aa]> or <color=name>, <b>, <size=N> or
// <size=N%>, each closed by its </tag>. Tags nest; a tag that is not one of these, is malformed or
// closes nothing is shown as ordinary text.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A stretch of text in one style. Text may contain '\n'.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    float size = 0;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text into runs, starting from the label's own colour, weight and size. Neighbouring runs
// of the same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(const std::string& text, Color color, bool bold, float size);

}  // namespace engine
