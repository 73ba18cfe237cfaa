#pragma once

#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

// Draws an offscreen picture over the whole of the bound framebuffer, the nearest texel for
// each pixel. On a software rasterizer this one-lookup pass is the cheapest way to stretch a
// reduced-resolution view to the window (a filtered blit costs about half as much again, a
// texel fetch from the pixel's own position a little more).
class GlPicturePass {
 public:
  GlPicturePass();
  ~GlPicturePass();
  GlPicturePass(const GlPicturePass&) = delete;
  GlPicturePass& operator=(const GlPicturePass&) = delete;

  // `texture` must filter to its nearest texel (GlFramebuffer's do).
  void Draw(GLuint texture, int targetWidth, int targetHeight) const;

 private:
  GlShaderProgram program_;
  GLint picture_;
  GLuint emptyVertexArray_ = 0;  // the core profile draws nothing without one bound
};

}  // namespace engine
