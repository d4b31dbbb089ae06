// Layout files into nodes and templates. In this file:
//   The reader  typed members, each problem noted with its file and path
//   Parts       a node's image, text, button, animator and particles
//   Nodes       anchors, a node's members, templates it uses, lists of children
//   Documents   a whole layout file: templates, then the canvas and the world

#include "engine/layout.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {

using nlohmann::json;

// ---- The reader

namespace {

// Pairs a word allowed in a layout file with the number it stands for. Most tables cast that
// number straight to an enum, so their numbers must stay in step with the enum's values when
// either side changes.
struct NamedValue {
    const char* name;
    int value;
};

// Reads typed members and collects what is wrong with them.
class Reader {
public:
    // Keeps a reference to the caller's list, so the list must outlive the reader; BuildLayout
    // declares its result first for that reason.
    Reader(std::string file, std::vector<std::string>& problems) : file_(std::move(file)), problems_(problems) {}

    // Builds one line from file, member path and message, such as "layout shop.json:
    // canvas[0].size: expected [x, y], got 5". It only records: reading goes on, and BuildLayout
    // logs the whole list at its end.
    void Problem(const std::string& where, const std::string& what) {
        problems_.push_back(fmt::format("layout {}: {}: {}", file_, where, what));
    }

    // Like the other typed readers below, returns nothing after noting a problem, so a caller that
    // passes the result to Set leaves its field as it was.
    std::optional<float> Number(const json& j, const std::string& where) {
        if (j.is_number()) return j.get<float>();
        Problem(where, "expected a number, got " + j.dump());
        return std::nullopt;
    }
    std::optional<int> Integer(const json& j, const std::string& where) {
        // A value written 3 passes, but 3.0 is stored by the JSON library as a floating-point
        // number and is reported, even though it has no fraction.
        if (j.is_number_integer()) return j.get<int>();
        Problem(where, "expected a whole number, got " + j.dump());
        return std::nullopt;
    }
    std::optional<bool> Bool(const json& j, const std::string& where) {
        if (j.is_boolean()) return j.get<bool>();
        Problem(where, "expected true or false, got " + j.dump());
        return std::nullopt;
    }
    std::optional<std::string> String(const json& j, const std::string& where) {
        if (j.is_string()) return j.get<std::string>();
        Problem(where, "expected a string, got " + j.dump());
        return std::nullopt;
    }
    std::optional<Vec2> Pair(const json& j, const std::string& where) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            return Vec2{j[0].get<float>(), j[1].get<float>()};
        }
        Problem(where, "expected [x, y], got " + j.dump());
        return std::nullopt;
    }
    std::optional<Color> Colour(const json& j, const std::string& where) {
        if (j.is_string()) {
            if (auto c = ParseColor(j.get<std::string>())) return c;
        }
        Problem(where, "expected a colour like \"#rrggbb\", \"#rrggbbaa\" or \"white\", got " + j.dump());
        return std::nullopt;
    }
    template <size_t N>
    std::optional<int> Choice(const json& j, const std::string& where, const NamedValue (&choices)[N]) {
        // The match is exact and case-sensitive. A value that is not a string skips the search and
        // ends in the same message as an unknown word, which lists the allowed names from the
        // table, for example "expected one of rect, diamond, got 7".
        if (j.is_string()) {
            for (const auto& c : choices) {
                if (j.get<std::string>() == c.name) return c.value;
            }
        }
        std::string names;
        for (const auto& c : choices) names += std::string(names.empty() ? "" : ", ") + c.name;
        Problem(where, "expected one of " + names + ", got " + j.dump());
        return std::nullopt;
    }
    Sprite* SpriteAt(const json& j, const std::string& where) {
        // A value that is not a string has already been reported by String and gives null without
        // asking Assets for anything.
        if (auto path = String(j, where)) return Assets::GetSprite(*path);
        return nullptr;
    }
    // Runs `member` for each member of an object, reporting a value that is not an object.
    template <class F>
    void Members(const json& j, const std::string& where, F member) {
        if (!j.is_object()) {
            Problem(where, "expected an object, got " + j.dump());
            return;
        }
        // The callback answers whether it knows the key, not whether the value was good: it
        // returns true after a bad value, which it has reported itself, and false only for a key
        // it has no branch for. Paths grow here one step at a time, so "size" inside "canvas[0]"
        // becomes "canvas[0].size". The JSON library hands out members sorted by key, not in the
        // order of the file, so callbacks must not count on the written order.
        for (const auto& [key, value] : j.items()) {
            if (!member(key, value, where + "." + key)) Problem(where + "." + key, "unknown member");
        }
    }

private:
    std::string file_;
    std::vector<std::string>& problems_;
};

template <class T>
void Set(T& field, const std::optional<T>& v) {
    // An empty optional leaves the field alone, which keeps either the built-in default or, for a
    // node made from a template, the value copied from it.
    if (v) field = *v;
}

// ---- Parts

void ReadImage(Reader& r, const json& j, const std::string& where, Image& image) {
    static const NamedValue fills[] = {{"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"radial", 3}};
    // For straight fills the number only tells the two ends of the axis apart, so "left" and
    // "bottom" share 0 and "right" and "top" share 1. A vertical fill given "left" therefore
    // starts from the bottom.
    static const NamedValue origins[] = {{"left", 0}, {"right", 1}, {"bottom", 0}, {"top", 1}};
    // A radial fill tells all four sides apart, so the same word can have another number here:
    // "top" is 2, not 1.
    static const NamedValue radialOrigins[] = {{"bottom", 0}, {"right", 1}, {"top", 2}, {"left", 3}};
    const json* origin = nullptr;
    std::string originWhere;
    r.Members(j, where, [&](const std::string& key, const json& v, const std::string& at) {
        if (key == "sprite") {
            image.SetSprite(r.SpriteAt(v, at));
        } else if (key == "color") {
            Set(image.color, r.Colour(v, at));
        } else if (key == "fill") {
            if (auto f = r.Choice(v, at, fills)) image.fillMethod = static_cast<FillMethod>(*f);
        } else if (key == "fillAmount") {
            Set(image.fillAmount, r.Number(v, at));
        } else if (key == "fillOrigin") {
            // Only remembered for now. The pointer leads into the parsed document, which
            // BuildLayout keeps alive until reading is over.
            origin = &v;
            originWhere = at;
        } else if (key == "clockwise") {
            Set(image.fillClockwise, r.Bool(v, at));
        } else if (key == "slice") {
            // One number sets all four borders: 12 gives 12, 12, 12, 12. A list must have exactly
            // four numbers, in the order the message names; a shorter list or one with another
            // type in it is reported and changes no border.
            if (v.is_number()) {
                for (float& s : image.slice) s = v.get<float>();
            } else if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
                for (size_t i = 0; i < 4; ++i) image.slice[i] = v[i].get<float>();
            } else {
                r.Problem(at, "expected a number or [left, top, right, bottom], got " + v.dump());
            }
        } else if (key == "raycast") {
            Set(image.raycastTarget, r.Bool(v, at));
        } else if (key == "alphaHit") {
            Set(image.alphaHit, r.Number(v, at));
        } else {
            return false;
        }
        return true;
    });
    // By now the fill method is settled, whether it was named in this object or came from a
    // template. A node that takes a radial image from its template and gives only "fillOrigin" is
    // thus read with the radial names.
    if (origin) {  // its names depend on the fill method
        if (image.fillMethod == FillMethod::Radial360) {
            Set(image.fillOrigin, r.Choice(*origin, originWhere, radialOrigins));
        } else {
            Set(image.fillOrigin, r.Choice(*origin, originWhere, origins));
        }
    }
}

void ReadText(Reader& r, const json& j, const std::string& where, Text& text) {
    // The numbers run row by row from the top left: three times the row plus the column.
    // "bottomright" is row 2, column 2, so 2 * 3 + 2 = 8.
    static const NamedValue aligns[] = {{"topleft", 0}, {"top", 1},        {"topright", 2},
                                        {"left", 3},    {"center", 4},     {"right", 5},
                                        {"bottomleft", 6}, {"bottom", 7}, {"bottomright", 8}};
    r.Members(j, where, [&](const std::string& key, const json& v, const std::string& at) {
        if (key == "text") {
            Set(text.text, r.String(v, at));
        } else if (key == "size") {
            Set(text.fontSize, r.Number(v, at));
        } else if (key == "color") {
            Set(text.color, r.Colour(v, at));
        } else if (key == "bold") {
            Set(text.bold, r.Bool(v, at));
        } else if (key == "align") {
            if (auto a = r.Choice(v, at, aligns)) text.align = static_cast<TextAlign>(*a);
        } else if (key == "wrap") {
            Set(text.wrap, r.Bool(v, at));
        } else if (key == "rich") {
            Set(text.rich, r.Bool(v, at));
        } else if (key == "raycast") {
            Set(text.raycastTarget, r.Bool(v, at));
        } else {
            return false;
        }
        return true;
    });
}

void ReadButton(Reader& r, const json& j, const std::string& where, Button& button) {
    r.Members(j, where, [&](const std::string& key, const json& v, const std::string& at) {
        if (key == "interactable") {
            Set(button.interactable, r.Bool(v, at));
        } else if (key == "pressedTint") {
            Set(button.pressedTint, r.Colour(v, at));
        } else if (key == "disabledTint") {
            Set(button.disabledTint, r.Colour(v, at));
        } else {
            return false;
        }
        return true;
    });
}

void ReadAnimator(Reader& r, const json& j, const std::string& where, Animator& animator) {
    static const NamedValue effects[] = {{"flash", 0},  {"pulse", 1},  {"slidein", 2},
                                         {"slideout", 3}, {"fadein", 4}, {"fadeout", 5}};
    // Unlike the other parts, an animator is a list, and its bindings are added to those already
    // present. A node that uses a template with two bindings and lists one of its own ends up with
    // three, the template's first.
    if (!j.is_array()) {
        r.Problem(where, "expected a list of bindings, got " + j.dump());
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at0 = fmt::format("{}[{}]", where, i);
        AnimBinding b;
        // Track whether the two required members were read successfully. A "param" of the wrong
        // type leaves named false, so the entry gets both the type problem and the "needs"
        // problem.
        bool named = false, hasEffect = false;
        r.Members(j[i], at0, [&](const std::string& key, const json& v, const std::string& at) {
            // Both keys fill the same param field and differ only in the trigger flag. If an entry
            // has both, "trigger" sorts after "param", so it is visited last and wins.
            if (key == "param" || key == "trigger") {
                if (auto s = r.String(v, at)) {
                    b.param = *s;
                    b.trigger = key == "trigger";
                    named = true;
                }
            } else if (key == "effect") {
                if (auto e = r.Choice(v, at, effects)) {
                    b.effect = static_cast<Effect>(*e);
                    hasEffect = true;
                }
            } else if (key == "value") {
                Set(b.onValue, r.Integer(v, at));
            } else if (key == "duration") {
                Set(b.duration, r.Number(v, at));
            } else if (key == "period") {
                Set(b.period, r.Number(v, at));
            } else if (key == "amount") {
                Set(b.amount, r.Number(v, at));
            } else if (key == "minAlpha") {
                Set(b.minAlpha, r.Number(v, at));
            } else if (key == "hold") {
                Set(b.hold, r.Number(v, at));
            } else if (key == "offset") {
                Set(b.offset, r.Pair(v, at));
            } else if (key == "on") {
                Set(b.onState, r.String(v, at));
            } else if (key == "off") {
                Set(b.offState, r.String(v, at));
            } else {
                return false;
            }
            return true;
        });
        // Members has already reported an entry that is not an object; leaving here spares it two
        // more messages about missing members.
        if (!j[i].is_object()) continue;
        if (!named) r.Problem(at0, "needs \"param\" or \"trigger\"; binding skipped");
        if (!hasEffect) r.Problem(at0, "needs an \"effect\"; binding skipped");
        // Keeps the period above zero: 0 and -2 both become 1 without a message. Written as a
        // negated comparison, the test would also catch a NaN.
        if (!(b.period > 0)) b.period = 1;
        if (named && hasEffect) animator.bindings.push_back(b);
    }
}

void ReadParticles(Reader& r, const json& j, const std::string& where, ParticleBurst& p) {
    r.Members(j, where, [&](const std::string& key, const json& v, const std::string& at) {
        if (key == "duration") {
            Set(p.duration, r.Number(v, at));
        } else if (key == "lifetime") {
            Set(p.lifetime, r.Number(v, at));
        } else if (key == "count") {
            Set(p.count, r.Integer(v, at));
        } else if (key == "speed") {
            Set(p.speed, r.Number(v, at));
        } else if (key == "gravity") {
            Set(p.gravity, r.Number(v, at));
        } else if (key == "size") {
            Set(p.size, r.Number(v, at));
        } else if (key == "color") {
            Set(p.color, r.Colour(v, at));
        } else if (key == "sprite") {
            p.sprite = r.SpriteAt(v, at);
        } else if (key == "playOnStart") {
            Set(p.playOnStart, r.Bool(v, at));
        } else if (key == "seed") {
            // The conversion to unsigned wraps, so a negative seed is accepted: -1 becomes
            // 4294967295.
            if (auto s = r.Integer(v, at)) p.seed = static_cast<std::uint32_t>(*s);
        } else {
            return false;
        }
        return true;
    });
}

// ---- Nodes

struct Anchor {
    const char* name;
    // Anchors are fractions of the parent's rectangle and the pivot a fraction of the node's own,
    // with y pointing up, so y = 1 is the top edge.
    Vec2 min, max, pivot;
};
// In the presets without "stretch" both anchors and the pivot are the same point, so a "topright"
// node with no offset has its top right corner on the parent's. In the others the anchors differ
// on one or both axes, and there "size" is added to the parent's extent: "stretch-top" with size
// [-20, 50] under a parent 800 wide gives 780 by 50.
const Anchor kAnchors[] = {
    {"center", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}},     {"top", {.5f, 1}, {.5f, 1}, {.5f, 1}},
    {"bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}},          {"left", {0, .5f}, {0, .5f}, {0, .5f}},
    {"right", {1, .5f}, {1, .5f}, {1, .5f}},           {"topleft", {0, 1}, {0, 1}, {0, 1}},
    {"topright", {1, 1}, {1, 1}, {1, 1}},              {"bottomleft", {0, 0}, {0, 0}, {0, 0}},
    {"bottomright", {1, 0}, {1, 0}, {1, 0}},           {"stretch", {0, 0}, {1, 1}, {.5f, .5f}},
    {"stretch-top", {0, 1}, {1, 1}, {.5f, 1}},         {"stretch-bottom", {0, 0}, {1, 0}, {.5f, 0}},
    {"stretch-middle", {0, .5f}, {1, .5f}, {.5f, .5f}}, {"stretch-left", {0, 0}, {0, 1}, {0, .5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, .5f}},       {"stretch-center", {.5f, 0}, {.5f, 1}, {.5f, .5f}},
};

// Declared ahead because the two functions call each other: ApplyNode reads children through
// ReadNode, which applies their members through ApplyNode.
std::unique_ptr<Node> ReadNode(Reader& r, const json& j, const std::string& where, const Templates& templates);

// Applies a node's members onto it (a fresh node, or a copy of the template it uses).
void ApplyNode(Reader& r, const json& j, const std::string& where, Node& node, const Templates& templates) {
    // Handled before the member loop because the preset writes three fields at once. Any explicit
    // "anchorMin", "anchorMax" or "pivot" then overrides its part whatever the order of members:
    // "anchor": "top" with "pivot": [0.5, 0.5] hangs the node's centre, not its top edge, on the
    // parent's top.
    if (j.contains("anchor")) {
        const json& v = j["anchor"];
        const Anchor* found = nullptr;
        if (v.is_string()) {
            for (const auto& a : kAnchors) {
                if (v.get<std::string>() == a.name) found = &a;
            }
        }
        if (found) {
            node.anchorMin = found->min;
            node.anchorMax = found->max;
            node.pivot = found->pivot;
        } else {
            r.Problem(where + ".anchor", "unknown anchor " + v.dump());
        }
    }
    r.Members(j, where, [&](const std::string& key, const json& v, const std::string& at) {
        // Listed so that they count as known; without this branch Members would report them as
        // unknown members.
        if (key == "anchor" || key == "use") {
            // handled before
        } else if (key == "name") {
            Set(node.name, r.String(v, at));
        } else if (key == "active") {
            if (auto a = r.Bool(v, at)) node.SetActive(*a);
        } else if (key == "anchorMin") {
            Set(node.anchorMin, r.Pair(v, at));
        } else if (key == "anchorMax") {
            Set(node.anchorMax, r.Pair(v, at));
        } else if (key == "pivot") {
            Set(node.pivot, r.Pair(v, at));
        } else if (key == "pos") {
            Set(node.anchoredPosition, r.Pair(v, at));
        } else if (key == "z") {
            Set(node.z, r.Number(v, at));
        } else if (key == "size") {
            Set(node.sizeDelta, r.Pair(v, at));
        } else if (key == "scale") {
            // A single number scales x and y and leaves z at 1, and so does a pair: 2 gives (2, 2,
            // 1) and [2, 3] gives (2, 3, 1).
            if (v.is_number()) {
                const float s = v.get<float>();
                node.localScale = {s, s, 1};
            } else if (v.is_array() && (v.size() == 2 || v.size() == 3) &&
                       std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
                node.localScale = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 1.f};
            } else {
                r.Problem(at, "expected a number or [x, y] or [x, y, z], got " + v.dump());
            }
        } else if (key == "clip") {
            if (auto c = r.Bool(v, at)) node.clipChildren = *c;
        } else if (key == "hit") {
            static const NamedValue shapes[] = {{"rect", 0}, {"diamond", 1}};
            if (auto shape = r.Choice(v, at, shapes)) node.hitShape = static_cast<HitShape>(*shape);
        } else if (key == "rotation") {
            // Replaces the rotation rather than adding to it, so a node whose template is turned
            // by 30 and which asks for 45 ends at 45.
            if (auto deg = r.Number(v, at)) node.localRotation = Affine::Rotation({0, 0, 1}, *deg);
        } else if (key == "image") {
            // A part that is already there was copied from the template and is kept, so only the
            // members named here change. The parts below follow the same rule.
            if (!node.image) {
                node.image.emplace();
                node.image->flat = true;  // a plain rectangle unless a sprite is named
            }
            ReadImage(r, v, at, *node.image);
        } else if (key == "text") {
            if (!node.text) node.text.emplace();
            ReadText(r, v, at, *node.text);
        } else if (key == "button") {
            if (!node.button) node.button.emplace();
            ReadButton(r, v, at, *node.button);
        } else if (key == "animator") {
            if (!node.animator) node.animator.emplace();
            ReadAnimator(r, v, at, *node.animator);
        } else if (key == "particles") {
            if (!node.particles) node.particles.emplace();
            ReadParticles(r, v, at, *node.particles);
        } else if (key == "children") {
            if (!v.is_array()) {
                r.Problem(at, "expected a list of nodes, got " + v.dump());
            } else {
                // Children are appended, so a node made from a template shows the template's
                // children first and its own after them. An entry that is not an object is skipped
                // but still counts in the path, so the index in a message matches the file.
                for (size_t i = 0; i < v.size(); ++i) {
                    if (auto child = ReadNode(r, v[i], fmt::format("{}[{}]", at, i), templates)) {
                        node.AddChild(std::move(child));
                    }
                }
            }
        } else {
            return false;
        }
        return true;
    });
}

std::unique_ptr<Node> ReadNode(Reader& r, const json& j, const std::string& where, const Templates& templates) {
    // The only case that gives null; callers test for it and go on with the next entry.
    if (!j.is_object()) {
        r.Problem(where, "expected a node object, got " + j.dump() + "; skipped");
        return nullptr;
    }
    std::unique_ptr<Node> node;
    if (j.contains("use")) {
        const json& use = j["use"];
        // A "use" that is not a string is treated like an unknown name. Either way the problem is
        // noted and an empty node is made below, so the node's own members and children still
        // load.
        const auto it = use.is_string() ? templates.find(use.get<std::string>()) : templates.end();
        if (it != templates.end()) {
            // The template must stay as it is for later uses, so the members are applied to a deep
            // copy.
            node = it->second->Clone();
        } else {
            r.Problem(where + ".use", "no template " + use.dump() + " defined before this point");
        }
    }
    if (!node) node = std::make_unique<Node>();
    ApplyNode(r, j, where, *node, templates);
    return node;
}

// Adds to whatever the parent already holds and clears nothing, so building the same layout twice
// under one parent gives two sets of nodes.
void ReadList(Reader& r, const json& j, const std::string& where, Node& parent, const Templates& templates) {
    if (!j.is_array()) {
        r.Problem(where, "expected a list of nodes, got " + j.dump());
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (auto node = ReadNode(r, j[i], fmt::format("{}[{}]", where, i), templates)) parent.AddChild(std::move(node));
    }
}

}  // namespace

// ---- Documents

LayoutResult BuildLayout(const std::string& file, const std::string& text, Node& canvas, Node& world,
                         Templates& templates) {
    LayoutResult result;
    Reader r(file, result.problems);
    json doc;
    try {
        // A syntax error throws, and nothing at all is built from such a file; problems of content
        // found later cost only the member or entry concerned.
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.Problem("(file)", std::string("not valid JSON: ") + e.what());
    }
    // Nothing but the parse has run yet, so a problem here means the text was not valid JSON.
    if (!result.problems.empty()) {
        // nothing to build
    } else if (!doc.is_object()) {
        r.Problem("(file)", "expected an object with \"canvas\", \"world\" and \"templates\"");
    } else {
        // Set before the contents are read, so it stays true when single members are wrong. A
        // caller that wants a layout without faults must look at problems as well.
        result.read = true;
        // Read ahead of the loop over the document, since nodes under "canvas" and "world" look
        // their templates up while they are being built.
        if (doc.contains("templates")) {
            const json& t = doc["templates"];
            if (!t.is_object()) {
                r.Problem("templates", "expected an object of named nodes, got " + t.dump());
            } else {
                // Entries come sorted by name, so a template can use only those that sort before
                // it or that an earlier call left in the map. "Row" can use "Button", but "Button"
                // finds "Row" only in the second case.
                for (const auto& [name, value] : t.items()) {
                    if (auto node = ReadNode(r, value, "templates." + name, templates)) {
                        // The key serves as a name only if the node has none. A template made from
                        // another one already carries that one's name: "TallRow", which uses "Row"
                        // and gives no "name", stays named "Row".
                        if (node->name.empty()) node->name = name;
                        // A template of the same name from an earlier layout is replaced and
                        // destroyed, so no pointer to the old one may be kept across this call.
                        // Nodes already cloned from it are separate copies and are not affected.
                        templates[name] = std::move(node);
                    }
                }
            }
        }
        for (const auto& [key, value] : doc.items()) {
            if (key == "canvas") {
                ReadList(r, value, "canvas", canvas, templates);
            } else if (key == "world") {
                ReadList(r, value, "world", world, templates);
            } else if (key != "templates") {
                r.Problem(key, "unknown member (expected canvas, world, templates)");
            }
        }
    }
    for (const auto& p : result.problems) Log::Warn(p);
    return result;
}

LayoutResult LoadLayout(const std::string& name, Node& canvas, Node& world, Templates& templates) {
    const std::string file = name + ".json";
    const auto text = Assets::ReadText("layouts/" + file);
    // No Reader exists yet, so the message is put together by hand in the same form and logged
    // here. The result keeps read false, and canvas, world and templates are left untouched.
    if (!text) {
        LayoutResult result;
        result.problems.push_back(fmt::format("layout {}: (file): cannot read {}", file,
                                              (Assets::Root() / "layouts" / file).string()));
        Log::Warn(result.problems.back());
        return result;
    }
    return BuildLayout(file, *text, canvas, world, templates);
}

}  // namespace engine
