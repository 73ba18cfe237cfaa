#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine {

// An immutable RGBA8 image held in memory. Row 0 is the bottom row, so pixel(x, y) lines up with
// uv (x / width, y / height) and the pixel vector uploads to the GPU without flipping.
// Textures are shared through TextureRef and compared by identity (pointer), never by content.
class Texture {
 public:
  using FillFunction = std::function<Rgba8(int x, int y)>;
  // Larger sizes are cut to this, so a corrupt size cannot exhaust memory.
  static constexpr int kMaxSize = 8192;

  // Each side is clamped to [0, kMaxSize].
  Texture(std::string name, int width, int height, const FillFunction& fill);
  // A pixel vector of the wrong length is padded with transparent black or cut, with a warning.
  Texture(std::string name, int width, int height, std::vector<Rgba8> pixels);
  // Painted on the first read of its pixels, so a run that never draws (headless) never pays
  // for it. `paint` must own what it uses; its result is checked like the pixel vector above.
  using Painter = std::function<std::vector<Rgba8>()>;
  static std::shared_ptr<const Texture> Deferred(std::string name, int width, int height,
                                                 Painter paint);
  // The fill constructor's image, filled on the first read like Deferred; `fill` must own
  // what it uses.
  static std::shared_ptr<const Texture> DeferredFill(std::string name, int width, int height,
                                                     FillFunction fill);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgba8>& pixels() const;
  // Coordinates outside the image clamp to the edge; an empty texture gives transparent black.
  Rgba8 pixel(int x, int y) const;

 private:
  Texture(std::string name, int width, int height, Painter paint);
  void SetPixels(std::vector<Rgba8> pixels) const;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  mutable Painter paint_;
  mutable std::once_flag painted_;
  mutable std::vector<Rgba8> pixels_;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
