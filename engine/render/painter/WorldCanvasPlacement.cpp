#include "engine/render/painter/WorldCanvasPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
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
  for (const auto& object : scene.objects()) {
    if (!IsLive(object.get())) continue;
    for (const auto& component : object->components()) {
      auto* canvas = dynamic_cast<Canvas*>(component.get());
      if (!canvas || !IsLive(canvas) || !canvas->worldSpace || Canvas::RootOf(*object) != canvas) {
        continue;
      }
      const Transform& transform = object->transform();
      if (auto placed = PlaceWorldCanvas(transform.position(), transform.lossyScale().y, view)) {
        out.push_back(PlacedCanvas{canvas, *placed});
      }
      break;
    }
  }
  // Stable: canvases at one distance keep creation order.
  std::stable_sort(out.begin(), out.end(), [](const PlacedCanvas& a, const PlacedCanvas& b) {
    return a.placement.distance > b.placement.distance;
  });
}

}  // namespace engine
