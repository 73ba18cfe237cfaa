#pragma once

namespace engine {
class Scene;
}

namespace game {
class reklamkontrol;
}

namespace content {

// The scene's advertising controller on its own object, "reklamkontrol"; any scene that offers
// advertisements adds it while it is built, before the controls bound to it.
game::reklamkontrol& AddReklamKontrol(engine::Scene& scene);

}  // namespace content
