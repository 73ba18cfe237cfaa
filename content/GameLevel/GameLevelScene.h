#pragma once

namespace engine {
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace content {

inline constexpr int kGameLevelBuildIndex = 1;

// The game level: the town block with the four stores and the wholesaler, the player, the
// store-object and product templates, and the HUD, all wired to the level's GameManager.
void BuildGameLevel(engine::Scene& scene);

}  // namespace content
