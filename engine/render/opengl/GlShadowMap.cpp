/*
 * Keeps a depth-only framebuffer and draws shadow casters into it through the given view
 * projection. Render first calls Ensure, which reuses the texture and framebuffer while the size
 * is unchanged and otherwise rebuilds them. A failed build is released again, so the next Render
 * starts anew. Render does not restore the GL state it changes, so later passes must set their
 * own.
 */
#include "engine/render/opengl/GlShadowMap.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Depth is written without any fragment output, so the body can stay empty.
constexpr const char* kFragment = R"(#version 330 core
void main() {}
)";

}  // namespace

GlShadowMap::GlShadowMap()
    : program_("shadow map", kVertex, kFragment),
      viewProjection_(program_.Uniform("uViewProjection")) {}

GlShadowMap::~GlShadowMap() {
  Release();
}

// GL ignores the name 0, so this may run before anything was built or twice in a row.
void GlShadowMap::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

bool GlShadowMap::Ensure(int size) {
  if (framebuffer_ != 0 && size == size_) return true;
  Release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float farthest[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // beyond the edges nothing casts
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farthest);
  // Sampling now returns the comparison's result instead of the depth: against a stored 0.4, a
  // reference of 0.3 gives 1 (lit) and 0.5 gives 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Shadow map " + std::to_string(size) + " texels a side is incomplete (status " +
               std::to_string(status) + ")");
    Release();
    return false;
  }
  size_ = size;
  return true;
}

bool GlShadowMap::Render(const GlSceneGeometry& geometry, MergedGeometry::IndexRange casters,
                         const Mat4& viewProjection, int size) {
  if (!Ensure(size)) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size, size);
  // glClear obeys the depth mask, so with writes left off the old depths would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // the casters' faces were chosen already
  glDisable(GL_BLEND);
  glUseProgram(program_.id());
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  geometry.Draw(casters);
  return true;
}

}  // namespace engine
