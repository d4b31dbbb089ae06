#pragma once
// Draws a scene with an SDL renderer (a window's, or a software one on a surface): the screen is
// cleared black (the bars), the camera's viewport is filled with its background, then the world
// layer and the canvas are drawn in child order, clipped to the viewport (and the children of a
// node with clipChildren to its rectangle as well).
//
// A frame is first written down as a list of draw calls, each with its clip, and then carried out.
// A list equal to the last one drawn draws nothing. Where the target keeps its pixels from one
// frame to the next (the software renderer), only the rectangles the changed calls cover are
// drawn again, by every call of the new list that reaches into them; a call the software renderer
// would stretch, turn or triangulate is redrawn whole, as clipping could shift what it samples.
// After a pan by whole pixels, the pixels still right are moved first (see `surface`). Inside a
// redrawn rectangle a call is skipped where a later call covers its part with opaque pixels (an
// opaque fill, or the opaque middle of a picture copied one to one), as nothing of it would show;
// a change under a large cover both frames draw alike marks nothing there, and on a pan a cover
// that stood still keeps its pixels. So a frame looks exactly as if it had been drawn whole.
//
// Sprites are rasterised at the size they are drawn, in steps of a quarter octave, and kept while
// they are in use; rendered texts are cached the same way, so a frame that changes nothing makes
// no new pictures. A picture keeps only the part inside its fully transparent margins, and an
// image wholly outside the viewport is skipped before its picture is even asked for.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sdl/text_render.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_FRect;

namespace engine {

class Scene;
class Node;
struct Sprite;
struct Image;

class Renderer {
public:
    static constexpr float kMaxPicture = 2048;  // largest side of a rasterised sprite, in pixels

    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame into the renderer's target (not presented). Lays the scene out first. Answers
    // whether anything was drawn: false when the frame is the one the target already shows.
    bool Draw(Scene& scene);
    // The target's pixels are lost or were drawn over (a window exposed or resized, or a new
    // back buffer): the next frame is drawn whole.
    void Invalidate() { valid_ = false; }
    // Every frame drawn whole, even an unchanged one: the reference the partial redraw is held to.
    bool redrawWhole = false;
    // Whether the target keeps its pixels between frames, so that only what changed is drawn
    // again; a window's accelerated renderer does not (its back buffer is undefined after a
    // present), and draws a changed frame whole.
    bool partial = false;
    // The target's own pixels, where the renderer draws into a surface it can reach (offscreen, or
    // a window's surface under the software renderer): a pan then moves what is still right by
    // whole pixels and draws only what came into view or changed.
    SDL_Surface* surface = nullptr;

    // The target's rectangles the last frame changed (drawn again, or moved by a pan): what a
    // window needs to show anew. Empty when nothing changed.
    const std::vector<SDL_Rect>& changed() const { return changed_; }

    struct Stats {
        int draws = 0;           // draw calls the last frame is made of
        int rasterised = 0;      // sprite pictures made in the last frame
        int textsRendered = 0;   // texts rendered in the last frame
        long copiedPixels = 0;   // texture pixels copied (blended) by the last frame's plain copies
        int drawn = 0;           // draw calls carried out for the last frame (none when unchanged)
        long redrawnPixels = 0;  // target pixels the last frame drew again
        long pictureBytes = 0;   // the pixels of every kept picture after the last frame
        int evicted = 0;         // pictures let go by the last frame to stay within the budget
        int shiftX = 0, shiftY = 0;  // how far the last frame moved the target's pixels (a pan)
    };
    const Stats& stats() const { return stats_; }

    struct Call;  // one draw call of a frame, with its clip

    // Sprite pictures keep only the part inside their fully transparent margins, which the
    // software renderer then need not blend. Applies to pictures made from now on.
    bool trim = true;

    // The most the kept pictures (sprites and texts) may take, in bytes of their pixels; 0 for four
    // screenfuls of 32-bit pixels. Past it the least recently drawn go first, though never one
    // drawn in the last 30 frames: a picture let go is made again, the same, when next drawn.
    long pictureBudget = 0;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // w is -1 after a failure, so it is not tried every frame
        // The part of the w x h picture the texture holds (with trimming, the fully transparent
        // margins are left out); the texture is tw x th.
        int tx = 0, ty = 0, tw = 0, th = 0;
        // A rectangle of the w x h picture where every pixel is opaque (empty when none was found):
        // a one-to-one copy covers it whatever was under it.
        int ox = 0, oy = 0, ow = 0, oh = 0;
        long lastUsed = 0;
        long id = 0;  // made anew for every texture, so a frame's calls name their pictures
        mutable long wholeId = 0;
        // A trimmed picture's texture at its full size, made the first time it is drawn turned or
        // (by the software renderer) stretched.
        mutable SDL_Texture* whole = nullptr;
        bool Trimmed() const { return tx > 0 || ty > 0 || tw < w || th < h; }
        long Bytes() const {
            return (texture ? 4L * tw * th : 0) + (whole ? 4L * w * h : 0);
        }
        // Takes the surface. With `trim` (a 32-bit ARGB surface) only the smallest rectangle
        // holding every pixel that is not fully transparent becomes the texture, with one
        // transparent pixel around it so that filtering at its edges sees what it saw before.
        bool Make(SDL_Renderer* sdl, SDL_Surface* source, bool trim = false);
        void Free();
    };

    struct Calls;
    // The calls are written down with the clip in force...
    void Record(Call call);
    // ...and carried out over the rectangles that changed since the last frame.
    void Execute(const Call& call, const SDL_Rect& area);
    void Carry(Calls& frame);
    // The whole-pixel move that takes most of the last frame's copies to the next frame's.
    bool FindShift(const Calls& before, const Calls& after, int& dx, int& dy) const;
    void ShiftPixels(const SDL_Rect& view, int dx, int dy);
    // The large opaque covers that the frame draws as the last one did, where most of what is
    // drawn over them is the same too: on a pan their pixels stay as they are (kept), and only
    // what changed over them (inside) is drawn again.
    void StillCovers(const Calls& before, const Calls& after, std::vector<SDL_Rect>& kept,
                     std::vector<SDL_Rect>& inside) const;
    // Moves the view's pixels as ShiftPixels does, all but those of the kept rectangles; false
    // when it moved them all.
    bool KeepPixels(const std::vector<SDL_Rect>& kept, int dx, int dy);
    SDL_Rect ClipPixels() const;  // the clip in force, in whole pixels

    void DrawTree(Node& node);
    void DrawImage(Node& node);
    void DrawText(Node& node);
    void DrawParticles(Node& node);
    void DrawChart(Node& node);
    // A band of this width in pixels along a polyline of screen points.
    void Polyline(const std::vector<Vec2>& screen, float width, Color color);
    // A textured (or, with no picture, flat) quad: a rectangle of the node's space mapped through
    // toScreen, showing the source rectangle of the whole picture (pixels, y down). Of a trimmed
    // picture only the part its texture holds is drawn, at the place it has in the whole.
    void Quad(const Picture* picture, const Rect& local, const Rect& source, const Affine2& toScreen, Color color);
    // A fill's triangle fan (unit square, v up) over the rectangle.
    void Fan(const Picture* picture, const std::vector<Vec2>& fan, const Rect& local, const Affine2& toScreen,
             Color color);
    bool Outside(const Rect& local, const Affine2& toScreen) const;  // wholly outside the viewport
    // The whole source pixels that show inside the viewport and where they go.
    bool Visible(const Rect& source, const SDL_FRect& full, bool flipX, bool flipY, SDL_Rect& src, SDL_FRect& dst) const;
    // The sprite rasterised at the next quarter-octave step above this scale.
    const Picture* SpritePicture(Sprite& sprite, float pixelsPerSpritePixel);
    // The sprite (nine-sliced when the image says so) rasterised at exactly w x h pixels, so it is
    // copied one to one; nothing until the same size has been asked for two frames running.
    const Picture* ExactPicture(Sprite& sprite, const Image& image, int w, int h, float unitScale);
    SDL_Texture* WholeTexture(const Picture& picture);
    bool Stable(const std::string& key);
    void Evict();
    void KeepToBudget();

    SDL_Renderer* sdl_;
    bool software_ = false;  // the software renderer: whole-pixel copies, truncated
    TextRenderer text_;
    std::map<std::string, std::map<int, Picture>> sprites_;  // by path, then by size step
    std::map<std::string, Picture> exact_;  // by path, size and slicing
    std::map<std::string, long> seen_;      // sizes asked for, and the frame they were last asked for
    std::set<std::string> kept_;            // sprites this renderer wrote a kept raster file for
    std::map<std::string, Picture> texts_;
    Rect clip_;  // the viewport in pixels
    std::unique_ptr<Calls> last_, next_;  // the calls of the frame the target shows, and the next
    bool valid_ = false;                  // whether the target shows last_
    std::vector<SDL_Rect> changed_;
    std::vector<std::uint32_t> keptPixels_;  // the pixels a pan keeps, while the rest move
    long frame_ = 0;
    Stats stats_;
};

}  // namespace engine
