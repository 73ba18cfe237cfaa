#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/FontFiles.h"
#include "engine/render/opengl/GlFramebuffer.h"
#include "engine/render/opengl/GlPicturePass.h"
#include "engine/render/painter/DrawDataSnapshot.h"
#include "engine/render/painter/UiCells.h"

struct ImGuiContext;

namespace engine {

class Canvas;
class CanvasPainter;
class GlTextureCache;
class InputField;
class Scene;
class UiFonts;
class WorldCanvasPass;

// Paints a scene's screen-space UI over the frame with Dear ImGui's draw lists and its OpenGL 3
// backend. It keeps an ImGui context of its own and runs the whole ImGui frame inside Prepare;
// ImGui sees no input, since the UI event system does layout and hit testing. The UI is
// rasterized into a layer of its own with premultiplied alpha and that layer is laid over the
// frame; while the draw lists stay the same from frame to frame the layer is only laid over
// again, and when they change only the squares that paint differently are painted anew (a
// software rasterizer spends more on the UI's triangles than on the rest of a frame but the 3D
// view). Build it and destroy it with the GL context current. When the backend
// cannot start (logged), Draw, Prepare and Overlay do nothing.
class UiPainter {
 public:
  static constexpr const char* kDefaultFontFile = kRegularFontFile;
  // How long the caret of the focused input field shows, and hides, in unscaled seconds.
  static constexpr double kCaretBlinkHalfPeriod = 0.5;

  // The bold face is read from beside it ("DejaVuSans-Bold.ttf"). Sprites are uploaded through
  // `textures` (the 3D renderer's, so a texture both use goes up once) or, without one, a cache
  // of the painter's own.
  explicit UiPainter(const std::filesystem::path& fontFile = kDefaultFontFile,
                     GlTextureCache* textures = nullptr);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  bool ready() const { return ready_; }

  // Paints the scene's active screen canvases, lowest sortingOrder first, over the bound
  // framebuffer's viewport of this many pixels (the input's screen size, so that what is
  // drawn is what pointers hit): Prepare, then Overlay. Leaves the bound framebuffer, the
  // viewport and the scissor test as it found them; blending, depth test and culling off.
  void Draw(Scene& scene, int viewportWidth, int viewportHeight);
  // Draw in two halves, for a frame that draws other things in between. Prepare lays out the
  // UI and brings the layer up to date; Overlay then lays it over the bound framebuffer. A
  // software rasterizer that finds a picture it is asked to sample still being drawn (Mesa's
  // llvmpipe counts the layer's last drawing as such until it reuses that batch of work)
  // first finishes everything drawn so far: with the layer painted before the frame's other
  // drawing, laying it over the finished frame costs no such wait.
  void Prepare(Scene& scene, int viewportWidth, int viewportHeight);
  void Overlay();

  // The world canvases, for the 3D renderer to draw in its pass (GlRenderer::SetScenePass),
  // with this painter's fonts; null when the backend did not start.
  WorldCanvasPass* worldCanvases() { return worldCanvases_.get(); }

  // How many times the UI has been rasterized into its layer, wholly or in part.
  int layerPaints() const { return layerPaints_; }

 private:
  bool CaretShown(const Scene& scene, const InputField* focused);
  // What Prepare left for Overlay: a viewport of this size, none when its width is 0.
  struct PendingOverlay {
    int width = 0;
    int height = 0;
  };
  // Brings the layer up to date with `data`.
  void UpdateLayer(ImDrawData& data, int width, int height);
  // Clears the stale parts of the layer and paints `data` into them, leaving the rest.
  void RepaintLayer(ImDrawData& data, std::vector<FramebufferRect> stale, int height);

  ImGuiContext* context_ = nullptr;
  std::unique_ptr<UiFonts> fonts_;
  std::unique_ptr<GlTextureCache> ownTextures_;
  GlTextureCache* textures_;
  std::unique_ptr<CanvasPainter> canvasPainter_;
  std::unique_ptr<WorldCanvasPass> worldCanvases_;
  bool ready_ = false;
  std::vector<Canvas*> canvases_;
  Ref<const InputField> focused_;
  double focusedSince_ = 0.0;
  GlFramebuffer layer_;
  bool layerRefused_ = false;  // then the UI is drawn straight over the frame
  GlPicturePass layerPass_;
  DrawDataSnapshot painted_;
  UiCells cells_;                       // of what the layer holds
  std::vector<FramebufferRect> cover_;  // where the layer holds anything
  std::vector<ImVec4> clips_;           // the draw data's own, while narrowed
  std::size_t uploadsSeen_ = 0;
  int layerPaints_ = 0;
  PendingOverlay overlay_;
};

}  // namespace engine
