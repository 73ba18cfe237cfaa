#include "engine/render/painter/CanvasDrawOrder.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void ScreenCanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
  // Canvases register with the event system when enabled: without it there are none.
  if (const auto* events = scene.FindSystem<UiEventSystem>()) {
    events->ScreenCanvasesInDrawOrder(out);
  } else {
    out.clear();
  }
}

}  // namespace engine
