// What 40 world-space labels (prices over registers, remarks over heads) add to the 3D pass at
// 1280 x 720: the same scene drawn with its labels shown and hidden. Run under xvfb-run.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/opengl/GlApi.h"
#include "engine/render/opengl/GlRenderer.h"
#include "engine/render/painter/UiPainter.h"
#include "engine/render/painter/WorldCanvasPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GlTestContext.h"
#include "tests/support/TestWorld.h"

namespace {

// Builds one scene of a camera, a light, a floor and a grid of text canvases, and times drawing it
// with the canvases inactive (argument 0) and active (argument 1), so the difference is their
// cost. One benchmark times the renderer's whole frame, the other the canvas pass alone, with a
// view worked out from the same camera. Both share the scene, so each sets the canvases'
// visibility before its timed loop.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLabels = 40;

class LabelledScene {
 public:
  LabelledScene() {
    engine::Log::SetEchoToStderr(false);
    // Without a context the renderer, the painter and the label pointers stay null, so callers
    // must check ok() before Show or any draw.
    if (!gl_.ok()) return;
    renderer_ = std::make_unique<engine::GlRenderer>();
    painter_ = std::make_unique<engine::UiPainter>(engine::UiPainter::kDefaultFontFile,
                                                   &renderer_->textures());
    renderer_->SetScenePass(painter_->worldCanvases());
    engine::Scene& scene = world_.scene();
    engine::GameObject& eye = scene.CreateObject("Eye");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition(engine::Vec3(0.0f, 2.5f, -6.0f));
    const auto& camera = eye.AddComponent<engine::Camera>();
    const engine::Mat4 projection = camera.projectionMatrix(static_cast<float>(kWidth) / kHeight);
    view_.viewProjection = projection * camera.viewMatrix();
    view_.targetSize = engine::Vec2(kWidth, kHeight);
    // For a perspective projection, [1][1] is the cotangent of half the vertical field of view: at
    // 60 degrees, 1.732 * 720 * 0.5 gives about 624 pixels per metre.
    view_.pixelsPerMetreAtUnitDistance = projection[1][1] * kHeight * 0.5f;
    scene.CreateObject("Sun").AddComponent<engine::Light>();
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetLocalScale(engine::Vec3(40.0f, 0.1f, 40.0f));
    floor.AddComponent<engine::MeshRenderer>(
        engine::PrimitiveMesh::Box,
        std::make_shared<engine::Material>("Floor", engine::Color{0.6f, 0.6f, 0.55f, 1.0f}));
    for (int i = 0; i < kLabels; ++i) {
      engine::GameObject& label = scene.CreateObject("Label");
      // Eight columns 1 m apart and five rows 1.5 m apart: label 39 stands at x 3.5, y 1.8, z 8,
      // which is 14 m in front of the eye along z.
      label.transform().SetPosition(engine::Vec3(static_cast<float>(i % 8) - 3.5f,
                                                 1.8f + 0.1f * static_cast<float>(i % 3),
                                                 2.0f + static_cast<float>(i / 8) * 1.5f));
      // Scales canvas units to metres: the 600 x 100 text box below becomes 1.5 x 0.25 m.
      label.transform().SetLocalScale(engine::Vec3(0.0025f));
      label.AddComponent<engine::Canvas>().worldSpace = true;
      engine::GameObject& line = scene.CreateObject("MusteriText", &label.transform());
      auto& text = line.AddComponent<engine::Text>();
      engine::RectTransform::Require(line).SetSizeDelta(engine::Vec2(600.0f, 100.0f));
      text.fontSize = 40;
      text.alignment = engine::TextAlignment::MiddleCenter;
      text.SetText("<color=yellow>Cola</color> Products are expensive! " + std::to_string(i));
      labels_[i] = &label;
    }
  }

  bool ok() const { return gl_.ok(); }
  void Show(bool shown) {
    for (engine::GameObject* label : labels_) label->SetActive(shown);
  }
  void Draw() {
    renderer_->Draw(world_.scene(), kWidth, kHeight);
    glFinish();  // the software rasterizer's work, not just its queue
  }
  // The labels' pass alone, over the window's picture, seen as the renderer's camera sees it.
  void DrawLabelsOnly() {
    painter_->worldCanvases()->Draw(world_.scene(), view_);
    glFinish();
  }
  const engine::WorldCanvasPass::Stats& labelStats() const {
    return painter_->worldCanvases()->lastFrame();
  }

 private:
  // Declared first, so the context exists before the renderer and painter are made and outlives
  // them. The painter, which was given the renderer's textures, is likewise destroyed before the
  // renderer.
  testsupport::GlTestContext gl_{kWidth, kHeight};
  testsupport::TestWorld world_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<engine::UiPainter> painter_;
  engine::GameObject* labels_[kLabels] = {};
  engine::SceneView view_;
};

// Built on the first call and kept until exit, so the library's repeated calls of a benchmark
// don't pay for the setup again.
LabelledScene& Shared() {
  static LabelledScene scene;
  return scene;
}

void BM_SceneWithLabels(benchmark::State& state) {
  LabelledScene& scene = Shared();
  if (!scene.ok()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  scene.Show(state.range(0) != 0);
  for (auto _ : state) scene.Draw();
  // Read after the loop, so the counters describe a single draw and not a sum over the iterations.
  state.counters["labels"] = scene.labelStats().canvases;
  state.counters["vertices"] = scene.labelStats().vertices;
  state.counters["repaints"] = scene.labelStats().repaints;
}
// Wall time also counts rendering done on the driver's own threads, which this thread's CPU time
// would miss.
BENCHMARK(BM_SceneWithLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LabelPassAlone(benchmark::State& state) {
  LabelledScene& scene = Shared();
  if (!scene.ok()) {
    state.SkipWithError("no window (run under xvfb-run)");
    return;
  }
  scene.Show(state.range(0) != 0);
  // An untimed full frame gives the timed passes a finished picture to draw over.
  scene.Draw();
  for (auto _ : state) scene.DrawLabelsOnly();
  state.counters["labels"] = scene.labelStats().canvases;
  state.counters["drawCalls"] = scene.labelStats().drawCalls;
}
BENCHMARK(BM_LabelPassAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
