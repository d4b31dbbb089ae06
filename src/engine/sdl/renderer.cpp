// Draws a scene with an SDL renderer. In this file:
//   Helpers           colours and the pieces an image is cut into
//   The frame         the viewport and its bars, the tree walk, clipping to the viewport
//   Calls             the frame's draw calls written down, compared and carried out
//   Quads and fans    textured geometry; trimmed pictures put back whole
//   Pictures          sprites rasterised into cached textures, by size step or exact size
//   Images            button tints, nine-slices, fills and scrolled textures
//   Texts, particles  text labels on whole pixels, particle bursts
//   Cache eviction    pictures not drawn for a while are dropped

#include "engine/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <set>
#include <vector>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/scene.h"
#include "engine/sdl/drawing_libraries.h"
#include "engine/sdl/raster_file.h"

namespace engine {

// ---- Helpers

namespace {

Uint8 Byte(float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); }
SDL_Color Sdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
float Frac(float x) { return x - std::floor(x); }

// A piece of an image: the part [u0, u1] x [v0, v1] of the texture (fractions, v up) drawn over
// the part [lu0, lu1] x [lv0, lv1] of the rectangle.
struct Piece {
    float u0, u1, v0, v1;
    float lu0, lu1, lv0, lv1;
};

}  // namespace

// ---- Calls

namespace {

long NextPictureId() {
    static long last = 0;  // textures are made and drawn on the main thread only
    return ++last;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
// Whether the software renderer's blended copy of an opaque pixel (plain and tinted) and blended
// opaque fill set the target's pixel whatever it held, its alpha too: SDL's blitters differ in
// whether the target's alpha is kept. Only then can they hide what was drawn under them.
bool OpaqueCopyReplaces() {
    static const bool replaces = [] {
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
        bool ok = sdl && pixel;
        if (ok) {
            *static_cast<Uint32*>(pixel->pixels) = 0xff806040;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, pixel);
            ok = texture != nullptr;
            for (const Uint8 tint : {Uint8{255}, Uint8{200}}) {
                if (!ok) break;
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(sdl, 10, 20, 30, 100);
                SDL_RenderFillRect(sdl, nullptr);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(texture, tint, tint, tint);
                const SDL_Rect src{0, 0, 1, 1};
                const SDL_FRect dst{0, 0, 1, 1};
                SDL_RenderCopyF(sdl, texture, &src, &dst);
                SDL_RenderFlush(sdl);
                ok = (*static_cast<const Uint32*>(target->pixels) >> 24) == 0xff;
            }
            if (ok) {
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(sdl, 10, 20, 30, 100);
                SDL_RenderFillRect(sdl, nullptr);
                SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(sdl, 200, 100, 50, 255);
                SDL_RenderFillRect(sdl, nullptr);
                SDL_RenderFlush(sdl);
                ok = *static_cast<const Uint32*>(target->pixels) == 0xffc86432;
            }
            if (texture) SDL_DestroyTexture(texture);
        }
        if (sdl) SDL_DestroyRenderer(sdl);
        if (pixel) SDL_FreeSurface(pixel);
        if (target) SDL_FreeSurface(target);
        return ok;
    }();
    return replaces;
}

bool Inside(const SDL_Rect& in, const SDL_Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}
// Whole pixels around a float rectangle, a pixel wider on every side than any rounding reaches.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
    const int ix = static_cast<int>(std::floor(x0)) - 1, iy = static_cast<int>(std::floor(y0)) - 1;
    return {ix, iy, static_cast<int>(std::ceil(x1)) + 1 - ix, static_cast<int>(std::ceil(y1)) + 1 - iy};
}

// What of r lies outside c, as up to four rectangles.
void Subtract(const SDL_Rect& r, const SDL_Rect& c, std::vector<SDL_Rect>& out) {
    SDL_Rect in;
    if (!SDL_IntersectRect(&r, &c, &in)) {
        out.push_back(r);
        return;
    }
    if (in.y > r.y) out.push_back({r.x, r.y, r.w, in.y - r.y});
    if (in.y + in.h < r.y + r.h) out.push_back({r.x, in.y + in.h, r.w, r.y + r.h - in.y - in.h});
    if (in.x > r.x) out.push_back({r.x, in.y, in.x - r.x, in.h});
    if (in.x + in.w < r.x + r.w) out.push_back({in.x + in.w, in.y, r.x + r.w - in.x - in.w, in.h});
}

bool WholePixels(const SDL_FRect& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) && r.h == std::floor(r.h) &&
           std::fabs(r.x) < 1e6f && std::fabs(r.y) < 1e6f && r.w < 1e6f && r.h < 1e6f;
}

}  // namespace

struct Renderer::Call {
    enum Kind { Fill, Copy, CopyEx, Geometry };
    Call(Kind k, SDL_Rect inForce) : kind(k), clip(inForce) {}
    Kind kind;
    SDL_Rect clip{};    // the clip in force
    SDL_Rect bounds{};  // the pixels it can touch, inside the clip
    // Pixels it sets whatever was under them (opaque, one to one), inside the clip: what was drawn
    // there before it need not be drawn again.
    SDL_Rect cover{};
    SDL_Color color{255, 255, 255, 255};  // a fill's colour, a copy's modulation
    SDL_Texture* texture = nullptr;
    long picture = 0;   // the texture's id: a texture made anew is never taken for an older one
    SDL_Rect src{};
    SDL_FRect dst{};
    int flip = 0;
    bool blend = false;  // a fill blends (else it replaces)
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Whether drawing it clipped to part of it lands exactly the pixels it drew whole there:
    // fills and copies the software renderer makes one to one.
    bool Cuttable() const {
        return kind == Fill || (kind == Copy && src.w == static_cast<int>(dst.w) && src.h == static_cast<int>(dst.h));
    }
    bool operator==(const Call& o) const {
        if (kind != o.kind || picture != o.picture || flip != o.flip || blend != o.blend || !Same(clip, o.clip) ||
            !Same(color, o.color) || !Same(src, o.src) || !Same(dst, o.dst) || indices != o.indices ||
            vertices.size() != o.vertices.size()) {
            return false;
        }
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (!Same(vertices[i], o.vertices[i])) return false;
        }
        return true;
    }
};

struct Renderer::Calls {
    std::vector<Call> list;
    int w = 0, h = 0;  // the target's size
    SDL_Rect view{};   // the viewport
};

namespace {

// Where the software renderer puts a coordinate it truncates, moved by d whole pixels: the same
// pixel moved by d, unless truncation toward zero rounds the two the other way.
bool MovedBy(float before, float after, int d) {
    return after == before + static_cast<float>(d) && (before == std::floor(before) || (before >= 0 && after >= 0));
}

// Whether the call drawn now lands the pixels the call drawn before did, moved by (dx, dy), at
// every pixel of the view whose source pixel was in the view too.
bool Moved(const SDL_Rect& view, const SDL_Rect& inner, const Renderer::Call& a, const Renderer::Call& b, int dx,
           int dy) {
    if (a.kind != b.kind || a.picture != b.picture || a.flip != b.flip || a.blend != b.blend || !Same(a.color, b.color)) {
        return false;
    }
    const SDL_Rect moved{a.clip.x + dx, a.clip.y + dy, a.clip.w, a.clip.h};
    const bool clipMoved = (Same(a.clip, b.clip) && Inside(view, a.clip)) || Same(moved, b.clip);
    const auto whole = [](const SDL_FRect& r) { return r.x == std::floor(r.x) && r.y == std::floor(r.y); };
    if (a.kind == Renderer::Call::Copy && a.Cuttable() && b.Cuttable() && whole(a.dst) && whole(b.dst)) {
        // A copy one to one onto whole pixels: the picture's place moved, whatever part of it the
        // view's edge leaves (each copies every pixel of it the view shows).
        return clipMoved && b.dst.x - static_cast<float>(b.src.x) == a.dst.x - static_cast<float>(a.src.x + -dx) &&
               b.dst.y - static_cast<float>(b.src.y) == a.dst.y - static_cast<float>(a.src.y + -dy);
    }
    if (!Same(a.src, b.src) || a.dst.w != b.dst.w || a.dst.h != b.dst.h) return false;
    // A fill over the whole view is the same everywhere in it.
    if (a.kind == Renderer::Call::Fill && Same(a.dst, b.dst) && Same(a.clip, b.clip) && Inside(view, a.bounds)) {
        return true;
    }
    // Triangles are rasterised on their own grid; a stretch is sampled from where its clip cuts it.
    if (a.kind == Renderer::Call::Geometry) return false;
    if (!a.Cuttable() && !(Inside(a.bounds, inner) && Inside(b.bounds, inner))) return false;
    return clipMoved && MovedBy(a.dst.x, b.dst.x, dx) && MovedBy(a.dst.y, b.dst.y, dy);
}

}  // namespace

void Renderer::Record(Call call) {
    // What it can touch: its destination (or its triangles' box) within its clip.
    SDL_Rect reach;
    if (call.kind == Call::Geometry) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const SDL_Vertex& v : call.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        reach = Around(x0, y0, x1, y1);
    } else if (call.Cuttable() && WholePixels(call.dst)) {
        // A fill or one-to-one copy onto whole pixels sets exactly its destination: a pulse or a
        // flash there need not redraw the ring around it.
        reach = {static_cast<int>(call.dst.x), static_cast<int>(call.dst.y), static_cast<int>(call.dst.w),
                 static_cast<int>(call.dst.h)};
    } else {
        reach = Around(call.dst.x, call.dst.y, call.dst.x + call.dst.w, call.dst.y + call.dst.h);
    }
    if (!SDL_IntersectRect(&reach, &call.clip, &call.bounds)) return;  // nothing of it would show
    if (call.kind == Call::Fill && (!call.blend || OpaqueCopyReplaces()) && call.color.a == 255 && call.dst.x == std::floor(call.dst.x) &&
        call.dst.y == std::floor(call.dst.y) && call.dst.w == std::floor(call.dst.w) &&
        call.dst.h == std::floor(call.dst.h)) {
        call.cover = {static_cast<int>(call.dst.x), static_cast<int>(call.dst.y), static_cast<int>(call.dst.w),
                      static_cast<int>(call.dst.h)};
    }
    if (!SDL_IntersectRect(&call.cover, &call.clip, &call.cover)) call.cover = {};
    next_->list.push_back(std::move(call));
}

void Renderer::Execute(const Call& call, const SDL_Rect& area) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&call.clip, &area, &clip) || !SDL_HasIntersection(&call.bounds, &clip)) return;
    ++stats_.drawn;
    SDL_RenderSetClipRect(sdl_, &clip);
    switch (call.kind) {
        case Call::Fill:
            SDL_SetRenderDrawBlendMode(sdl_, call.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderFillRectF(sdl_, &call.dst);
            break;
        case Call::Copy:
        case Call::CopyEx:
            SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(call.texture, call.color.a);
            if (call.kind == Call::CopyEx) {
                SDL_RenderCopyExF(sdl_, call.texture, &call.src, &call.dst, 0, nullptr,
                                  static_cast<SDL_RendererFlip>(call.flip));
            } else {
                SDL_RenderCopyF(sdl_, call.texture, &call.src, &call.dst);  // the software renderer's fast path
            }
            break;
        case Call::Geometry:
            if (call.texture) {
                SDL_SetTextureColorMod(call.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(call.texture, 255);
            } else {
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);  // the vertices' colours blend
            }
            SDL_RenderGeometry(sdl_, call.texture, call.vertices.data(), static_cast<int>(call.vertices.size()),
                               call.indices.data(), static_cast<int>(call.indices.size()));
            break;
    }
}

bool Renderer::FindShift(const Calls& before, const Calls& after, int& dx, int& dy) const {
    // Each copy of a picture votes for how far it moved; a pan moves most of them alike.
    // The n-th copy of a picture now is taken for its n-th copy before (the ground's tiles share one).
    std::map<long, std::vector<const Call*>> copiesOf;
    for (const Call& c : before.list) {
        if (c.kind == Call::Copy) copiesOf[c.picture].push_back(&c);
    }
    std::map<long, size_t> seen;
    std::map<std::pair<int, int>, int> votes;
    int copies = 0;
    for (const Call& c : after.list) {
        if (c.kind != Call::Copy) continue;
        ++copies;
        const auto it = copiesOf.find(c.picture);
        const size_t n = seen[c.picture]++;
        if (it == copiesOf.end() || n >= it->second.size() || !Same(it->second[n]->src, c.src)) continue;
        const float mx = c.dst.x - it->second[n]->dst.x, my = c.dst.y - it->second[n]->dst.y;
        if (mx != std::floor(mx) || my != std::floor(my) || std::fabs(mx) > 1e5f || std::fabs(my) > 1e5f) continue;
        ++votes[{static_cast<int>(mx), static_cast<int>(my)}];
    }
    int best = 0;
    for (const auto& [move, n] : votes) {
        if (n > best && move != std::pair{0, 0}) best = n, dx = move.first, dy = move.second;
    }
    const auto still = votes.find({0, 0});
    return best * 4 >= copies && (still == votes.end() || still->second < best) && std::abs(dx) < after.view.w &&
           std::abs(dy) < after.view.h;
}

void Renderer::ShiftPixels(const SDL_Rect& view, int dx, int dy) {
    SDL_RenderFlush(sdl_);
    if (SDL_LockSurface(surface) != 0) return;
    const int w = view.w - std::abs(dx), x0 = view.x + std::max(dx, 0), from = view.x + std::max(-dx, 0);
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    const auto row = [&](int y) { return bytes + static_cast<ptrdiff_t>(y) * surface->pitch; };
    // Rows are moved in the order that reads each before it is written over.
    const int top = view.y + std::max(dy, 0), bottom = view.y + view.h + std::min(dy, 0);
    if (dy > 0) {
        for (int y = bottom - 1; y >= top; --y) std::memmove(row(y) + x0 * 4, row(y - dy) + from * 4, static_cast<size_t>(w) * 4);
    } else {
        for (int y = top; y < bottom; ++y) std::memmove(row(y) + x0 * 4, row(y - dy) + from * 4, static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(surface);
}

namespace {
constexpr long kLeastCover = 64 * 64;  // smaller covers hide too little to be worth the looking
long Pixels(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }
}  // namespace

void Renderer::StillCovers(const Calls& before, const Calls& after, std::vector<SDL_Rect>& kept,
                           std::vector<SDL_Rect>& inside) const {
    // A large opaque cover drawn the same in both frames sets its pixels whatever moved under it:
    // there only what differs among the calls drawn over it changes. It is kept where that is
    // less than half of it.
    constexpr size_t kLookAhead = 16;
    for (size_t j = 0; j < after.list.size(); ++j) {
        const Call& cover = after.list[j];
        if (Pixels(cover.cover) < kLeastCover || !Inside(cover.cover, after.view)) continue;
        size_t i = 0;
        while (i < before.list.size() && !(before.list[i] == cover)) ++i;
        if (i == before.list.size()) continue;
        const SDL_Rect& r = cover.cover;
        std::vector<const Call*> a, b;  // the calls from the cover on that reach into it
        for (size_t k = i; k < before.list.size(); ++k) {
            if (SDL_HasIntersection(&before.list[k].bounds, &r)) a.push_back(&before.list[k]);
        }
        for (size_t k = j; k < after.list.size(); ++k) {
            if (SDL_HasIntersection(&after.list[k].bounds, &r)) b.push_back(&after.list[k]);
        }
        std::vector<SDL_Rect> differ;
        SDL_Rect around{};  // around what differs
        long pixels = 0;
        const auto mark = [&](const Call& c) {
            SDL_Rect part;
            if (!SDL_IntersectRect(&c.bounds, &r, &part)) return;
            if (differ.empty()) around = part;
            SDL_UnionRect(&around, &part, &around);
            differ.push_back(part);
            pixels = Pixels(around);
        };
        size_t p = 0, q = 0;
        while (p < a.size() && q < b.size() && pixels * 2 < Pixels(r)) {
            if (*a[p] == *b[q]) {
                ++p, ++q;
                continue;
            }
            size_t skipA = 0, skipB = 0;
            for (size_t k = 1; k <= kLookAhead && !skipA && !skipB; ++k) {
                if (q + k < b.size() && *a[p] == *b[q + k]) skipB = k;
                else if (p + k < a.size() && *a[p + k] == *b[q]) skipA = k;
            }
            if (!skipA && !skipB) skipA = skipB = 1;
            for (size_t k = 0; k < skipA; ++k) mark(*a[p++]);
            for (size_t k = 0; k < skipB; ++k) mark(*b[q++]);
        }
        for (; p < a.size() && pixels * 2 < Pixels(r); ++p) mark(*a[p]);
        for (; q < b.size() && pixels * 2 < Pixels(r); ++q) mark(*b[q]);
        if (pixels * 2 >= Pixels(r)) continue;
        kept.push_back(r);
        inside.insert(inside.end(), differ.begin(), differ.end());
    }
}

bool Renderer::KeepPixels(const std::vector<SDL_Rect>& kept, int dx, int dy) {
    // The kept rectangles' pixels are read before the move and written back after it.
    SDL_RenderFlush(sdl_);
    size_t total = 0;
    for (const SDL_Rect& r : kept) total += static_cast<size_t>(Pixels(r));
    if (keptPixels_.size() < total) keptPixels_.resize(total);
    const auto at = [&](const SDL_Rect& r, int y) {
        return static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + r.x * 4;
    };
    const auto copy = [&](bool back) {
        std::uint32_t* saved = keptPixels_.data();
        for (const SDL_Rect& r : kept) {
            const size_t row = static_cast<size_t>(r.w) * 4;
            for (int y = r.y; y < r.y + r.h; ++y, saved += r.w) {
                if (back) std::memcpy(at(r, y), saved, row);
                else std::memcpy(saved, at(r, y), row);
            }
        }
    };
    const bool keep = total > 0 && SDL_LockSurface(surface) == 0;
    if (keep) {
        copy(false);
        SDL_UnlockSurface(surface);
    }
    ShiftPixels(last_->view, dx, dy);
    if (!keep || SDL_LockSurface(surface) != 0) return false;
    copy(true);
    SDL_UnlockSurface(surface);
    return true;
}

void Renderer::Carry(Calls& frame) {
    const SDL_Rect whole{0, 0, frame.w, frame.h};
    std::vector<SDL_Rect> areas;
    const bool partly = partial && valid_ && !redrawWhole && last_ && last_->w == frame.w && last_->h == frame.h;
    if (!partly) {
        if (redrawWhole || !valid_ || !last_ || last_->w != frame.w || last_->h != frame.h ||
            !(last_->list == frame.list)) {
            areas.push_back(whole);
        }
    } else {
        // A pan: the pixels still right are moved, and the last frame's calls are taken as moved
        // with them; then only what came into view, and what differs from them, is drawn.
        int dx = 0, dy = 0;
        const SDL_Rect& view = frame.view;
        const bool unchanged = last_->list == frame.list;
        const bool shift = !unchanged && surface && surface->w == frame.w && surface->h == frame.h &&
                           surface->format->BytesPerPixel == 4 &&
                           Same(last_->view, view) && Inside(view, whole) && FindShift(*last_, frame, dx, dy);
        // What changed, each with the call it came from (the last frame's or this one's, and its
        // place in its list), so that what a later opaque cover hides can be left out.
        struct Change {
            SDL_Rect r;
            bool before = false;
            size_t at = SIZE_MAX;  // none: the strip a pan uncovered
        };
        std::vector<Change> changes;
        // On a pan, the opaque covers that stayed where they were, with everything drawn over them:
        // their pixels are kept through the move instead of being drawn again.
        std::vector<SDL_Rect> kept, keptChanged;
        if (shift) {
            StillCovers(*last_, frame, kept, keptChanged);
            if (!KeepPixels(kept, dx, dy)) kept.clear(), keptChanged.clear();
            stats_.shiftX = dx, stats_.shiftY = dy;
            if (dx > 0) changes.push_back({{view.x, view.y, dx, view.h}});
            if (dx < 0) changes.push_back({{view.x + view.w + dx, view.y, -dx, view.h}});
            if (dy > 0) changes.push_back({{view.x, view.y, view.w, dy}});
            if (dy < 0) changes.push_back({{view.x, view.y + view.h + dy, view.w, -dy}});
        }
        const SDL_Rect inner{view.x + 1, view.y + 1, view.w - 2, view.h - 2};
        const auto same = [&](const Call& x, const Call& y) { return shift ? Moved(view, inner, x, y, dx, dy) : x == y; };
        const auto gone = [&](const Call& x) {
            SDL_Rect r = x.bounds;
            if (shift) r.x += dx, r.y += dy;
            return r;
        };
        // Large opaque covers drawn alike in both frames, by their places in the two lists.
        struct Matched {
            size_t ia, jb;
        };
        std::vector<Matched> matchedCovers;
        // The calls that differ, old and new, mark what changed. The lists are walked side by
        // side, matching equal calls in order; a call that came or went is found by looking a few
        // calls ahead in the other list. What stays matched keeps its order, so a pixel no
        // unmatched call touches is drawn by the same calls as before.
        const std::vector<Call>& a = last_->list;
        const std::vector<Call>& b = frame.list;
        constexpr size_t kLookAhead = 16;
        size_t ia = unchanged ? a.size() : 0, jb = unchanged ? b.size() : 0;
        while (ia < a.size() && jb < b.size()) {
            if (same(a[ia], b[jb])) {
                if (!shift && Pixels(b[jb].cover) >= kLeastCover) matchedCovers.push_back({ia, jb});
                ++ia, ++jb;
                continue;
            }
            size_t skipA = 0, skipB = 0;  // calls gone from a, calls come in b
            for (size_t k = 1; k <= kLookAhead && !skipA && !skipB; ++k) {
                if (jb + k < b.size() && same(a[ia], b[jb + k])) skipB = k;
                else if (ia + k < a.size() && same(a[ia + k], b[jb])) skipA = k;
            }
            if (!skipA && !skipB) skipA = skipB = 1;  // this one changed
            for (size_t k = 0; k < skipA; ++k, ++ia) changes.push_back({gone(a[ia]), true, ia});
            for (size_t k = 0; k < skipB; ++k, ++jb) changes.push_back({b[jb].bounds, false, jb});
        }
        for (; ia < a.size(); ++ia) changes.push_back({gone(a[ia]), true, ia});
        for (; jb < b.size(); ++jb) changes.push_back({b[jb].bounds, false, jb});
        // A pixel under a cover both frames draw alike is set by that cover and what follows it,
        // so a change drawn before the cover does not show there. In the pixels a pan kept, only
        // what changed over their cover is drawn.
        std::vector<SDL_Rect> changed = keptChanged, rest;
        for (const Change& c : changes) {
            std::vector<SDL_Rect> left{c.r};
            const auto hide = [&](const SDL_Rect& cover) {
                rest.clear();
                for (const SDL_Rect& r : left) Subtract(r, cover, rest);
                left.swap(rest);
            };
            for (const SDL_Rect& k : kept) hide(k);
            for (size_t m = matchedCovers.size(); m-- > 0 && !left.empty() && c.at != SIZE_MAX;) {
                const Matched& cover = matchedCovers[m];
                if ((c.before ? cover.ia : cover.jb) <= c.at) break;  // this cover and the rest come before it
                hide(b[cover.jb].cover);
            }
            changed.insert(changed.end(), left.begin(), left.end());
        }
        constexpr size_t kMaxAreas = 1024;  // past that, one rectangle around them all
        if (changed.size() > kMaxAreas) {
            SDL_Rect all = changed.front();
            for (const SDL_Rect& r : changed) SDL_UnionRect(&all, &r, &all);
            changed = {all};
        }
        for (SDL_Rect r : changed) {
            if (SDL_IntersectRect(&r, &whole, &r)) areas.push_back(r);
        }
        // Each area is drawn from its background up, so areas may overlap; two are drawn as one
        // where that is no more pixels. A call that cannot be cut is drawn whole inside an area.
        const auto size = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t i = 0; i < areas.size(); ++i) {
                for (size_t j = i + 1; j < areas.size();) {
                    SDL_Rect both;
                    SDL_UnionRect(&areas[i], &areas[j], &both);
                    if (size(both) <= size(areas[i]) + size(areas[j])) {
                        areas[i] = both;
                        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                        grown = true;
                    } else {
                        ++j;
                    }
                }
            }
            for (const Call& call : frame.list) {
                if (call.Cuttable()) continue;
                for (SDL_Rect& area : areas) {
                    if (SDL_HasIntersection(&call.bounds, &area) && !Inside(call.bounds, area)) {
                        SDL_UnionRect(&area, &call.bounds, &area);
                        grown = true;
                    }
                }
            }
        }
    }
    // Large opaque covers, by the call that draws them: a call whose part in an area a later cover
    // holds is not drawn there, as nothing of it would show.
    std::vector<size_t> covers;
    if (!areas.empty()) {
        for (size_t i = 0; i < frame.list.size(); ++i) {
            const SDL_Rect& c = frame.list[i].cover;
            if (static_cast<long>(c.w) * c.h >= kLeastCover) covers.push_back(i);
        }
    }
    changed_ = areas;
    if (stats_.shiftX || stats_.shiftY) changed_.insert(changed_.begin(), frame.view);
    // An area at least half under a large cover is drawn as the part under it and the strips
    // around it, so that the part under it draws only the cover and what lies on it. Not where a
    // call that cannot be cut reaches into the area: it has to be drawn whole inside one.
    std::vector<SDL_Rect> pieces;
    const auto pixels = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    for (const SDL_Rect& a : areas) {
        SDL_Rect in{};
        bool split = false;
        for (size_t k = covers.size(); k-- > 0 && !split;) {
            split = SDL_IntersectRect(&a, &frame.list[covers[k]].cover, &in) && pixels(in) * 2 >= pixels(a) && !Same(in, a);
        }
        for (size_t i = 0; i < frame.list.size() && split; ++i) {
            split = frame.list[i].Cuttable() || !SDL_HasIntersection(&frame.list[i].bounds, &a);
        }
        if (!split) {
            pieces.push_back(a);
            continue;
        }
        pieces.push_back(in);
        if (in.y > a.y) pieces.push_back({a.x, a.y, a.w, in.y - a.y});
        if (in.y + in.h < a.y + a.h) pieces.push_back({a.x, in.y + in.h, a.w, a.y + a.h - in.y - in.h});
        if (in.x > a.x) pieces.push_back({a.x, in.y, in.x - a.x, in.h});
        if (in.x + in.w < a.x + a.w) pieces.push_back({in.x + in.w, in.y, a.x + a.w - in.x - in.w, in.h});
    }
    for (const SDL_Rect& area : pieces) {
        stats_.redrawnPixels += static_cast<long>(area.w) * area.h;
        size_t next = 0;  // the first cover after the call
        for (size_t i = 0; i < frame.list.size(); ++i) {
            const Call& call = frame.list[i];
            while (next < covers.size() && covers[next] <= i) ++next;
            SDL_Rect part;
            if (!SDL_IntersectRect(&call.bounds, &area, &part)) continue;
            bool hidden = false;
            for (size_t k = next; k < covers.size() && !hidden; ++k) hidden = Inside(part, frame.list[covers[k]].cover);
            if (!hidden) Execute(call, area);
        }
    }
    if (!areas.empty()) SDL_RenderSetClipRect(sdl_, nullptr);
    valid_ = true;
}

// ---- The frame

Renderer::Renderer(SDL_Renderer* renderer) : sdl_(renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    partial = software_;
}

SDL_Rect Renderer::ClipPixels() const {
    return {static_cast<int>(std::lround(clip_.x)), static_cast<int>(std::lround(clip_.y)),
            static_cast<int>(std::lround(clip_.w)), static_cast<int>(std::lround(clip_.h))};
}

Renderer::~Renderer() {
    for (auto& [path, steps] : sprites_) {
        for (auto& [step, pic] : steps) pic.Free();
    }
    for (auto* cache : {&texts_, &exact_}) {
        for (auto& [key, pic] : *cache) pic.Free();
    }
}

bool Renderer::Draw(Scene& scene) {
    ++frame_;
    stats_ = {};
    scene.UpdateView();
    if (!next_) next_ = std::make_unique<Calls>();
    next_->list.clear();
    SDL_GetRendererOutputSize(sdl_, &next_->w, &next_->h);
    const Rect vp = ViewportPixels(scene.camera().viewport, Screen::width(), Screen::height());
    const SDL_Rect clip{static_cast<int>(std::lround(vp.x)), static_cast<int>(std::lround(vp.y)),
                        static_cast<int>(std::lround(vp.w)), static_cast<int>(std::lround(vp.h))};
    const SDL_Rect whole{0, 0, next_->w, next_->h};
    next_->view = clip;
    if (clip.x > 0 || clip.y > 0 || clip.w < Screen::width() || clip.h < Screen::height() || clip.w < whole.w ||
        clip.h < whole.h) {
        // The bars: the whole target, as a clear would. With the background, every pixel is
        // covered before anything is blended onto it, so any part can be drawn again on its own.
        Call bars{Call::Fill, whole};
        bars.color = {0, 0, 0, 255};
        bars.dst = {0, 0, static_cast<float>(whole.w), static_cast<float>(whole.h)};
        Record(bars);
    }
    Call background{Call::Fill, whole};
    background.color = Sdl(scene.camera().background);
    background.color.a = 255;
    background.dst = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                      static_cast<float>(clip.h)};
    Record(background);
    clip_ = vp;
    DrawTree(scene.world());
    DrawTree(scene.canvas());
    Carry(*next_);
    std::swap(last_, next_);
    Evict();
    return stats_.drawn > 0;
}

void Renderer::DrawTree(Node& node) {
    if (!node.view.shown || node.view.alpha <= 0) return;
    if (node.image) DrawImage(node);
    if (node.text) DrawText(node);
    if (node.particles) DrawParticles(node);
    if (node.chart) DrawChart(node);
    if (!node.clipChildren) {
        for (const auto& c : node.children()) DrawTree(*c);
        return;
    }
    // The node's bounds on screen, cut down to the clip in force; the clip before comes back after.
    const Rect local = node.LocalRect();
    const Affine2& m = node.view.toScreen;
    const Vec2 a = m.Apply({local.x, local.y}), b = m.Apply({local.x + local.w, local.y + local.h});
    const float x0 = std::max(std::min(a.x, b.x), clip_.x), x1 = std::min(std::max(a.x, b.x), clip_.x + clip_.w);
    const float y0 = std::max(std::min(a.y, b.y), clip_.y), y1 = std::min(std::max(a.y, b.y), clip_.y + clip_.h);
    if (x1 <= x0 || y1 <= y0) return;
    const Rect before = clip_;
    clip_ = {x0, y0, x1 - x0, y1 - y0};
    for (const auto& c : node.children()) DrawTree(*c);
    clip_ = before;
}

bool Renderer::Visible(const Rect& source, const SDL_FRect& full, bool flipX, bool flipY, SDL_Rect& src,
                       SDL_FRect& dst) const {
    // The visible part of the destination, as fractions of it.
    const float fx0 = std::max(0.f, (clip_.x - full.x) / full.w), fx1 = std::min(1.f, (clip_.x + clip_.w - full.x) / full.w);
    const float fy0 = std::max(0.f, (clip_.y - full.y) / full.h), fy1 = std::min(1.f, (clip_.y + clip_.h - full.y) / full.h);
    if (fx0 >= fx1 || fy0 >= fy1) return false;
    // The source pixels behind it (mirrored when flipped), widened to whole pixels...
    const float su0 = flipX ? 1 - fx1 : fx0, su1 = flipX ? 1 - fx0 : fx1;
    const float sv0 = flipY ? 1 - fy1 : fy0, sv1 = flipY ? 1 - fy0 : fy1;
    const int x0 = static_cast<int>(std::floor(source.x + su0 * source.w + 1e-3f));
    const int x1 = static_cast<int>(std::ceil(source.x + su1 * source.w - 1e-3f));
    const int y0 = static_cast<int>(std::floor(source.y + sv0 * source.h + 1e-3f));
    const int y1 = static_cast<int>(std::ceil(source.y + sv1 * source.h - 1e-3f));
    src = {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    // ...and the destination of exactly those pixels, so clipping never shifts the picture.
    const float kx = full.w / source.w, ky = full.h / source.h;
    const float a0 = (static_cast<float>(src.x) - source.x) * kx, a1 = (static_cast<float>(src.x + src.w) - source.x) * kx;
    const float b0 = (static_cast<float>(src.y) - source.y) * ky, b1 = (static_cast<float>(src.y + src.h) - source.y) * ky;
    dst.x = flipX ? full.x + full.w - a1 : full.x + a0;
    dst.y = flipY ? full.y + full.h - b1 : full.y + b0;
    dst.w = a1 - a0;
    dst.h = b1 - b0;
    return true;
}

bool Renderer::Outside(const Rect& local, const Affine2& m) const {
    const Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                             m.Apply({local.x, local.y + local.h}), m.Apply({local.x + local.w, local.y + local.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return x1 < clip_.x || y1 < clip_.y || x0 > clip_.x + clip_.w || y0 > clip_.y + clip_.h;
}

// ---- Quads and fans

namespace {

// Cuts a copy of whole-picture pixels (src to dst) down to the pixels a trimmed texture holds, in
// the texture's own pixels. A one-to-one copy onto whole pixels stays on the very same pixels.
bool TrimCopy(int tx, int ty, int tw, int th, bool flipX, bool flipY, SDL_Rect& src, SDL_FRect& dst) {
    const int x0 = std::max(src.x, tx), x1 = std::min(src.x + src.w, tx + tw);
    const int y0 = std::max(src.y, ty), y1 = std::min(src.y + src.h, ty + th);
    if (x0 >= x1 || y0 >= y1) return false;
    const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);
    const float a0 = static_cast<float>(x0 - src.x) * kx, a1 = static_cast<float>(x1 - src.x) * kx;
    const float b0 = static_cast<float>(y0 - src.y) * ky, b1 = static_cast<float>(y1 - src.y) * ky;
    dst.x = flipX ? dst.x + dst.w - a1 : dst.x + a0;
    dst.y = flipY ? dst.y + dst.h - b1 : dst.y + b0;
    dst.w = a1 - a0;
    dst.h = b1 - b0;
    src = {x0 - tx, y0 - ty, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void Renderer::Quad(const Picture* picture, const Rect& localRect, const Rect& sourceRect, const Affine2& m,
                    Color color) {
    Rect local = localRect, source = sourceRect;
    if (local.w <= 0 || local.h <= 0 || source.w <= 0 || source.h <= 0) return;
    const SDL_Color c = Sdl(color);
    if (Outside(local, m)) return;
    SDL_Texture* texture = picture ? picture->texture : nullptr;
    const bool trimmed = picture && picture->Trimmed();
    if (m.AxisAligned()) {
        const Vec2 p0 = m.Apply({local.x, local.y + local.h});
        const Vec2 p1 = m.Apply({local.x + local.w, local.y});
        const SDL_FRect full{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (!texture) {
            ++stats_.draws;
            Call fill{Call::Fill, ClipPixels()};
            fill.color = c;
            fill.dst = full;
            fill.blend = true;
            Record(std::move(fill));
            return;
        }
        const bool flipX = p1.x < p0.x, flipY = p1.y < p0.y;
        const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        // Only the part inside the viewport is copied: the software renderer stretches through a
        // picture of the destination's size, which for a close zoom would be huge.
        SDL_Rect src;
        SDL_FRect dst;
        if (!Visible(source, full, flipX, flipY, src, dst)) return;
        if (picture && !flip && source.x == 0 && source.y == 0 && source.w == static_cast<float>(picture->w) &&
            source.h == static_cast<float>(picture->h) && std::fabs(full.w - source.w) <= 0.501f &&
            std::fabs(full.h - source.h) <= 0.501f) {
            // A picture made at the size it is drawn goes one to one onto whole pixels; the
            // software renderer would truncate the size and stretch it by a pixel instead.
            const float x0 = std::round(full.x), y0 = std::round(full.y);
            dst = {x0 + static_cast<float>(src.x), y0 + static_cast<float>(src.y), static_cast<float>(src.w),
                   static_cast<float>(src.h)};
        }
        if (trimmed) {
            // The software renderer truncates the destination to whole pixels and stretches when
            // the sizes then differ; a stretch of the cut part would sample the picture a little
            // differently, so only copies it makes one to one are cut.
            const bool oneToOne = !flip && static_cast<int>(dst.w) == src.w && static_cast<int>(dst.h) == src.h &&
                                  dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
            if (software_ && !oneToOne) {
                texture = WholeTexture(*picture);
                if (!texture) return;
            } else if (!TrimCopy(picture->tx, picture->ty, picture->tw, picture->th, flipX, flipY, src, dst)) {
                return;  // only transparent margin would show
            }
        }
        ++stats_.draws;
        stats_.copiedPixels += static_cast<long>(src.w) * src.h;
        Call copy{flip ? Call::CopyEx : Call::Copy, ClipPixels()};
        copy.color = c;
        copy.texture = texture;
        copy.picture = texture == picture->texture ? picture->id : picture->wholeId;
        copy.src = src;
        copy.dst = dst;
        copy.flip = flip;
        if (copy.kind == Call::Copy && c.a == 255 && picture->ow > 0 && OpaqueCopyReplaces() && copy.Cuttable() && dst.x == std::floor(dst.x) &&
            dst.y == std::floor(dst.y)) {
            // The opaque part of the picture, where this copy lands it.
            const bool own = texture == picture->texture;
            const SDL_Rect from{src.x + (own ? picture->tx : 0), src.y + (own ? picture->ty : 0), src.w, src.h};
            const SDL_Rect opaque{picture->ox, picture->oy, picture->ow, picture->oh};
            SDL_Rect shown;
            if (SDL_IntersectRect(&from, &opaque, &shown)) {
                copy.cover = {static_cast<int>(dst.x) + shown.x - from.x, static_cast<int>(dst.y) + shown.y - from.y,
                              shown.w, shown.h};
            }
        }
        Record(std::move(copy));
        return;
    }
    // The triangle rasteriser works on whole pixels, so a cut quad would not land exactly where
    // the whole one did: turned pictures are drawn whole.
    if (trimmed) texture = WholeTexture(*picture);
    if (picture && !texture) return;
    Vec2 textureSize{1, 1};
    if (picture) textureSize = {static_cast<float>(picture->w), static_cast<float>(picture->h)};
    ++stats_.draws;
    const Vec2 corners[4] = {{local.x, local.y + local.h},
                             {local.x + local.w, local.y + local.h},
                             {local.x + local.w, local.y},
                             {local.x, local.y}};
    const float u0 = source.x / textureSize.x, u1 = (source.x + source.w) / textureSize.x;
    const float v0 = source.y / textureSize.y, v1 = (source.y + source.h) / textureSize.y;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.Apply(corners[i]);
        v[i] = {{p.x, p.y}, c, uv[i]};
    }
    Call quad{Call::Geometry, ClipPixels()};
    quad.texture = texture;
    if (picture) quad.picture = texture == picture->texture ? picture->id : picture->wholeId;
    quad.vertices.assign(v, v + 4);
    quad.indices = {0, 1, 2, 0, 2, 3};
    Record(std::move(quad));
}

void Renderer::Fan(const Picture* picture, const std::vector<Vec2>& fan, const Rect& r, const Affine2& m,
                   Color color) {
    const SDL_Color c = Sdl(color);
    std::vector<SDL_Vertex> v;
    for (const Vec2& f : fan) {
        const Vec2 p = m.Apply({r.x + f.x * r.w, r.y + f.y * r.h});
        v.push_back({{p.x, p.y}, c, {f.x, 1 - f.y}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_Texture* texture = picture ? (picture->Trimmed() ? WholeTexture(*picture) : picture->texture) : nullptr;
    if (picture && !texture) return;
    Call call{Call::Geometry, ClipPixels()};
    call.texture = texture;
    if (picture) call.picture = texture == picture->texture ? picture->id : picture->wholeId;
    call.vertices = std::move(v);
    call.indices = std::move(indices);
    Record(std::move(call));
    ++stats_.draws;
}

SDL_Texture* Renderer::WholeTexture(const Picture& picture) {
    if (picture.whole) return picture.whole;
    // The trimmed texture copied back into a clear picture of the full size, once.
    SDL_Texture* whole = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, picture.w, picture.h);
    if (!whole) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(sdl_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(sdl_);
    SDL_SetRenderTarget(sdl_, whole);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    const SDL_Rect dst{picture.tx, picture.ty, picture.tw, picture.th};
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture.texture, 255);
    SDL_RenderCopy(sdl_, picture.texture, nullptr, &dst);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(sdl_, before);
    SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
    picture.whole = whole;
    picture.wholeId = NextPictureId();
    return whole;
}

// ---- Pictures

namespace {

// The sprite rasterised at `scale` times its natural size (an SVG), or as it is (a PNG), as a
// 32-bit ARGB surface; nothing when it cannot be decoded. A large SVG comes from its kept file when
// that matches, else is kept for the next run, once for each path in `kept` (a zoom through many
// sizes writes no file at each).
SDL_Surface* Rasterise(Sprite& sprite, float scale, std::set<std::string>& kept) {
    const std::string& bytes = sprite.Bytes();
    if (bytes.empty()) return nullptr;
    int width = 0;
    bool large = false;  // worth a kept file: an estimate, the file's own test is exact
    if (sprite.svg) {
        const Vec2 natural = sprite.NaturalSize();
        if (!(natural.x > 0)) return nullptr;
        width = std::max(1, static_cast<int>(std::lround(natural.x * scale)));
        large = static_cast<float>(width) * natural.y * scale >= 0.9f * static_cast<float>(raster_file::kLeastPixels);
        if (large) {
            if (SDL_Surface* read = raster_file::Read(sprite.path, bytes, width)) return read;
        }
    }
    const ImageLibrary* img = Images();
    if (!img) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = sprite.svg ? img->LoadSizedSVG_RW(rw, width, 0) : img->Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (large && !kept.count(sprite.path) && raster_file::Write(sprite.path, bytes, width, surface))
        kept.insert(sprite.path);
    return surface;
}

void Stretch(SDL_Surface* from, const SDL_Rect& src, SDL_Surface* to, const SDL_Rect& dst) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    SDL_Rect s = src, d = dst;
    if (s.w == d.w && s.h == d.h) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(from, &s, to, &d);
    } else {
        SDL_SoftStretchLinear(from, &s, to, &d);
    }
}

}  // namespace

void Renderer::Picture::Free() {
    if (texture) SDL_DestroyTexture(texture);
    if (whole) SDL_DestroyTexture(whole);
    texture = whole = nullptr;
}

namespace {

// A large rectangle of opaque pixels: the longest opaque run of the middle row, grown up and down
// while the rows stay opaque across it. Panels and tiles are opaque around their middle.
void FindOpaque(SDL_Surface* source, int& ox, int& oy, int& ow, int& oh) {
    ox = oy = ow = oh = 0;
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888 || source->w < 8 || source->h < 8 ||
        SDL_LockSurface(source) != 0) {
        return;
    }
    const auto* bytes = static_cast<const Uint8*>(source->pixels);
    const auto row = [&](int y) { return reinterpret_cast<const Uint32*>(bytes + static_cast<ptrdiff_t>(y) * source->pitch); };
    const int mid = source->h / 2;
    int best = 0, bestX = 0;
    for (int x = 0, run = 0; x <= source->w; ++x) {
        if (x < source->w && (row(mid)[x] >> 24) == 0xff) {
            ++run;
        } else {
            if (run > best) best = run, bestX = x - run;
            run = 0;
        }
    }
    if (best >= 4) {
        const auto opaque = [&](int y) {
            const Uint32* r = row(y);
            for (int x = bestX; x < bestX + best; ++x) {
                if ((r[x] >> 24) != 0xff) return false;
            }
            return true;
        };
        int top = mid, bottom = mid + 1;
        while (top > 0 && opaque(top - 1)) --top;
        while (bottom < source->h && opaque(bottom)) ++bottom;
        ox = bestX, oy = top, ow = best, oh = bottom - top;
    }
    SDL_UnlockSurface(source);
}

}  // namespace

bool Renderer::Picture::Make(SDL_Renderer* sdl, SDL_Surface* source, bool trimMargins) {
    w = -1;  // failed, unless the texture comes
    if (!source) return false;
    const int fw = source->w, fh = source->h;
    int x0 = 0, y0 = 0, x1 = fw, y1 = fh;
    // A trimmed picture may have to be put back together on a target texture.
    if (trimMargins && SDL_RenderTargetSupported(sdl) && source->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        SDL_LockSurface(source) == 0) {
        x0 = fw, y0 = fh, x1 = 0, y1 = 0;
        const auto* bytes = static_cast<const Uint8*>(source->pixels);
        for (int y = 0; y < fh; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(bytes + static_cast<ptrdiff_t>(y) * source->pitch);
            int first = 0;
            while (first < fw && (row[first] >> 24) == 0) ++first;
            if (first == fw) continue;
            int last = fw - 1;
            while ((row[last] >> 24) == 0) --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last + 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
        SDL_UnlockSurface(source);
        if (x0 >= x1) {
            x0 = 0, y0 = 0, x1 = 1, y1 = 1;  // nothing shows: one transparent pixel
        } else {
            x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
            x1 = std::min(fw, x1 + 1), y1 = std::min(fh, y1 + 1);
        }
    }
    FindOpaque(source, ox, oy, ow, oh);
    SDL_Surface* part = source;
    if (x0 > 0 || y0 > 0 || x1 < fw || y1 < fh) {
        auto* first = static_cast<Uint8*>(source->pixels) + static_cast<ptrdiff_t>(y0) * source->pitch + x0 * 4;
        part = SDL_CreateRGBSurfaceWithFormatFrom(first, x1 - x0, y1 - y0, 32, source->pitch, SDL_PIXELFORMAT_ARGB8888);
    }
    texture = part ? SDL_CreateTextureFromSurface(sdl, part) : nullptr;
    if (part && part != source) SDL_FreeSurface(part);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        id = NextPictureId();
        w = fw;
        h = fh;
        tx = x0, ty = y0, tw = x1 - x0, th = y1 - y0;
    }
    SDL_FreeSurface(source);
    return texture != nullptr;
}

bool Renderer::Stable(const std::string& key) {
    long& last = seen_[key];
    const bool stable = last >= frame_ - 1 && last > 0;
    last = frame_;
    return stable;
}

const Renderer::Picture* Renderer::SpritePicture(Sprite& sprite, float pixelsPerSpritePixel) {
    int step = 0;
    if (sprite.svg) {
        // Past kMaxPicture pixels the picture is stretched instead: a huge background would
        // otherwise cost more to rasterise than it gains.
        const Vec2 natural = sprite.NaturalSize();
        const float largest = std::max(natural.x, natural.y);
        float k = std::max(pixelsPerSpritePixel, 1e-3f);
        if (largest > 0) k = std::min(k, kMaxPicture / largest);
        step = std::clamp(static_cast<int>(std::ceil(4 * std::log2(k) - 1e-4)), -28, 16);
    }
    Picture& pic = sprites_[sprite.path][step];
    pic.lastUsed = frame_;
    if (pic.texture) return &pic;
    if (pic.w < 0) return nullptr;  // failed before; do not try every frame
    if (!pic.Make(sdl_, Rasterise(sprite, std::exp2(static_cast<float>(step) / 4.f), kept_), trim)) return nullptr;
    ++stats_.rasterised;
    return &pic;
}

const Renderer::Picture* Renderer::ExactPicture(Sprite& sprite, const Image& image, int w, int h, float unitScale) {
    const std::string key = fmt::format("{}|{}x{}|{},{},{},{}@{:.3f}", sprite.path, w, h, image.slice[0], image.slice[1],
                                        image.slice[2], image.slice[3], image.Sliced() ? unitScale : 0.f);
    if (!Stable(key)) return nullptr;  // a size that changes every frame (a zoom) uses the steps
    Picture& pic = exact_[key];
    pic.lastUsed = frame_;
    if (pic.texture) return &pic;
    if (pic.w < 0) return nullptr;
    if (!image.Sliced()) {
        // A step picture of this very size (a picture shown at its own size) is the same raster.
        for (auto& [step, made] : sprites_[sprite.path]) {
            if (made.texture && made.w == w && made.h == h) {
                made.lastUsed = frame_;
                return &made;
            }
        }
    }
    const Vec2 natural = sprite.NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return nullptr;
    SDL_Surface* out = nullptr;
    if (!image.Sliced()) {
        SDL_Surface* raster = Rasterise(sprite, std::max(w / natural.x, h / natural.y), kept_);
        if (raster && (raster->w != w || raster->h != h)) {
            out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (out) Stretch(raster, {0, 0, raster->w, raster->h}, out, {0, 0, w, h});
            SDL_FreeSurface(raster);
        } else {
            out = raster;
        }
    } else {
        // The nine pieces put together once at this size; the borders are drawn at unitScale
        // pixels per sprite pixel, the middle stretched.
        SDL_Surface* raster = Rasterise(sprite, unitScale, kept_);
        if (raster) out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out) {
            SDL_FillRect(out, nullptr, 0);
            const float kx = static_cast<float>(raster->w) / natural.x, ky = static_cast<float>(raster->h) / natural.y;
            const int L = static_cast<int>(std::lround(image.slice[0] * kx)), T = static_cast<int>(std::lround(image.slice[1] * ky));
            const int R = static_cast<int>(std::lround(image.slice[2] * kx)), B = static_cast<int>(std::lround(image.slice[3] * ky));
            const int dl = std::min(L, w / 2), dr = std::min(R, w - dl), dt = std::min(T, h / 2), db = std::min(B, h - dt);
            const int sx[4] = {0, L, raster->w - R, raster->w}, sy[4] = {0, T, raster->h - B, raster->h};
            const int dx[4] = {0, dl, w - dr, w}, dy[4] = {0, dt, h - db, h};
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    Stretch(raster, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]}, out,
                            {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]});
                }
            }
        }
        if (raster) SDL_FreeSurface(raster);
    }
    if (!pic.Make(sdl_, out, trim)) return nullptr;
    ++stats_.rasterised;
    return &pic;
}

// ---- Images

void Renderer::DrawImage(Node& node) {
    const Image& im = *node.image;
    Color color = im.color;
    if (node.button) {
        if (!node.button->interactable) {
            color = color * node.button->disabledTint;
        } else if (node.button->pressed) {
            color = color * node.button->pressedTint;
        }
    }
    color.a *= node.view.alpha;
    const Rect r = node.LocalRect();
    if (color.a <= 0 || r.w == 0 || r.h == 0) return;
    const Affine2& m = node.view.toScreen;
    // Every piece of an image lies inside its rectangle: one wholly off screen costs nothing,
    // not even a picture.
    if (Outside(r, m)) return;
    const float sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);  // pixels per unit along x and y

    const Picture* picture = nullptr;
    Vec2 size{1, 1};
    Vec2 natural{1, 1};
    bool exact = false;
    if (im.sprite) {
        natural = im.sprite->NaturalSize();
        if (natural.x <= 0 || natural.y <= 0) return;
        const Picture* pic = nullptr;
        const int pw = static_cast<int>(std::lround(std::fabs(r.w) * sx)), ph = static_cast<int>(std::lround(std::fabs(r.h) * sy));
        if (im.sprite->svg && m.AxisAligned() && pw > 0 && ph > 0 && pw <= 4096 && ph <= 4096) {
            pic = ExactPicture(*im.sprite, im, pw, ph, sx);
            exact = pic != nullptr;
        }
        if (!pic) {
            const float k = im.Sliced() ? std::max(sx, sy) : std::max(r.w * sx / natural.x, r.h * sy / natural.y);
            pic = SpritePicture(*im.sprite, std::fabs(k));
        }
        if (!pic) return;
        picture = pic;
        size = {static_cast<float>(pic->w), static_cast<float>(pic->h)};
    } else if (!im.flat) {
        return;  // a sprite that is missing draws nothing
    }

    if (im.sprite && im.Sliced() && !exact) {
        const float l = im.slice[0], t = im.slice[1], rt = im.slice[2], b = im.slice[3];
        float L = l, R = rt, T = t, B = b;
        if (L + R > std::fabs(r.w)) {
            const float f = std::fabs(r.w) / (L + R);
            L *= f;
            R *= f;
        }
        if (T + B > std::fabs(r.h)) {
            const float f = std::fabs(r.h) / (T + B);
            T *= f;
            B *= f;
        }
        const float kx = size.x / natural.x, ky = size.y / natural.y;
        const float xs[4] = {r.x, r.x + L, r.x + r.w - R, r.x + r.w};
        const float ys[4] = {r.y, r.y + B, r.y + r.h - T, r.y + r.h};  // bottom to top
        const float us[4] = {0, l * kx, size.x - rt * kx, size.x};
        const float vs[4] = {size.y, size.y - b * ky, t * ky, 0};  // texture rows matching ys
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                Quad(picture, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                     {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, m, color);
            }
        }
        return;
    }

    std::vector<Piece> pieces;
    if (im.fillMethod == FillMethod::Radial360 && im.fillAmount < 1) {
        const std::vector<Vec2> fan = FillShape(im.fillMethod, im.fillOrigin, im.fillClockwise, im.fillAmount);
        if (fan.size() < 3) return;
        Fan(picture, fan, r, m, color);
        return;
    }
    if (im.fillMethod != FillMethod::None) {
        const std::vector<Vec2> box = FillShape(im.fillMethod, im.fillOrigin, im.fillClockwise, im.fillAmount);
        if (box.size() != 4) return;
        pieces.push_back({box[0].x, box[2].x, box[0].y, box[2].y, box[0].x, box[2].x, box[0].y, box[2].y});
    } else {
        // A scrolled texture wraps around: the part past the edge comes in from the other side.
        const float ou = Frac(im.uvOffset.x), ov = Frac(im.uvOffset.y);
        struct Span {
            float s0, s1, l0, l1;
        };
        std::vector<Span> us{{ou, 1, 0, 1 - ou}}, vs{{ov, 1, 0, 1 - ov}};
        if (ou > 0) us.push_back({0, ou, 1 - ou, 1});
        if (ov > 0) vs.push_back({0, ov, 1 - ov, 1});
        for (const Span& u : us) {
            for (const Span& v : vs) pieces.push_back({u.s0, u.s1, v.s0, v.s1, u.l0, u.l1, v.l0, v.l1});
        }
    }
    for (const Piece& p : pieces) {
        Quad(picture, {r.x + p.lu0 * r.w, r.y + p.lv0 * r.h, (p.lu1 - p.lu0) * r.w, (p.lv1 - p.lv0) * r.h},
             {p.u0 * size.x, (1 - p.v1) * size.y, (p.u1 - p.u0) * size.x, (p.v1 - p.v0) * size.y}, m, color);
    }
}

// ---- Texts, particles

void Renderer::DrawText(Node& node) {
    const Text& t = *node.text;
    if (t.text.empty()) return;
    const Rect r = node.LocalRect();
    const Affine2& m = node.view.toScreen;
    const float sx = std::hypot(m.a, m.c), sy = std::hypot(m.b, m.d);
    if (sx <= 0 || sy <= 0) return;
    const int wrap = t.wrap ? static_cast<int>(std::fabs(r.w) * sx) : 0;
    const SDL_Color c = Sdl(t.color);
    const std::string key = fmt::format("{}|{}|{:.3f}|{}|{},{},{},{}|{}{}|{}", t.fontSize, static_cast<int>(t.align), sy,
                                        wrap, c.r, c.g, c.b, c.a, t.bold, t.rich, t.text);
    Picture& pic = texts_[key];
    pic.lastUsed = frame_;
    if (!pic.texture && pic.w == 0) {
        pic.Make(sdl_, text_.Render(t, sy, static_cast<float>(wrap)));
        ++stats_.textsRendered;
    }
    if (!pic.texture) return;
    const float bw = static_cast<float>(pic.w) / sx, bh = static_cast<float>(pic.h) / sy;
    const int column = static_cast<int>(t.align) % 3, row = static_cast<int>(t.align) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - bw) / 2 : r.x + r.w - bw;
    float y = row == 0 ? r.y + r.h - bh : row == 1 ? r.y + (r.h - bh) / 2 : r.y;
    if (m.AxisAligned()) {
        // Land the text on whole pixels so it is copied one to one, not resampled.
        const Vec2 p = m.Apply({x, y + bh});
        x += (std::round(p.x) - p.x) / m.a;
        y += (std::round(p.y) - p.y) / m.d;
    }
    Quad(&pic, {x, y, bw, bh}, {0, 0, static_cast<float>(pic.w), static_cast<float>(pic.h)}, m,
         {1, 1, 1, node.view.alpha});
}

void Renderer::Polyline(const std::vector<Vec2>& screen, float width, Color color) {
    if (screen.size() < 2 || width <= 0) return;
    const SDL_Color c = Sdl(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    v.reserve(screen.size() * 4);
    for (size_t i = 0; i + 1 < screen.size(); ++i) {
        const Vec2 a = screen[i], b = screen[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len <= 0) continue;
        // Each segment a quad, lengthened by half the width so the joints close.
        const float ux = dx / len * width / 2, uy = dy / len * width / 2;
        const float nx = -uy, ny = ux;
        const int k = static_cast<int>(v.size());
        v.push_back({{a.x - ux + nx, a.y - uy + ny}, c, {0, 0}});
        v.push_back({{b.x + ux + nx, b.y + uy + ny}, c, {0, 0}});
        v.push_back({{b.x + ux - nx, b.y + uy - ny}, c, {0, 0}});
        v.push_back({{a.x - ux - nx, a.y - uy - ny}, c, {0, 0}});
        indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
    if (indices.empty()) return;
    Call call{Call::Geometry, ClipPixels()};
    call.vertices = std::move(v);
    call.indices = std::move(indices);
    Record(std::move(call));
    ++stats_.draws;
}

void Renderer::DrawChart(Node& node) {
    const LineChart& chart = *node.chart;
    const Rect r = node.LocalRect();
    const Affine2& m = node.view.toScreen;
    if (Outside(r, m)) return;
    // Widths scale with the object, as its pictures do.
    const Vec2 o = m.Apply({0, 0}), e = m.Apply({1, 0});
    const float unit = std::sqrt((e.x - o.x) * (e.x - o.x) + (e.y - o.y) * (e.y - o.y));
    const auto toScreen = [&m](std::vector<Vec2> points) {
        for (Vec2& p : points) p = m.Apply(p);
        return points;
    };
    Color axis = chart.axisColor;
    axis.a *= node.view.alpha;
    const float axisWidth = std::max(1.f, chart.lineWidth * unit / 2);
    Polyline(toScreen({{r.x, r.y + r.h}, {r.x, r.y}, {r.x + r.w, r.y}}), axisWidth, axis);
    const LineChart::Range range = chart.Drawn();
    if (range.min < 0 && range.max > 0) {
        const float y0 = chart.Y(0, r);
        Polyline(toScreen({{r.x, y0}, {r.x + r.w, y0}}), axisWidth, axis);
    }
    for (size_t i = 0; i < chart.lines.size(); ++i) {
        Color c = chart.lines[i].color;
        c.a *= node.view.alpha;
        std::vector<Vec2> points = toScreen(chart.Points(i, r));
        if (points.size() == 1) points.push_back({points[0].x + 0.01f, points[0].y});  // one sample: a dot
        Polyline(points, std::max(1.f, chart.lineWidth * unit), c);
    }
}

void Renderer::DrawParticles(Node& node) {
    const ParticleBurst& burst = *node.particles;
    const Affine2& m = node.view.toScreen;
    const float scale = std::hypot(m.a, m.c);
    for (const auto& p : burst.Live()) {
        Color color = burst.color;
        color.a *= p.alpha * node.view.alpha;
        const Rect local{p.position.x - burst.size / 2, p.position.y - burst.size / 2, burst.size, burst.size};
        if (burst.sprite) {
            const Vec2 natural = burst.sprite->NaturalSize();
            if (natural.x <= 0) continue;
            if (const Picture* pic = SpritePicture(*burst.sprite, burst.size * scale / natural.x)) {
                const Vec2 size{static_cast<float>(pic->w), static_cast<float>(pic->h)};
                Quad(pic, local, {0, 0, size.x, size.y}, m, color);
            }
        } else {
            Quad(nullptr, local, {0, 0, 1, 1}, m, color);
        }
    }
}

// ---- Cache eviction

namespace {

// Drops the pictures of a cache not used since `old` (a failure stays, so it is not retried).
template <class Map>
void DropOld(Map& cache, long old, bool keepFailures) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.lastUsed >= old || (keepFailures && !it->second.texture)) {
            ++it;
        } else {
            it->second.Free();
            it = cache.erase(it);
        }
    }
}

}  // namespace

void Renderer::Evict() {
    if (frame_ % 60 == 0) {
        const long old = frame_ - 120;
        for (auto& [path, steps] : sprites_) DropOld(steps, old, true);
        DropOld(exact_, old, false);
        std::erase_if(seen_, [&](const auto& e) { return e.second < old; });
        DropOld(texts_, old, false);
    }
    KeepToBudget();
}

void Renderer::KeepToBudget() {
    // What was drawn in the last second stays, whatever the budget: a picture shown every other
    // frame (a blink, an animation's turn) would otherwise be made again on every showing.
    constexpr long kRecentFrames = 30;
    std::vector<Picture*> kept;
    long total = 0;
    auto count = [&](Picture& p) {
        if (!p.texture) return;
        total += p.Bytes();
        if (p.lastUsed <= frame_ - kRecentFrames) kept.push_back(&p);
    };
    for (auto& [path, steps] : sprites_)
        for (auto& [step, p] : steps) count(p);
    for (auto& [key, p] : exact_) count(p);
    for (auto& [key, p] : texts_) count(p);
    // Four screenfuls: more than a full colony shows in a second, a fraction of its opening zoom.
    const long budget = pictureBudget > 0 ? pictureBudget : 16L * Screen::width() * Screen::height();
    if (total > budget) {
        std::stable_sort(kept.begin(), kept.end(), [](const Picture* a, const Picture* b) { return a->lastUsed < b->lastUsed; });
        for (Picture* p : kept) {
            if (total <= budget) break;
            total -= p->Bytes();
            p->Free();
            p->w = 0;  // not a failure: made again when next drawn
            ++stats_.evicted;
        }
        auto gone = [](const auto& e) { return !e.second.texture && e.second.w == 0; };
        for (auto& [path, steps] : sprites_) std::erase_if(steps, gone);
        std::erase_if(sprites_, [](const auto& e) { return e.second.empty(); });
        std::erase_if(exact_, gone);
        std::erase_if(texts_, gone);
    }
    stats_.pictureBytes = total;
}

}  // namespace engine
