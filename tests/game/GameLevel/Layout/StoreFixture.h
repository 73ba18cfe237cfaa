#pragma once

// A store level cut down to what the layout file touches: four store buildings, tiny
// store-object and product templates named by the rules the file relies on, and the
// controller. Shared by the layout tests and the layout benchmark.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"

namespace layouttest {

inline constexpr int kSections = 3;
inline constexpr int kProducts = 34;  // goods 0..32 and the cargo box
inline constexpr int kBoxShelf = 1;
inline constexpr int kBareFixture = 2;  // no sections at all
inline constexpr int kDisplayShelf = 0;

// Store object type t is "Nesne<t>"; box shelves (type 1) hold "KutuUrun<n>" items and every
// other shelf "Urun<n>", so a test can tell which product list an item came from.
class StoreTemplates {
 public:
  StoreTemplates() {
    for (int t = 0; t < game::GameManager::kObjectTypeCount; ++t) {
      objects_.emplace_back("Nesne" + std::to_string(t),
                            [t](engine::GameObject& root) { BuildStoreObject(root, t); });
    }
    for (int n = 0; n < kProducts; ++n) {
      boxProducts_.emplace_back("KutuUrun" + std::to_string(n), [](engine::GameObject&) {});
      displayProducts_.emplace_back("Urun" + std::to_string(n), [](engine::GameObject&) {});
    }
  }

  void Wire(game::GameManager& manager) const {
    for (const engine::Template& t : objects_) manager.MagazaNesne.push_back(&t);
    for (const engine::Template& t : boxProducts_) manager.Urunler.push_back(&t);
    for (const engine::Template& t : displayProducts_) manager.KuruluUrunler.push_back(&t);
  }

 private:
  // Children by role: 0 the placement visual (on), 1 and 2 the normal visuals (off until
  // placed), 3..6 marker, viewpoint, customer and employee points, 7 the sections' holder.
  static void BuildStoreObject(engine::GameObject& root, int type) {
    engine::Scene& scene = root.scene();
    root.SetTag("KayitNesne");
    for (int role = 0; role < 7; ++role) {
      engine::GameObject& child = scene.CreateObject("Rol", &root.transform());
      child.SetActive(role == 0 || role > 2);
    }
    auto& shelves = root.AddComponent<game::RafKontrol>();
    shelves.rafSinir = 40;
    shelves.KutuRafMi = type == kBoxShelf;
    shelves.FashionMu = type == kBareFixture;
    if (type == kBareFixture) return;
    engine::GameObject& holder = scene.CreateObject("Raflar", &root.transform());
    for (int j = 0; j < kSections; ++j) {
      engine::GameObject& section = scene.CreateObject("Bolum", &holder.transform());
      section.transform().SetLocalPosition({-0.5f, 0.4f * static_cast<float>(j), 0.2f});
      shelves.Raflar.emplace_back(&section);
    }
  }

  std::deque<engine::Template> objects_;
  std::deque<engine::Template> boxProducts_;
  std::deque<engine::Template> displayProducts_;
};

// One run of the store level. Give it a data folder to keep the layout file between runs; an
// empty path keeps everything in memory. The controller is disabled so that only the layout
// operations the test calls run, not the whole start-up sequence.
class StoreWorld {
 public:
  explicit StoreWorld(const std::filesystem::path& dataFolder)
      : app_(Registry(templates_), Options(dataFolder)) {
    app_.LoadScene(0);
    manager_ = app_.scene()->FindObjectOfType<game::GameManager>(true);
  }

  engine::Application& app() { return app_; }
  engine::Scene& scene() { return *app_.scene(); }
  game::GameManager& manager() { return *manager_; }
  engine::GameObject& store(int index) { return *manager_->Magazalar.at(index); }

  // A store object as a confirmed placement leaves it, in the selected store.
  engine::GameObject& Place(int type, engine::Vec3 position, engine::Quat rotation) {
    const engine::Template& recipe = *manager_->MagazaNesne.at(static_cast<std::size_t>(type));
    return scene().Instantiate(recipe, &store(0).transform(), position, rotation);
  }

  // One unit of `product` on `section` of `object`, in the next slot, as the shelf code puts it.
  engine::GameObject& PutItem(engine::GameObject& object, int section, int product) {
    auto* shelves = object.GetComponent<game::RafKontrol>();
    engine::Transform& holder = shelves->Raflar.at(static_cast<std::size_t>(section))->transform();
    const auto& products = shelves->KutuRafMi ? manager_->Urunler : manager_->KuruluUrunler;
    engine::GameObject& item =
        scene().Instantiate(*products.at(static_cast<std::size_t>(product)), &holder);
    item.transform().SetLocalPosition({0.5f * static_cast<float>(holder.childCount() - 1), 0, 0});
    item.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    return item;
  }

  std::vector<engine::GameObject*> Placed() {
    return app_.scene()->FindGameObjectsWithTag("KayitNesne");
  }

  // Removes every placed store object, as at the end of a run.
  void ClearStore() {
    for (engine::GameObject* object : Placed()) scene().Destroy(*object);
    scene().FlushDestroyed();
  }

 private:
  static engine::ApplicationOptions Options(const std::filesystem::path& dataFolder) {
    engine::ApplicationOptions options;
    options.dataFolder = dataFolder;
    return options;
  }

  static engine::SceneRegistry Registry(const StoreTemplates& templates) {
    engine::SceneRegistry registry;
    registry.Add(0, "Store", [&templates](engine::Scene& scene) {
      engine::GameObject& controller = scene.CreateObject("GameManager");
      auto& manager = controller.AddComponent<game::GameManager>();
      manager.SetEnabled(false);
      templates.Wire(manager);
      for (int s = 0; s < game::GameManager::kStoreCount; ++s) {
        // Buildings stand apart and turned, so world and local poses differ.
        engine::GameObject& building = scene.CreateObject("Magaza" + std::to_string(s));
        building.transform().SetPosition({40.0f * static_cast<float>(s), 0.0f, 10.0f});
        building.transform().SetEulerAngles({0.0f, 30.0f * static_cast<float>(s + 1), 0.0f});
        manager.Magazalar.emplace_back(&building);
      }
    });
    return registry;
  }

  StoreTemplates templates_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

}  // namespace layouttest
