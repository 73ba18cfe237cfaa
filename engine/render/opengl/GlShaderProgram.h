#pragma once

#include <string_view>

#include "engine/render/opengl/GlApi.h"

namespace engine {

// A linked vertex + fragment program. Compile or link errors are logged and leave the program
// invalid (id() 0: drawing with it draws nothing) rather than stopping the game.
class GlShaderProgram {
 public:
  GlShaderProgram(std::string_view name, std::string_view vertexSource,
                  std::string_view fragmentSource);
  ~GlShaderProgram();
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  GLuint id() const { return program_; }
  bool valid() const { return program_ != 0; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
