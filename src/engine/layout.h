#pragma once
// Layouts: screen objects described as data in assets/layouts/<name>.json.
//
// {
//   "templates": { "Row": NODE, ... },   copies made by code (Scene::Template, Instantiate)
//   "canvas": [ NODE, ... ],             built under the screen-space canvas
//   "world":  [ NODE, ... ]              built under the world layer
// }
// NODE members (all optional):
//   "name", "active" (true), "use" (a template to start from; members below then override it),
//   "anchor": "center" | "top" | "bottom" | "left" | "right" | "topleft" | "topright" |
//             "bottomleft" | "bottomright" | "stretch" | "stretch-top" | "stretch-bottom" |
//             "stretch-middle" | "stretch-left" | "stretch-right" | "stretch-center"
//             (sets both anchors and the pivot), "anchorMin", "anchorMax", "pivot" ([x, y]),
//   "pos" ([x, y]: anchoredPosition), "z", "size" ([w, h]: sizeDelta), "scale" (n or [x, y(, z)]),
//   "rotation" (degrees about z), "hit": "rect" | "diamond" (the part of the rectangle taking taps),
//   "clip" (false; true draws and hits the children only inside the node's rectangle),
//   "image": { "sprite", "color", "fill": "none"|"horizontal"|"vertical"|"radial", "fillAmount",
//              "fillOrigin": "left"|"right"|"bottom"|"top", "clockwise", "slice": n or [l, t, r, b],
//              "raycast", "alphaHit" (taps only where the picture is that opaque) }
//             (no "sprite": a plain rectangle in "color"),
//   "text": { "text", "size", "color", "bold", "align": "topleft"|"top"|...|"center"|...|"bottomright",
//             "wrap", "rich", "raycast" },
//   "button": { "interactable", "pressedTint", "disabledTint" },
//   "animator": [ { "param": NAME | "trigger": NAME, "effect": "flash"|"pulse"|"slidein"|"slideout"|
//                   "fadein"|"fadeout", "value", "duration", "period", "amount", "minAlpha", "hold",
//                   "offset": [x, y], "on": STATE, "off": STATE }, ... ],
//   "particles": { "duration", "lifetime", "count", "speed", "gravity", "size", "color", "sprite",
//                  "playOnStart", "seed" },
//   "children": [ NODE, ... ]
// Colours are "#rrggbb", "#rrggbbaa" or a name (see ParseColor).
//
// A problem is reported as "layout <file>: <member path>: <what is wrong>"; the member keeps its
// default and everything else still loads, so the scene starts with what could be read.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

using Templates = std::map<std::string, std::unique_ptr<Node>>;

struct LayoutResult {
    bool read = false;  // the file was found and is JSON
    std::vector<std::string> problems;
};

// Reads assets/layouts/<name>.json; every problem is also logged.
LayoutResult LoadLayout(const std::string& name, Node& canvas, Node& world, Templates& templates);
// The same from text already in memory; `file` names it in the problems.
LayoutResult BuildLayout(const std::string& file, const std::string& text, Node& canvas, Node& world,
                         Templates& templates);

}  // namespace engine
