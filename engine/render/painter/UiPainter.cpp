#include "engine/render/painter/UiPainter.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlTextureCache.h"
#include "engine/render/painter/CanvasDrawOrder.h"
#include "engine/render/painter/CanvasPainter.h"
#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/UiCells.h"
#include "engine/render/painter/UiFonts.h"
#include "engine/render/painter/WorldCanvasPass.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// ImGui wants a positive frame time; nothing of ours reads it.
constexpr float kImGuiFrameTime = 1.0f / 60.0f;
// The layer is painted and laid over the frame in squares of this many pixels.
constexpr int kCell = 32;
// More stale parts than this are painted again as the one rectangle around them all, since
// each part paints the whole draw data clipped to it.
constexpr std::size_t kMostRepaintedParts = 4;

FramebufferRect Union(const std::vector<FramebufferRect>& parts) {
  int x0 = parts.front().x;
  int y0 = parts.front().y;
  int x1 = x0 + parts.front().width;
  int y1 = y0 + parts.front().height;
  for (const FramebufferRect& p : parts) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x + p.width);
    y1 = std::max(y1, p.y + p.height);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

ImVec4 Intersection(const ImVec4& a, const ImVec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Makes the painter's ImGui context current for a scope, and gives the caller's back after.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

UiPainter::UiPainter(const std::filesystem::path& fontFile, GlTextureCache* textures)
    : ownTextures_(textures ? nullptr : std::make_unique<GlTextureCache>()),
      textures_(textures ? textures : ownTextures_.get()) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();  // current now if none was
  ImGui::SetCurrentContext(previous);
  const ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  fonts_ = std::make_unique<UiFonts>(*io.Fonts, fontFile);
  canvasPainter_ = std::make_unique<CanvasPainter>(*fonts_, *textures_);
  ready_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!ready_) {
    Log::Error("ui painter: the ImGui OpenGL 3 backend did not start; no UI is drawn");
    return;
  }
  // Now rather than at the first UI frame: the 3D pass draws world canvases with the atlas
  // before that.
  ImGui_ImplOpenGL3_CreateDeviceObjects();
  worldCanvases_ = std::make_unique<WorldCanvasPass>(*fonts_, *textures_, *io.Fonts);
}

UiPainter::~UiPainter() {
  worldCanvases_.reset();
  {
    const ContextScope scope(context_);
    if (ready_) ImGui_ImplOpenGL3_Shutdown();
  }
  ImGui::DestroyContext(context_);
}

void UiPainter::Draw(Scene& scene, int viewportWidth, int viewportHeight) {
  Prepare(scene, viewportWidth, viewportHeight);
  Overlay();
}

void UiPainter::Prepare(Scene& scene, int viewportWidth, int viewportHeight) {
  overlay_ = {};
  if (!ready_ || viewportWidth <= 0 || viewportHeight <= 0) return;
  const ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 viewportSize(static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
  io.DisplaySize = ImVec2(viewportSize.x, viewportSize.y);
  io.DeltaTime = kImGuiFrameTime;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();

  const auto* events = scene.FindSystem<UiEventSystem>();
  const InputField* focused = events ? events->focusedField() : nullptr;
  const CanvasPainter::Frame frame{ImGui::GetBackgroundDrawList(), io.Fonts->TexID,
                                   io.Fonts->TexUvWhitePixel, focused, CaretShown(scene, focused)};
  ScreenCanvasesInDrawOrder(scene, canvases_);
  for (Canvas* canvas : canvases_) {
    canvasPainter_->Paint(*canvas, CanvasViewport(canvas->size(), viewportSize), frame);
  }

  ImGui::Render();
  ImDrawData& data = *ImGui::GetDrawData();
  if (data.TotalVtxCount > 0) {
    UpdateLayer(data, viewportWidth, viewportHeight);
    overlay_ = {viewportWidth, viewportHeight};
  }
  // A shared cache is swept by its owner.
  if (ownTextures_) ownTextures_->ReleaseUnused();
}

void UiPainter::UpdateLayer(ImDrawData& data, int width, int height) {
  GLint target = 0;
  GLint viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  // A texture id may come back for a new texture after an upload, with other pixels. (A layer
  // of another size needs nothing here: its cells all differ from the old size's.)
  if (textures_->uploadCount() != uploadsSeen_) {
    uploadsSeen_ = textures_->uploadCount();
    painted_.Forget();
    cells_ = UiCells();
  }
  layerRefused_ = layerRefused_ || !layer_.Ensure(width, height, 0, GlFramebuffer::Depth::None);
  if (!layerRefused_ && painted_.Update(data)) {
    UiCells cells(data, width, height, kCell);
    RepaintLayer(data, cells.ChangedSince(cells_), height);
    cells_ = std::move(cells);
    cover_ = cells_.Covered();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void UiPainter::Overlay() {
  const PendingOverlay pending = std::exchange(overlay_, {});
  if (pending.width <= 0) return;
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  if (layerRefused_) {
    const ContextScope scope(context_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  } else {
    layerPass_.Draw(layer_.colorTexture(), pending.width, pending.height,
                    GlPicturePass::Blend::PremultipliedOver, cover_);
  }
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

void UiPainter::RepaintLayer(ImDrawData& data, std::vector<FramebufferRect> stale, int height) {
  if (stale.empty()) return;
  if (stale.size() > kMostRepaintedParts) stale = {Union(stale)};
  glBindFramebuffer(GL_FRAMEBUFFER, layer_.id());
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  for (const FramebufferRect& part : stale) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.width, part.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // ImGui scissors each command by its clip rectangle: narrowed to the part, the rest of the
    // layer is left as it is. ImGui's rectangles run from the top.
    const auto top = static_cast<float>(height - part.y - part.height);
    const ImVec4 partClip(static_cast<float>(part.x) + data.DisplayPos.x, top + data.DisplayPos.y,
                          static_cast<float>(part.x + part.width) + data.DisplayPos.x,
                          top + static_cast<float>(part.height) + data.DisplayPos.y);
    clips_.clear();
    for (int l = 0; l < data.CmdListsCount; ++l) {
      for (ImDrawCmd& command : data.CmdLists[l]->CmdBuffer) {
        clips_.push_back(command.ClipRect);
        command.ClipRect = Intersection(command.ClipRect, partClip);
      }
    }
    // ImGui blends colour by source alpha and alpha by one, which leaves the layer
    // premultiplied.
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    auto clip = clips_.begin();
    for (int l = 0; l < data.CmdListsCount; ++l) {
      for (ImDrawCmd& command : data.CmdLists[l]->CmdBuffer) command.ClipRect = *clip++;
    }
  }
  ++layerPaints_;
}

bool UiPainter::CaretShown(const Scene& scene, const InputField* focused) {
  const Clock* clock = scene.services().clock;
  const double now = clock ? clock->unscaledTime() : 0.0;
  // The blink starts over on each new focus, so the caret shows at once.
  if (focused != focused_.get()) {
    focused_ = Ref<const InputField>(focused);
    focusedSince_ = now;
  }
  if (!focused) return false;
  return std::fmod(now - focusedSince_, 2.0 * kCaretBlinkHalfPeriod) < kCaretBlinkHalfPeriod;
}

}  // namespace engine
