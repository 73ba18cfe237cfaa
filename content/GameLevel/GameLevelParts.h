#pragma once

// The pieces BuildGameLevel puts together, each in its own file.

namespace engine {
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace game {
class GameManager;
}

namespace content {

// The 13 store-object templates and the product templates (display and box style), named by
// the rules the layout file relies on; built once for the process.
const engine::TemplateLibrary& GameLevelTemplates();
// Points the manager at them: MagazaNesne, Urunler, KuruluUrunler, and UrunAlisFiyatlar from
// the catalogue.
void AssignTemplates(game::GameManager& manager);

// Ground, streets, the four stores with doors, spawn points, delivery points and obstacle
// volumes, the wholesaler, the walking player with its carry point, cameras and lights.
void BuildTown(engine::Scene& scene, game::GameManager& manager);

// Every canvas, panel, label and button of the level, named after the fields that refer to
// them, with their bindings to the manager's operations; the look pad and walking stick.
void BuildHud(engine::Scene& scene, game::GameManager& manager);

// The sound slots as synthesized clips and the audio source that plays them.
void AddSounds(engine::Scene& scene, game::GameManager& manager);

}  // namespace content
