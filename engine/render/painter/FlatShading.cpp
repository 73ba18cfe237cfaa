#include "engine/render/painter/FlatShading.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlShaderProgram.h"

namespace engine {

namespace {

constexpr const char* kFragmentSource = R"(#version 330 core
in vec4 Frag_Color;
out vec4 Out_Color;
void main() { Out_Color = Frag_Color; }
)";

// Same attribute slots as ImGui's program, since our draws go through its vertex array.
std::string VertexSource(GLint position, GLint color) {
  return "#version 330 core\n"
         "layout (location = " +
         std::to_string(position) +
         ") in vec2 Position;\n"
         "layout (location = " +
         std::to_string(color) +
         ") in vec4 Color;\n"
         "uniform mat4 ProjMtx;\n"
         "out vec4 Frag_Color;\n"
         "void main() {\n"
         "  Frag_Color = Color;\n"
         "  gl_Position = ProjMtx * vec4(Position.xy, 0.0, 1.0);\n"
         "}\n";
}

}  // namespace

FlatShading::FlatShading() = default;
FlatShading::~FlatShading() = default;

void FlatShading::BeginFrame(Vec2 viewportSize) {
  viewport_ = viewportSize;
  flat_ = false;
}

void FlatShading::Use(ImDrawList& list, bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  list.AddCallback(flat ? &FlatShading::ToFlat : &FlatShading::ToTextured, this);
}

void FlatShading::ToFlat(const ImDrawList*, const ImDrawCmd* command) {
  static_cast<FlatShading*>(command->UserCallbackData)->Bind();
}

// Only the program changes between the two, so going back needs none of ImGui's full reset.
void FlatShading::ToTextured(const ImDrawList*, const ImDrawCmd* command) {
  glUseProgram(static_cast<const FlatShading*>(command->UserCallbackData)->imguiProgram_);
}

void FlatShading::Bind() {
  // The switch comes while ImGui's program is bound: the one to go back to, and the one whose
  // attribute slots ours must match.
  GLint current = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &current);
  imguiProgram_ = static_cast<GLuint>(current);
  if (!buildTried_) Build();
  if (!program_ || !program_->valid()) return;
  glUseProgram(program_->id());
  // The projection ImGui's backend uses for a viewport at the origin, rows running down.
  const glm::mat4 projection = glm::ortho(0.0f, viewport_.x, viewport_.y, 0.0f);
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
}

void FlatShading::Build() {
  buildTried_ = true;
  const GLint position = glGetAttribLocation(imguiProgram_, "Position");
  const GLint color = glGetAttribLocation(imguiProgram_, "Color");
  if (position < 0 || color < 0) {
    Log::Warning("ui painter: ImGui's program has no Position/Color inputs; panels shade slower");
    return;
  }
  program_ =
      std::make_unique<GlShaderProgram>("ui flat", VertexSource(position, color), kFragmentSource);
  if (!program_->valid()) {
    Log::Warning("ui painter: the flat program did not build; panels shade slower");
    return;
  }
  projection_ = program_->Uniform("ProjMtx");
}

}  // namespace engine
