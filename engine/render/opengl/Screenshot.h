#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The default framebuffer's pixels (the back buffer: read before swapping), RGBA8 with row 0
// at the top, width * height * 4 bytes. Empty for a size of zero or less.
std::vector<std::uint8_t> ReadFramebufferRgba(int width, int height);

// Writes the default framebuffer as a PNG. On failure returns false and, if `why` is given,
// says what went wrong there.
bool SaveFramebufferPng(const std::filesystem::path& path, int width, int height, std::string* why);

}  // namespace engine
