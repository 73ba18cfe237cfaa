#pragma once

// The pieces BuildGarage puts together; each Garage<Part>.cpp builds one and points the
// manager's fields at what it made.

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game {
class GarageManager;
}

namespace content {

class UiBuilder;
struct HudPlace;

namespace garage {

// The showroom: floor, stand, walls, lights and camera, the four vehicles with their paint,
// wraps and plates, and the two characters.
void BuildShowroom(engine::Scene& scene, game::GarageManager& manager);
// The menu over the showroom: money, company and level, the vehicle and store cards, the play
// button, the loading panel, the offers and the fade cover.
void BuildGarageHud(engine::Scene& scene, game::GarageManager& manager);
// The strip of the four vehicles (swipeCar) on a card at `place`, in step with the shown one.
void BuildVehicleStrip(UiBuilder& ui, game::GarageManager& manager, engine::Transform& canvas,
                       const HudPlace& place);
// The strip of the four stores (swipeMenu) on the store card, its top `top` below the card's, in
// step with the store shown.
void BuildStoreStrip(UiBuilder& ui, game::GarageManager& manager, engine::Transform& card,
                     float top);
// The customisation panel over the store card, opened by the customise button (ModifyBtn).
void BuildCustomizePanel(UiBuilder& ui, game::GarageManager& manager, engine::Transform& canvas);
// The garage's sounds (GarageSesler 0, 1 and 3) and their source.
void AddGarageSounds(engine::Scene& scene, game::GarageManager& manager);

}  // namespace garage
}  // namespace content
