#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {
class Material;
class SettingsStore;
}  // namespace engine

namespace game {

// Puts the finish saved by the garage on a vehicle's body: the paint colour from "CarColorRed",
// "CarColorGreen" and "CarColorBlue", then, for a saved wrap 0..11, white and that wrap of
// `wraps`; the plain body (12) keeps the texture it has. Nothing while no finish is saved.
void ApplySavedFinish(const engine::SettingsStore& settings, engine::Material& body,
                      const std::vector<engine::TextureRef>& wraps);

}  // namespace game
