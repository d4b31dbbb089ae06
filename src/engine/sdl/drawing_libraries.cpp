/*
 * Fills tables of SDL_image and SDL_ttf function pointers and hands out their addresses. In the
 * browser build the tables point at the linked functions. Elsewhere each function keeps one static
 * Loaded, whose Open loads the shared library and runs the caller's lambda to look up the names. A
 * table is handed out only when the whole lookup succeeded, so callers test one pointer rather
 * than each field.
 */
#include "engine/sdl/drawing_libraries.h"

#include <SDL.h>

#include <string>
#include <type_traits>

namespace engine {

namespace {

#if !defined(__EMSCRIPTEN__)
// One shared library, opened on the first use; the reason it could not be, kept for every later call.
struct Loaded {
    bool tried = false;
    bool ok = false;
    void* handle = nullptr;
    std::string failure;

    template <class Calls>
    bool Open(const char* file, Calls&& loadAll) {
        if (!tried) {
            // Set before the attempt, so a failure is final too: later calls skip the load and go
            // by ok.
            tried = true;
            handle = SDL_LoadObject(file);
            if (handle) {
                ok = loadAll([&](auto& fn, const char* name) {
                    // The cast takes its type from the field passed in, so each pointer keeps its
                    // own signature.
                    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(handle, name));
                    return fn != nullptr;
                });
            }
            // Copied now because later SDL calls can overwrite the error text.
            if (!ok) failure = SDL_GetError();
        }
        // Passed through "%s" so that a percent sign in the message is not read as a format.
        if (!ok) SDL_SetError("%s", failure.c_str());
        return ok;
    }
};
#endif

}  // namespace

const ImageLibrary* Images() {
    static ImageLibrary calls;
#if defined(__EMSCRIPTEN__)
    calls = {&::IMG_Load_RW, &::IMG_LoadSVG_RW, &::IMG_LoadSizedSVG_RW, &::IMG_SavePNG};
    return &calls;
#else
    static Loaded library;
    const bool ok = library.Open("libSDL2_image-2.0.so.0", [&](auto load) {
        // The chain stops at the first name not found.
        return load(calls.Load_RW, "IMG_Load_RW") && load(calls.LoadSVG_RW, "IMG_LoadSVG_RW") &&
               load(calls.LoadSizedSVG_RW, "IMG_LoadSizedSVG_RW") && load(calls.SavePNG, "IMG_SavePNG");
    });
    return ok ? &calls : nullptr;
#endif
}

const FontLibrary* Fonts() {
    static FontLibrary calls;
#if defined(__EMSCRIPTEN__)
    calls = {&::TTF_Init,     &::TTF_Quit,         &::TTF_OpenFont,   &::TTF_CloseFont,
             &::TTF_SizeUTF8, &::TTF_FontLineSkip, &::TTF_FontAscent, &::TTF_RenderUTF8_Blended};
    return &calls;
#else
    static Loaded library;
    const bool ok = library.Open("libSDL2_ttf-2.0.so.0", [&](auto load) {
        return load(calls.Init, "TTF_Init") && load(calls.Quit, "TTF_Quit") && load(calls.OpenFont, "TTF_OpenFont") &&
               load(calls.CloseFont, "TTF_CloseFont") && load(calls.SizeUTF8, "TTF_SizeUTF8") &&
               load(calls.FontLineSkip, "TTF_FontLineSkip") && load(calls.FontAscent, "TTF_FontAscent") &&
               load(calls.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    });
    return ok ? &calls : nullptr;
#endif
}

}  // namespace engine
