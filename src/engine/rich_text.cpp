/*
 * Cuts tagged label text into styled runs in one pass from left to right. Two stacks move
 * together: `styles` holds the label's own style at the bottom plus one entry per open tag, and
 * `open` holds the kinds of those tags. Text is emitted in the style on top, and a tag that is not
 * understood is emitted the same way as plain text.
 */
#include "engine/rich_text.h"

#include <charconv>

#include "base/float_chars.h"

namespace engine {

namespace {

struct Style {
    Color color;
    bool bold;
    float size;
};

enum class TagKind { Color, Bold, Size };

// Reads a size value: "40" or "150%" (of the current size). Nothing when malformed or not positive.
std::optional<float> ParseSize(std::string value, float current) {
    bool percent = false;
    if (!value.empty() && value.back() == '%') {
        percent = true;
        value.pop_back();
    }
    float v = 0;
    const auto [end, ec] = float_chars::FromChars(value.data(), value.data() + value.size(), v);
    // The number must fill the whole value, so "40px" is refused; !(v > 0) also turns away NaN.
    if (ec != std::errc() || end != value.data() + value.size() || !(v > 0)) return std::nullopt;
    // At a current size of 40, "150%" gives 60, and the same tag nested inside it gives 90.
    return percent ? current * v / 100.f : v;
}

std::string Unquote(std::string s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color color, bool bold, float size) {
    std::vector<TextRun> runs;
    std::vector<Style> styles{{color, bold, size}};
    std::vector<TagKind> open;

    auto emit = [&](const std::string& piece) {
        if (piece.empty()) return;
        const Style& s = styles.back();
        // An empty pair of tags leaves no seam: the text before and after it joins into one run.
        if (!runs.empty() && runs.back().color == s.color && runs.back().bold == s.bold &&
            runs.back().size == s.size) {
            runs.back().text += piece;
        } else {
            runs.push_back({piece, s.color, s.bold, s.size});
        }
    };

    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, lt - i));
        const size_t gt = text.find('>', lt + 1);
        // Without a closing bracket the rest cannot hold a tag, so it is shown from the '<' on.
        if (gt == std::string::npos) {
            emit(text.substr(lt));
            break;
        }
        const std::string tag = text.substr(lt + 1, gt - lt - 1);
        bool understood = false;
        const Style current = styles.back();
        if (!tag.empty() && tag[0] == '/') {
            const std::string name = tag.substr(1);
            std::optional<TagKind> kind;
            if (name == "color") kind = TagKind::Color;
            if (name == "b") kind = TagKind::Bold;
            if (name == "size") kind = TagKind::Size;
            // A closing tag ends the innermost open tag of its kind, as long as it is the innermost.
            if (kind && !open.empty() && open.back() == *kind) {
                open.pop_back();
                styles.pop_back();
                understood = true;
            }
        } else if (tag == "b") {
            styles.push_back({current.color, true, current.size});
            open.push_back(TagKind::Bold);
            understood = true;
        } else if (tag.rfind("color=", 0) == 0) {
            if (auto c = ParseColor(Unquote(tag.substr(6)))) {
                styles.push_back({*c, current.bold, current.size});
                open.push_back(TagKind::Color);
                understood = true;
            }
        } else if (tag.rfind("size=", 0) == 0) {
            if (auto s = ParseSize(Unquote(tag.substr(5)), current.size)) {
                styles.push_back({current.color, current.bold, *s});
                open.push_back(TagKind::Size);
                understood = true;
            }
        }
        if (!understood) emit(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    return runs;
}

}  // namespace engine
