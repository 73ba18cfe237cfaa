#pragma once

#include <span>
#include <vector>

#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

// A part of a framebuffer in whole pixels, from its bottom-left corner.
struct FramebufferRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Draws an offscreen picture over the bound framebuffer, the nearest texel for each pixel or
// blended from the four nearest, either replacing what is there or over it with premultiplied
// alpha. A software rasterizer runs this one-lookup pass as a plain copy or blend of rows when
// the picture is a GlFramebuffer's and the target has no depth buffer; filtered, it still costs
// far less there than a filtered blit, which goes through a general shader.
class GlPicturePass {
 public:
  enum class Blend { Replace, PremultipliedOver };
  enum class Filter { Nearest, Linear };

  GlPicturePass();
  ~GlPicturePass();
  GlPicturePass(const GlPicturePass&) = delete;
  GlPicturePass& operator=(const GlPicturePass&) = delete;

  // Stretches the picture over the whole target. Both leave depth test, culling and blending
  // off, and no sampler bound.
  void Draw(GLuint texture, int targetWidth, int targetHeight, Blend blend = Blend::Replace,
            Filter filter = Filter::Nearest);
  // Only these parts of a picture as big as the target, each over the same pixels.
  void Draw(GLuint texture, int targetWidth, int targetHeight, Blend blend,
            std::span<const FramebufferRect> parts, Filter filter = Filter::Nearest);

 private:
  GlShaderProgram program_;
  GLint picture_;
  GLint targetSize_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint linear_ = 0;  // sampler; Nearest uses the texture's own filtering, GlFramebuffer's
  std::vector<float> corners_;  // x, y in target pixels, six corners a part
};

}  // namespace engine
