/*
 * Reads the window's pixels back from GL, turns them top row first, and can write them out as an
 * opaque PNG. Both functions need a current GL context, and reading leaves framebuffer 0 bound for
 * reading and the pack alignment at 1.
 */
#include "engine/render/opengl/Screenshot.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/opengl/GlApi.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

std::vector<std::uint8_t> ReadFramebufferRgba(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Rows must be packed tightly to fit the buffer: at an alignment of 8, a 3-pixel row of 12 bytes
  // would take 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's row 0 is the bottom one; images start at the top.
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 trade places and row 2
  // stays.
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom;
       ++top, --bottom) {
    std::memcpy(swap.data(), &pixels[top * row], row);
    std::memcpy(&pixels[top * row], &pixels[bottom * row], row);
    std::memcpy(&pixels[bottom * row], swap.data(), row);
  }
  return pixels;
}

bool SaveFramebufferPng(const std::filesystem::path& path, int width, int height,
                        std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (width <= 0 || height <= 0) {
    return fail("nothing to save at " + std::to_string(width) + "x" + std::to_string(height));
  }
  std::vector<std::uint8_t> pixels = ReadFramebufferRgba(width, height);
  // Blended surfaces leave partial alpha in the window; a screenshot is opaque.
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  // The writer returns 0 on failure; its last argument is the bytes from one row to the next.
  if (stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
    return fail("cannot write " + path.string());
  }
  return true;
}

}  // namespace engine
