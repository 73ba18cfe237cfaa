#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"

namespace constructiontest {

// Store object types of the fixture's templates ("Nesne<type>"); the others are display
// shelves too.
inline constexpr int kDisplayShelf = 0;
inline constexpr int kBoxShelf = 1;
inline constexpr int kStockRack = 2;
inline constexpr int kRegister = 3;
inline constexpr int kFixture = 6;  // cannot be arranged, has no sections
inline constexpr int kSections = 3;
inline constexpr int kItemsPerSection = 6;
inline constexpr int kCargoBox = game::GameManager::kCargoBoxProduct;
// Where the section selector marker starts, in the object's space.
inline constexpr engine::Vec3 kMarkerStart{0.3f, 0.0f, -0.4f};
inline constexpr engine::Vec3 kInside{0.0f, 1.0f, 0.0f};
inline constexpr engine::Vec3 kOutside{0.0f, 1.0f, 40.0f};
inline constexpr float kCarryDistance = 2.0f;
inline constexpr int kPlentyOfMoney = 100000;

// A game level cut down to what the store-construction rules touch: the walking player with
// its carry point and selection contact, the look pad, the store building with its interior
// volume, the panels and labels, the stock list and the sound slots, and tiny store-object
// templates (children by role 0..6, then the sections) and product templates ("KutuUrun<n>"
// for box shelves, "KuruluUrun<n>" elsewhere), and two employee figures ("Calisan<n>", each
// with an animator). The controller is switched off, so only the
// operations a test calls run, not the level's start-up. The player starts inside the store
// with kPlentyOfMoney.
class ConstructionWorld {
 public:
  // An empty data folder keeps settings and the layout in memory.
  explicit ConstructionWorld(const std::filesystem::path& dataFolder = {});

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  engine::SettingsStore& settings() { return app_.settings(); }
  game::GameManager& manager() { return *manager_; }
  engine::GameObject& Object(const std::string& name);
  engine::GameObject& player() { return *manager_->PlayerAktif.at(0); }
  engine::GameObject& carryPoint() { return *manager_->NesneUretKonum; }
  engine::GameObject& store() { return *manager_->Magazalar.at(0); }
  const std::string& TextOf(const std::string& label);

  void Step(int frames = 1) { app_.Step(frames); }
  // Enough frames for the physics to run and report the contacts of what a test just moved.
  void Settle() { Step(3); }
  void Wait(float seconds);

  int Money() { return settings().GetInt("Para"); }
  void SetMoney(int money) { settings().SetInt("Para", money); }
  int Stock(int product);
  void SetStock(int product, int count);
  // Clip names played since the last call ("Sesler[5]" is sound slot 5).
  std::vector<std::string> TakeSounds();
  // The warning on screen, or empty when none is.
  std::string Warning();

  // The player teleports there and the triggers have answered.
  void WalkTo(engine::Vec3 position);
  // An obstacle volume around `at`, reported to what overlaps it after Settle().
  engine::GameObject& AddObstacle(engine::Vec3 at);
  // The build-menu choice of `type`, carried in front of the player.
  engine::GameObject* Build(int type);
  // Bought with money given for it and confirmed where the player stands; the player is left
  // next to it, with it selected.
  engine::GameObject& Place(int type);
  // `count` units of `product` on `section` through the arranging controls, with stock and
  // display capacity to spare, ending the arranging again.
  void PutOnShelf(engine::GameObject& object, int section, int product, int count);
  // Every scene object made from the store-object template of `type`.
  std::vector<engine::GameObject*> CopiesOf(int type);
  // The employee figures standing at the object's employee point.
  int FiguresAt(const engine::GameObject& object);

 private:
  engine::SceneRegistry Registry();

  // Declared before the application: they outlive the scene that copies them.
  std::deque<engine::Template> objects_;
  std::deque<engine::Template> boxProducts_;
  std::deque<engine::Template> displayProducts_;
  std::deque<engine::Template> employees_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

}  // namespace constructiontest
