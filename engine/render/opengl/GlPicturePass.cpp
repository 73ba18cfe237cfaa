#include "engine/render/opengl/GlPicturePass.h"

namespace engine {

namespace {

// Two triangles covering the viewport, made from the vertex number alone.
constexpr const char* kVertex = R"(#version 330 core
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1),
                                 vec2(0, 1), vec2(1, 0), vec2(1, 1));
out vec2 vUv;
void main() {
  vUv = kCorners[gl_VertexID];
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture's own nearest filtering stretches it.
constexpr const char* kFragment = R"(#version 330 core
uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = texture(uPicture, vUv);
}
)";

}  // namespace

GlPicturePass::GlPicturePass()
    : program_("picture", kVertex, kFragment), picture_(program_.Uniform("uPicture")) {
  glGenVertexArrays(1, &emptyVertexArray_);
}

GlPicturePass::~GlPicturePass() {
  glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlPicturePass::Draw(GLuint texture, int targetWidth, int targetHeight) const {
  if (targetWidth <= 0 || targetHeight <= 0) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glViewport(0, 0, targetWidth, targetHeight);
  glUseProgram(program_.id());
  glUniform1i(picture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(0, 0);  // the scene's filtering sampler would blur the stretch
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace engine
