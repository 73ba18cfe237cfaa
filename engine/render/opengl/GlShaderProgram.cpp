/*
 * Compiles a vertex and a fragment source, links them into one GL program and owns that program
 * until destruction. The constructor sends both stages through Compile, which logs a failure and
 * returns 0, and links only if both gave a shader. Whichever step fails, program_ ends as 0 and
 * the object can still be destroyed normally. Constructor and destructor both call GL, so a
 * context must be current for each.
 */
#include "engine/render/opengl/GlShaderProgram.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length GL reports counts the terminating null; with no log it is 0, and one byte is still
  // allocated.
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text;
}

GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const GLchar* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The explicit length is needed because a string_view need not end in a null.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    Log::Error("Shader '" + std::string(name) + "' (" +
               (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
               ") does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlShaderProgram::GlShaderProgram(std::string_view name, std::string_view vertexSource,
                                 std::string_view fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
      Log::Error("Shader '" + std::string(name) + "' does not link: " + InfoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A linked program keeps its own copy; 0 is ignored by glDeleteShader.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
}

GlShaderProgram::~GlShaderProgram() {
  glDeleteProgram(program_);
}

}  // namespace engine
