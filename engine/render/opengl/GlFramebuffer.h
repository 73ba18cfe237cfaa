#pragma once

#include "engine/render/opengl/GlApi.h"

namespace engine {

// An offscreen colour target, with or without depth, of a given size and sample count,
// (re)allocated only when one of them changes. The 3D view renders here and is then copied to
// the window; so does the UI. Without multisampling the colour is a texture, so it can be drawn
// from: stored as BGRA, filtering to the nearest texel and clamped at its edges, which is what
// a software rasterizer copies fastest.
class GlFramebuffer {
 public:
  enum class Depth { None, Buffer };

  GlFramebuffer() = default;
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // False (with an error logged) if the driver refuses the combination.
  bool Ensure(int width, int height, int samples, Depth depth = Depth::Buffer);
  GLuint id() const { return framebuffer_; }
  // 0 when multisampled.
  GLuint colorTexture() const { return colorTexture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GLuint colorBuffer_ = 0;  // multisampled
  GLuint colorTexture_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  int samples_ = 0;
  Depth depthKind_ = Depth::Buffer;
};

}  // namespace engine
