#pragma once

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/ScenePass.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlFramebuffer.h"
#include "engine/render/opengl/GlShaderProgram.h"
#include "engine/render/painter/CanvasPainter.h"
#include "engine/render/painter/ShelfPacker.h"
#include "engine/render/painter/WorldCanvasPlacement.h"

namespace engine {

class GlTextureCache;
class UiFonts;

// Draws world canvases (labels over registers and heads) into the 3D picture. Each canvas is
// painted like a screen canvas, with the UI's fonts and look, at its billboard placement's
// size, into a sheet of label pictures; the 3D picture then gets one quad a label at the depth
// of its canvas's origin, so walls and shelves in front hide it. A software rasterizer pays for
// every glyph's triangles, so a label is painted again only when what it paints changes (its
// text, colour or size on screen). Looking costs too: each frame looks again at the labels
// looked at longest ago, kLooksPerFrame of them (a new label at once), so with more labels
// than that a change shows a few frames late; meanwhile a label's last picture follows it,
// stretched to its size on screen. Labels blend farthest
// first and write no depth, so they never cut holes in each other. A label is at most
// kLargestLabel pixels; beyond that it is cut. A frame with nothing to show makes no GL calls.
// Build and destroy it with the GL context current; the atlas's texture must be uploaded
// before Draw (its TexID is read each frame).
class WorldCanvasPass : public ScenePass {
 public:
  static constexpr int kLargestLabelWidth = 2048;
  static constexpr int kLargestLabelHeight = 512;
  static constexpr int kLooksPerFrame = 10;
  static constexpr int kSheetSize = 2048;

  struct Stats {
    int canvases = 0;  // placed in view
    int vertices = 0;  // of what they paint
    int repaints = 0;  // labels painted into the sheet
    int drawCalls = 0;
  };

  WorldCanvasPass(const UiFonts& fonts, GlTextureCache& textures, const ImFontAtlas& atlas);
  ~WorldCanvasPass() override;
  WorldCanvasPass(const WorldCanvasPass&) = delete;
  WorldCanvasPass& operator=(const WorldCanvasPass&) = delete;

  void Draw(Scene& scene, const SceneView& view) override;

  const Stats& lastFrame() const { return stats_; }

 private:
  // A label's picture in the sheet.
  struct Picture {
    std::size_t paintedHash = 0;
    FramebufferRect slot;   // room in the sheet, rows from the top
    FramebufferRect used;   // the part the picture covers
    Vec2 origin{0.0f};      // where the canvas's origin was in the painted pixels
    Vec2 paintedMin{0.0f};  // painted pixel that lands on used's top-left
    float pixelsPerUnit = 0.0f;
    std::uint64_t seen = 0;  // frame numbers
    std::uint64_t lookedAt = 0;
  };

  // Paints the pictures that are missing or, of the labels looked at this frame, stale; false
  // when the sheet ran out of room, after which it is empty.
  bool UpdatePictures(bool afterEmptying);
  void UseProgram();
  // Binds the sheet and sets it up for painting pictures, once a frame; false when there is
  // no sheet.
  bool BeginSheet();
  void PaintScratch(const PlacedCanvas& placed, Vec2 origin);
  bool Repaint(Picture& picture, Vec2 origin, float pixelsPerUnit, std::size_t hash);
  void Upload(const ImDrawVert* vertices, int count, const float* depths, const ImDrawIdx* indices,
              int indexCount);
  void AddQuad(const Picture& picture, const WorldCanvasPlacement& at);

  const ImFontAtlas& atlas_;
  CanvasPainter painter_;
  std::unique_ptr<ImDrawListSharedData> shared_;
  std::unique_ptr<ImDrawList> scratch_;
  std::vector<ImDrawVert> quadVertices_;
  std::vector<ImDrawIdx> quadIndices_;
  std::vector<float> quadDepths_;
  std::vector<PlacedCanvas> canvases_;
  std::unordered_map<const Canvas*, Picture> pictures_;
  std::vector<std::pair<std::uint64_t, std::size_t>> looks_;  // when looked at, canvas index
  std::vector<float> depths_;  // one a vertex of the list being drawn
  GlFramebuffer sheet_;
  ShelfPacker packer_;
  std::uint64_t frame_ = 0;
  bool paintingSheet_ = false;
  GLint target_ = 0;  // and viewport_: the 3D picture's, while the sheet is bound
  GLint viewport_[4] = {};
  GlShaderProgram program_;
  GLint targetSize_;
  GLint offset_;
  GLint picture_;
  GLuint sampler_ = 0;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint depthBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  Stats stats_;
};

}  // namespace engine
