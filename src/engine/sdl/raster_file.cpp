/*
 * Keeps rasterised pictures as files holding a fixed header followed by tightly packed 32-bit
 * rows. Write hashes the SVG text and the pixels into the header, and Read recomputes both before
 * it hands a surface back. The folder, the write switch and the read counter live in one static
 * Folder. It starts with no path, so Read and Write do nothing until SetFolder has been called.
 */
#include "engine/sdl/raster_file.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine::raster_file {

namespace fs = std::filesystem;

namespace {

struct Folder {
    fs::path path;
    bool write = false;
    long reads = 0;
};

Folder& F() {
    static Folder f;
    return f;
}

constexpr char kMagic[8] = {'R', 'G', 'L', 'R', 'A', 'S', 'T', '1'};

// Written and read as raw memory: 8 + 8 + 8 + 4 + 4 = 32 bytes in the machine's own byte order.
// Changing a field changes the file format, which kMagic identifies.
struct Header {
    char magic[8];
    uint64_t svgHash;
    uint64_t pixelHash;
    int32_t width, height;
};

// FNV-1a over bytes: stable across runs and builds, unlike std::hash.
uint64_t Hash(const void* data, size_t size, uint64_t h = 14695981039346656037ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The pixels word by word: an 8 MB picture in a few milliseconds.
uint64_t PixelHash(const SDL_Surface* s) {
    uint64_t h = 14695981039346656037ull;
    const size_t row = static_cast<size_t>(s->w) * 4;
    for (int y = 0; y < s->h; ++y) {
        const auto* p = static_cast<const unsigned char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        // Only the row's pixels are hashed, not the padding that pitch may add. An odd width
        // leaves half a word: 513 pixels are 2052 bytes, so 256 words and 4 bytes for Hash below.
        for (size_t i = 0; i + 8 <= row; i += 8) {
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ w) * 1099511628211ull;
            // Multiplying carries differences only towards the high bits; this folds them back
            // down.
            h ^= h >> 29;
        }
        if (row % 8) h = Hash(p + row - row % 8, row % 8, h);
    }
    return h;
}

fs::path FileOf(std::string_view path) {
    return F().path / fmt::format("{:016x}.raster", Hash(path.data(), path.size()));
}

}  // namespace

void SetFolder(const fs::path& folder, bool write) {
    F().path = folder;
    F().write = write && !folder.empty();
}

long Reads() { return F().reads; }

SDL_Surface* Read(std::string_view path, std::string_view svg, int width) {
    if (F().path.empty()) return nullptr;
    const uint64_t svgHash = Hash(svg.data(), svg.size());
    std::ifstream in(FileOf(path), std::ios::binary);
    if (!in) return nullptr;
    Header h{};
    // The header is checked before its sizes are used to allocate. At 512 wide, a height of 511
    // gives 261632 pixels, under the least 262144, and is refused.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.svgHash != svgHash || h.width != width || h.height <= 0 || h.height > 16384 ||
        static_cast<long>(h.width) * h.height < kLeastPixels)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, h.width, h.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    bool ok = true;
    for (int y = 0; ok && y < h.height; ++y)
        ok = static_cast<bool>(in.read(static_cast<char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                                       static_cast<std::streamsize>(h.width) * 4));
    // A file with bytes left over is refused as well as a short one.
    if (!ok || in.peek() != std::char_traits<char>::eof() || PixelHash(s) != h.pixelHash) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    ++F().reads;
    // The caller owns the surface and must free it.
    return s;
}

bool Write(std::string_view path, std::string_view svg, int width, SDL_Surface* surface) {
    // The format test matters because hashing and writing assume four bytes a pixel.
    if (!F().write || !surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        static_cast<long>(surface->w) * surface->h < kLeastPixels)
        return false;
    std::error_code ec;
    // The result is not checked here: without a folder, opening the file below fails.
    fs::create_directories(F().path, ec);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.svgHash = Hash(svg.data(), svg.size());
    h.pixelHash = PixelHash(surface);
    // This is the width Read compares with its request, while the rows written are surface->w
    // long. If the two differ, the file's length does not fit its header and Read refuses it.
    h.width = width;
    h.height = surface->h;
    // Written aside and renamed, so that another run never reads half a file.
    const fs::path file = FileOf(path);
    fs::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (int y = 0; y < surface->h; ++y)
            out.write(static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                      static_cast<std::streamsize>(surface->w) * 4);
        // Buffered write errors show up here, before the file can take its final name.
        if (!out.flush()) {
            out.close();
            fs::remove(part, ec);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is renamed over any older one.
    fs::rename(part, file, ec);
    if (!ec) return true;
    fs::remove(part, ec);
    return false;
}

}  // namespace engine::raster_file
