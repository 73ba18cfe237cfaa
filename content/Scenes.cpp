#include "content/Scenes.h"

#include "content/demo/DemoRoom.h"

namespace content {

engine::SceneRegistry BuildScenes() {
  engine::SceneRegistry registry;
  registry.Add(0, "Demo", BuildDemoRoom);
  return registry;
}

}  // namespace content
