/*
 * Holds an image whose pixels are set exactly once, either in the constructor or on the first
 * read. Both ways go through the same once-flag and SetPixels, so the vector always ends up with
 * width times height entries, which pixel() relies on for its indexing. Deferred textures know
 * their size at once and keep only a painter until pixels() runs it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr Rgba8 kTransparent{0, 0, 0, 0};

int CheckedSide(const std::string& name, int side) {
  if (side >= 0 && side <= Texture::kMaxSize) return side;
  Log::Warning("Texture '" + name + "': size " + std::to_string(side) + " clamped");
  return std::clamp(side, 0, Texture::kMaxSize);
}

// Goes row by row from y = 0, so (x, y) lands at y * width + x, the index pixel() uses. An empty
// `fill` gives transparent pixels.
std::vector<Rgba8> Filled(int width, int height, const Texture::FillFunction& fill) {
  std::vector<Rgba8> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(fill ? fill(x, y) : kTransparent);
  }
  return pixels;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, const FillFunction& fill)
    : name_(std::move(name)),
      width_(CheckedSide(name_, width)),
      height_(CheckedSide(name_, height)) {
  // Uses up the flag, so that a later pixels() does not paint over these with an empty painter.
  std::call_once(painted_, [&] { SetPixels(Filled(width_, height_, fill)); });
}

Texture::Texture(std::string name, int width, int height, std::vector<Rgba8> pixels)
    : name_(std::move(name)),
      width_(CheckedSide(name_, width)),
      height_(CheckedSide(name_, height)) {
  std::call_once(painted_, [&] { SetPixels(std::move(pixels)); });
}

Texture::Texture(std::string name, int width, int height, Painter paint)
    : name_(std::move(name)),
      width_(CheckedSide(name_, width)),
      height_(CheckedSide(name_, height)),
      paint_(std::move(paint)) {}

std::shared_ptr<const Texture> Texture::Deferred(std::string name, int width, int height,
                                                 Painter paint) {
  // The constructor is private, so std::make_shared could not call it.
  return std::shared_ptr<const Texture>(
      new Texture(std::move(name), width, height, std::move(paint)));
}

std::shared_ptr<const Texture> Texture::DeferredFill(std::string name, int width, int height,
                                                     FillFunction fill) {
  // Clamped as the constructor will clamp, so the fill yields the expected count. The raw sizes
  // are still passed on, so that a bad one is warned about.
  const int w = std::clamp(width, 0, kMaxSize);
  const int h = std::clamp(height, 0, kMaxSize);
  return Deferred(std::move(name), width, height,
                  [w, h, fill = std::move(fill)] { return Filled(w, h, fill); });
}

void Texture::SetPixels(std::vector<Rgba8> pixels) const {
  pixels_ = std::move(pixels);
  const std::size_t expected = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  if (pixels_.size() != expected) {
    Log::Warning("Texture '" + name_ + "': " + std::to_string(pixels_.size()) +
                 " pixels given for " + std::to_string(width_) + "x" + std::to_string(height_) +
                 "; resized");
    // Padding goes at the end, the top of the image: 12 pixels for 4x4 leave the top row
    // transparent.
    pixels_.resize(expected, kTransparent);
  }
}

const std::vector<Rgba8>& Texture::pixels() const {
  // Other threads reading meanwhile wait here until the pixels are complete. If the painter
  // throws, the flag stays unset and the next read tries again.
  std::call_once(painted_, [this] {
    SetPixels(paint_ ? paint_() : std::vector<Rgba8>{});
    paint_ = nullptr;  // frees what the painter held
  });
  return pixels_;
}

Rgba8 Texture::pixel(int x, int y) const {
  const std::vector<Rgba8>& all = pixels();
  // Must come before the clamps: with a side of 0 their upper bound would be -1, below the lower
  // one.
  if (all.empty()) return kTransparent;
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return all[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
             static_cast<std::size_t>(x)];
}

}  // namespace engine
