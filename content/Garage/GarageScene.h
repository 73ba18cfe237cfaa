#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr int kGarageBuildIndex = 0;

// The garage: the showroom with the four vehicles on their stand, the two characters, and the
// menu around them, all wired to the garage's GarageManager.
void BuildGarage(engine::Scene& scene);

}  // namespace content
