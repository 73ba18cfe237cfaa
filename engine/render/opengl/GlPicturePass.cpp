#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

namespace {

// One triangle covering the viewport, made from the vertex number alone.
constexpr const char* kVertex = R"(#version 330 core
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
uniform vec2 uScale;  // picture size over target size
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy * uScale), 0);
}
)";

}  // namespace

GlPicturePass::GlPicturePass()
    : program_("picture", kVertex, kFragment),
      picture_(program_.Uniform("uPicture")),
      scale_(program_.Uniform("uScale")) {
  glGenVertexArrays(1, &emptyVertexArray_);
}

GlPicturePass::~GlPicturePass() {
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlPicturePass::Draw(GLuint texture, int textureWidth, int textureHeight, int targetWidth,
                         int targetHeight) const {
  if (targetWidth <= 0 || targetHeight <= 0) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glViewport(0, 0, targetWidth, targetHeight);
  glUseProgram(program_.id());
  glUniform1i(picture_, 0);
  glUniform2f(scale_, static_cast<float>(textureWidth) / static_cast<float>(targetWidth),
              static_cast<float>(textureHeight) / static_cast<float>(targetHeight));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
