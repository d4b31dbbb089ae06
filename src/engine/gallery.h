#pragma once
// A contact sheet of every sprite under the asset root: each sprite fitted into a cell over a grey
// ground with its asset path written under it, written to one PNG. For looking at the art without
// a display.

#include <string>

namespace engine {

// False with error set when the sheet cannot be drawn or written.
bool RenderGallery(const std::string& file, std::string& error);

}  // namespace engine
