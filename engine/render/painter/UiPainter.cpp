#include "engine/render/painter/UiPainter.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlTextureCache.h"
#include "engine/render/painter/CanvasDrawOrder.h"
#include "engine/render/painter/CanvasPainter.h"
#include "engine/render/painter/CanvasViewport.h"
#include "engine/render/painter/FlatShading.h"
#include "engine/render/painter/UiCoverage.h"
#include "engine/render/painter/UiFonts.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// ImGui wants a positive frame time; nothing of ours reads it.
constexpr float kImGuiFrameTime = 1.0f / 60.0f;
// The layer is laid over the frame in squares of this many pixels that the UI draws on.
constexpr int kCoverCell = 32;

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
  // Lines drawn as plain triangles shade flat too.
  ImGui::GetStyle().AntiAliasedLinesUseTex = false;
  fonts_ = std::make_unique<UiFonts>(*io.Fonts, fontFile);
  shading_ = std::make_unique<FlatShading>();
  canvasPainter_ = std::make_unique<CanvasPainter>(*fonts_, *textures_);
  ready_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!ready_) Log::Error("ui painter: the ImGui OpenGL 3 backend did not start; no UI is drawn");
}

UiPainter::~UiPainter() {
  {
    const ContextScope scope(context_);
    if (ready_) ImGui_ImplOpenGL3_Shutdown();
  }
  ImGui::DestroyContext(context_);
}

void UiPainter::Draw(Scene& scene, int viewportWidth, int viewportHeight) {
  if (!ready_ || viewportWidth <= 0 || viewportHeight <= 0) return;
  const ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 viewportSize(static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
  io.DisplaySize = ImVec2(viewportSize.x, viewportSize.y);
  io.DeltaTime = kImGuiFrameTime;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  shading_->BeginFrame(viewportSize);

  const auto* events = scene.FindSystem<UiEventSystem>();
  const InputField* focused = events ? events->focusedField() : nullptr;
  const CanvasPainter::Frame frame{
      ImGui::GetBackgroundDrawList(), shading_.get(), io.Fonts->TexID,
      io.Fonts->TexUvWhitePixel,      focused,        CaretShown(scene, focused)};
  ScreenCanvasesInDrawOrder(scene, canvases_);
  for (Canvas* canvas : canvases_) {
    canvasPainter_->Paint(*canvas, CanvasViewport(canvas->size(), viewportSize), frame);
  }

  ImGui::Render();
  PaintThroughLayer(*ImGui::GetDrawData(), viewportWidth, viewportHeight);
  // A shared cache is swept by its owner.
  if (ownTextures_) ownTextures_->ReleaseUnused();
}

void UiPainter::PaintThroughLayer(ImDrawData& data, int width, int height) {
  if (data.TotalVtxCount == 0) return;
  GLint target = 0;
  GLint viewport[4] = {};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport);
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  glDisable(GL_SCISSOR_TEST);
  // A texture id may come back for a new texture after an upload, with other pixels.
  if (textures_->uploadCount() != uploadsSeen_) {
    uploadsSeen_ = textures_->uploadCount();
    painted_.Forget();
  }
  const bool resized = layer_.width() != width || layer_.height() != height;
  layerRefused_ = layerRefused_ || !layer_.Ensure(width, height, 0, GlFramebuffer::Depth::None);
  if (layerRefused_) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    ImGui_ImplOpenGL3_RenderDrawData(&data);
  } else {
    if (painted_.Update(data) || resized) {
      glBindFramebuffer(GL_FRAMEBUFFER, layer_.id());
      glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      // ImGui blends colour by source alpha and alpha by one, which leaves the layer
      // premultiplied.
      ImGui_ImplOpenGL3_RenderDrawData(&data);
      cover_ = UiCoverage(data, width, height, kCoverCell);
      ++layerPaints_;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    layerPass_.Draw(layer_.colorTexture(), width, height, GlPicturePass::Blend::PremultipliedOver,
                    cover_);
  }
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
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
