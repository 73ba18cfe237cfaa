#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;
class MusteriKontrol;
class Pedestrian;

// A point customers walk to: a shelf's or register's customer point, the main entrance, the
// spawner object or a spawn point. Its trigger moves each customer along its route; at a
// display shelf it runs the customers' visits, one at a time.
class MusteriTarget : public engine::Component {
  DK_COMPONENT(MusteriTarget, engine::Component)

 public:
  static constexpr float kWalkSpeed = 1.3f;
  static constexpr float kTurnRate = 10.0f;

  engine::Ref<engine::GameObject> NextTarget;  // set on relays: sends customers on to it
  engine::Ref<GameManager> gameManager;
  bool DoluMu = false;                                   // a customer is taking products here
  std::vector<engine::Ref<MusteriKontrol>> MusteriSira;  // waiting here, in order of arrival

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // Route following for a customer that has just touched this point.
  void MusteriGeldi(engine::GameObject& customer);
  engine::Routine UrunAlAnim(engine::Ref<Pedestrian> ped, engine::Ref<MusteriKontrol> musK);
  engine::Routine BekletUrunAlAnim();

 private:
  // Speeds 0, standing; StopHere also puts it exactly on this point.
  static void Stand(Pedestrian& walker);
  void StopHere(Pedestrian& walker) const;
};

}  // namespace game
