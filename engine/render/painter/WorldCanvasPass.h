#pragma once

#include <imgui.h>

#include <memory>
#include <vector>

#include "engine/render/ScenePass.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlShaderProgram.h"
#include "engine/render/painter/CanvasPainter.h"
#include "engine/render/painter/WorldCanvasPlacement.h"

namespace engine {

class GlTextureCache;
class UiFonts;

// Draws world canvases (labels over registers and heads) into the 3D picture: each canvas is
// painted like a screen canvas, with the UI's fonts and look, at its billboard placement, and
// every vertex of it gets the depth of its canvas's origin, so walls and shelves in front hide
// it. Labels blend farthest first and write no depth, so they never cut holes in each other.
// A frame with nothing to show makes no GL calls. Build and destroy it with the GL context
// current, after the atlas's texture is uploaded (its TexID is read each frame).
class WorldCanvasPass : public ScenePass {
 public:
  struct Stats {
    int canvases = 0;  // placed in view
    int vertices = 0;
    int drawCalls = 0;
  };

  WorldCanvasPass(const UiFonts& fonts, GlTextureCache& textures, const ImFontAtlas& atlas);
  ~WorldCanvasPass() override;
  WorldCanvasPass(const WorldCanvasPass&) = delete;
  WorldCanvasPass& operator=(const WorldCanvasPass&) = delete;

  void Draw(Scene& scene, const SceneView& view) override;

  const Stats& lastFrame() const { return stats_; }

 private:
  void Paint(const SceneView& view);
  void Submit(const SceneView& view);

  const ImFontAtlas& atlas_;
  CanvasPainter painter_;
  std::unique_ptr<ImDrawListSharedData> shared_;
  std::unique_ptr<ImDrawList> list_;
  std::vector<PlacedCanvas> canvases_;
  std::vector<float> depths_;  // one a vertex of the list
  GlShaderProgram program_;
  GLint targetSize_;
  GLint picture_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint depthBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  Stats stats_;
};

}  // namespace engine
