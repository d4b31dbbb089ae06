#pragma once
// Large SVG pictures rasterised in an earlier run, kept as files in a cache folder: the title's
// full-screen background costs most of the title's first frame to rasterise and far less to read.
// One file a sprite (named by a hash of its path, so the folder never grows past one file for each
// large picture) holds the SVG's content hash, the width it was rasterised at and a checksum of its
// pixels; a file that does not match them (another version of the SVG, another size, damaged) is
// ignored and written anew.

#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine::raster_file {

// Pictures of fewer pixels are rasterised every time: reading would cost about as much.
constexpr long kLeastPixels = 256 * 1024;

// The folder (none: no files are read or written); `write`: whether rasterised pictures are kept.
void SetFolder(const std::filesystem::path& folder, bool write);

// The sprite `path` (its SVG `svg`) rasterised `width` pixels wide, as a 32-bit ARGB surface, from its file; nothing
// when there is no folder or no matching file.
SDL_Surface* Read(std::string_view path, std::string_view svg, int width);
// Keeps `surface` (the SVG rasterised `width` wide) when files are written and it is large enough;
// whether a file was written.
bool Write(std::string_view path, std::string_view svg, int width, SDL_Surface* surface);

// Pictures read from files so far in this process.
long Reads();

}  // namespace engine::raster_file
