#pragma once

#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlFramebuffer.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

// Smooths the stair-stepped edges of a rendered picture (in the manner of FXAA): where the
// brightness changes sharply, the pixel is blended with its neighbours along the edge rather than
// across it. Runs at the picture's own resolution into a picture of its own, so a low resolution
// stretched to the window shows soft edges instead of stairs.
class GlEdgeSmoothing {
 public:
  GlEdgeSmoothing();
  ~GlEdgeSmoothing();
  GlEdgeSmoothing(const GlEdgeSmoothing&) = delete;
  GlEdgeSmoothing& operator=(const GlEdgeSmoothing&) = delete;

  // The smoothed copy of `picture` (a texture `width` x `height`), or null when the driver
  // refuses a target for it. Leaves the bound framebuffer and texture unit 0 changed.
  const GlFramebuffer* Smooth(GLuint picture, int width, int height);

 private:
  GlShaderProgram program_;
  GLint picture_;
  GLuint vertexArray_ = 0;
  GlFramebuffer target_;
};

}  // namespace engine
