#include "engine/render/painter/CanvasDrawOrder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPointerTargets.h"

namespace engine {

void ScreenCanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (const auto& object : scene.objects()) {
    if (!IsLive(object.get())) continue;
    for (const auto& component : object->components()) {
      auto* canvas = dynamic_cast<Canvas*>(component.get());
      if (canvas && IsLive(canvas) && !canvas->worldSpace && Canvas::RootOf(*object) == canvas) {
        // After its equals, so creation order breaks ties; no sort buffer to allocate.
        const auto at =
            std::upper_bound(out.begin(), out.end(), canvas->sortingOrder,
                             [](int order, const Canvas* c) { return order < c->sortingOrder; });
        out.insert(at, canvas);
        break;
      }
    }
  }
}

}  // namespace engine
