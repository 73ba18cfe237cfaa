/*
 * Builds an offscreen render target on request and keeps it until a different size, sample count
 * or depth choice is asked for. Ensure compares the request with the recorded fields; on a
 * mismatch it releases the old objects, attaches new colour and optional depth storage and asks
 * the driver whether the result is complete. The fields are recorded only after that check passes,
 * so a refused target leaves the object empty and the next Ensure tries again.
 */
#include "engine/render/opengl/GlFramebuffer.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

GLuint MakeRenderbuffer(GLenum format, int width, int height, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  // Zero samples gives ordinary single-sampled storage, so a depth buffer made here also matches a
  // colour texture.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  return id;
}

GLuint MakeTexture(int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Unsized with BGRA pixels, so the driver keeps it as BGRA.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

GlFramebuffer::~GlFramebuffer() {
  Release();
}

void GlFramebuffer::Release() {
  // GL ignores the name 0 in these calls, so this also works on an empty or half-built target.
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colorBuffer_ = colorTexture_ = depth_ = 0;
  width_ = height_ = samples_ = 0;
}

bool GlFramebuffer::Ensure(int width, int height, int samples, Depth depth) {
  // A match leaves the current binding alone, while a rebuild ends with framebuffer 0 bound, so
  // callers bind id() themselves after either.
  if (framebuffer_ != 0 && width == width_ && height == height_ && samples == samples_ &&
      depth == depthKind_) {
    return true;
  }
  Release();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (samples > 0) {
    colorBuffer_ = MakeRenderbuffer(GL_RGBA8, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  } else {
    colorTexture_ = MakeTexture(width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  }
  if (depth == Depth::Buffer) {
    depth_ = MakeRenderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Offscreen target " + std::to_string(width) + "x" + std::to_string(height) +
               " with " + std::to_string(samples) + " samples is incomplete (status " +
               std::to_string(status) + ")");
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  depthKind_ = depth;
  return true;
}

}  // namespace engine
