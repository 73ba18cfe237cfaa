#include "engine/render/painter/WorldCanvasPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

std::optional<WorldCanvasPlacement> PlaceWorldCanvas(Vec3 position, float metresPerUnit,
                                                     const SceneView& view) {
  const float scale = std::abs(metresPerUnit);
  if (!(scale > 0.0f) || !std::isfinite(scale)) return std::nullopt;
  const Vec4 clip = view.viewProjection * Vec4(position, 1.0f);
  // Outside the depth range: behind the eye, nearer than the near plane, or past the far one.
  if (!(clip.w > 0.0f) || clip.z < -clip.w || clip.z > clip.w) return std::nullopt;
  const Vec2 ndc = Vec2(clip) / clip.w;
  WorldCanvasPlacement placed;
  placed.origin = Vec2((ndc.x + 1.0f) * 0.5f, (1.0f - ndc.y) * 0.5f) * view.targetSize;
  placed.pixelsPerUnit = scale * view.pixelsPerMetreAtUnitDistance / clip.w;
  placed.depth = clip.z / clip.w;
  placed.distance = clip.w;
  return placed;
}

void WorldCanvasesInDrawOrder(const Scene& scene, const SceneView& view,
                              std::vector<PlacedCanvas>& out) {
  out.clear();
  // Canvases register with the event system when enabled: without it there are none.
  const auto* events = scene.FindSystem<UiEventSystem>();
  if (!events) return;
  for (const Ref<Canvas>& ref : events->canvases()) {
    Canvas* canvas = ref.get();
    if (!IsLive(canvas) || !canvas->worldSpace || Canvas::RootOf(canvas->gameObject()) != canvas) {
      continue;
    }
    const Transform& transform = canvas->transform();
    if (auto placed = PlaceWorldCanvas(transform.position(), transform.lossyScale().y, view)) {
      out.push_back(PlacedCanvas{canvas, *placed});
    }
  }
  // Stable: canvases at one distance keep the order they were enabled in.
  std::stable_sort(out.begin(), out.end(), [](const PlacedCanvas& a, const PlacedCanvas& b) {
    return a.placement.distance > b.placement.distance;
  });
}

}  // namespace engine
