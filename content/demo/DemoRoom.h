#pragma once

namespace engine {
class Scene;
}

namespace content {

// A small room that exercises the engine until the game's own scenes arrive: a floor, a door
// with a bell, a walking character and a button that rings the bell.
void BuildDemoRoom(engine::Scene& scene);

}  // namespace content
