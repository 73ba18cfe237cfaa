#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"

namespace checkouttest {

inline constexpr int kProducts = game::GameManager::kProductCount;

// A level cut down to one register and what its line and panel touch: the controller (switched
// off, so only what a test calls runs) with the panel's buttons, labels and sound slots, product
// templates "Urun<n>", and the register: RafKontrol with its counter section, children by role
// with the line on child 5 and its price label. Every product's purchase price is 10 and its
// sale price 12.5 unless a test sets another. One cashier is hired, its figure "Calisan0" an
// animator only. Frames are 1/60 s; random numbers are seeded.
class CheckoutWorld {
 public:
  CheckoutWorld();

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  game::GameManager& manager() { return *manager_; }
  game::KasaSiraAyarla& line() { return *line_; }
  game::RafKontrol& rafKontrol() { return *rafKontrol_; }
  engine::GameObject& register_() { return *register_object_; }
  engine::GameObject& point() { return line_->gameObject(); }
  engine::GameObject& counter() { return *rafKontrol_->Raflar.at(0); }
  engine::GameObject& exit() { return *exit_; }

  void Step(int frames = 1) { app_.Step(frames); }
  void Wait(float seconds);
  int Money();
  void SetSalePrice(int product, float price);
  std::vector<std::string> TakeSounds();

  // A hand-built customer with `bag`, stopped at the register's point with it as its target,
  // as route following leaves it; it walks on to exit() when it has paid.
  engine::GameObject& Arrive(std::vector<int> bag);
  // Arrive, then the frames for the contact and the placement.
  engine::GameObject& ArriveAndSettle(std::vector<int> bag);
  // The products on the counter, by template name, in the order they lie.
  std::vector<std::string> CounterProducts();
  // The slot a customer stands in (by its place under the point), or -1 between slots.
  int SlotOf(const engine::GameObject& customer);
  int MoveStateOf(const engine::GameObject& customer);
  // The player arranges (or stops arranging) the register.
  void Arrange(bool arranging);
  // The player arranging the register presses its cashier button.
  void PutCashierToWork();
  // The cashier's figure at the register, or none.
  engine::GameObject* Cashier();

 private:
  engine::SceneRegistry Registry();

  std::deque<engine::Template> products_;  // outlive the scene that copies them
  std::deque<engine::Template> staff_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
  game::KasaSiraAyarla* line_ = nullptr;
  game::RafKontrol* rafKontrol_ = nullptr;
  engine::GameObject* register_object_ = nullptr;
  engine::GameObject* exit_ = nullptr;
  int customers_ = 0;
};

}  // namespace checkouttest
