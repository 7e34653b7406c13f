#pragma once
// PNG files of opaque 0xAARRGGBB pictures (screenshots).
#include <string>

#include "platform/sdl/SceneDrawer.h"

namespace platform::sdl {

// Writes the picture as an 8-bit RGB PNG; false with a message naming the file when it cannot.
// The file is written next to its final name first, so a failed write leaves no half picture.
bool WritePng(const std::string& path, const Framebuffer& picture, std::string* error);
// Reads an 8-bit RGB or RGBA PNG back (tests compare screenshots with it).
bool ReadPng(const std::string& path, Framebuffer& picture, std::string* error);

}  // namespace platform::sdl
