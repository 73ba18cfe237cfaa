#pragma once

#include <imgui.h>

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class GlShaderProgram;

// Flat-coloured geometry (panels, check marks, the caret) is shaded by a program of ours that
// skips the texture fetch of ImGui's: on a software rasteriser that fetch is most of what a
// panel costs. Draw-list callbacks switch programs where the draw order moves between flat and
// textured geometry. Flat geometry keeps the atlas's white texel, so if our program cannot be
// built (logged once) ImGui's draws it the same, only slower. Needs the GL context current.
class FlatShading {
 public:
  FlatShading();
  ~FlatShading();
  FlatShading(const FlatShading&) = delete;
  FlatShading& operator=(const FlatShading&) = delete;

  // Each frame starts in ImGui's textured shading.
  void BeginFrame(Vec2 viewportSize);
  // Makes what is added next to the list flat or textured.
  void Use(ImDrawList& list, bool flat);

 private:
  static void ToFlat(const ImDrawList* list, const ImDrawCmd* command);
  static void ToTextured(const ImDrawList* list, const ImDrawCmd* command);
  void Bind();
  void Build();

  std::unique_ptr<GlShaderProgram> program_;
  int projection_ = -1;
  unsigned int imguiProgram_ = 0;  // what ToTextured goes back to
  bool buildTried_ = false;
  bool flat_ = false;
  Vec2 viewport_{1.0f};
};

}  // namespace engine
