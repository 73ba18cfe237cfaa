/*
 * Builds one shared library of object templates for fixtures, shelf items, boxed items and the
 * cargo box, then fills a manager's lists with pointers looked up by name. Each template pairs a
 * name with a builder function. The library must be complete before the lookups, which the static
 * in GameLevelTemplates ensures.
 */
#include <string>

#include "content/Catalogue/Products.h"
#include "content/GameLevel/GameLevelParts.h"
#include "content/GameLevel/StoreFixtures.h"
#include "content/GameLevel/StoreProducts.h"
#include "engine/core/Template.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

static_assert(kGoodsCount == game::GameManager::kGoodsCount);
static_assert(kCargoBoxIndex == game::GameManager::kCargoBoxProduct);
static_assert(kFixtureTypeCount == game::GameManager::kObjectTypeCount);

// Product template names carry the product index as their only digits.
std::string DisplayItemName(int index) {
  return "Urun" + std::to_string(index);
}
std::string BoxedItemName(int index) {
  return "KutuUrun" + std::to_string(index);
}
constexpr char kCargoBoxName[] = "KargoKutu33";

engine::TemplateLibrary BuildLibrary() {
  engine::TemplateLibrary library;
  for (const FixtureType& fixture : FixtureTypes()) {
    // The builder keeps a reference, so the fixture table must outlive the library.
    library.Add(std::string(fixture.templateName),
                [&fixture](engine::GameObject& root) { BuildFixture(root, fixture); });
  }
  for (int i = 0; i < kGoodsCount; ++i) {
    const Product& product = ProductAt(i);
    library.Add(DisplayItemName(i),
                [&product](engine::GameObject& root) { BuildDisplayItem(root, product); });
    library.Add(BoxedItemName(i),
                [&product](engine::GameObject& root) { BuildBoxedItem(root, product); });
  }
  library.Add(kCargoBoxName, BuildCargoBox);
  return library;
}

}  // namespace

const engine::TemplateLibrary& GameLevelTemplates() {
  // Built on the first call and kept until the process ends, so managers can share its templates.
  static const engine::TemplateLibrary library = BuildLibrary();
  return library;
}

void AssignTemplates(game::GameManager& manager) {
  const engine::TemplateLibrary& library = GameLevelTemplates();
  // Clearing first lets a second call refill the lists instead of doubling them.
  manager.MagazaNesne.clear();
  for (const FixtureType& fixture : FixtureTypes()) {
    manager.MagazaNesne.push_back(library.Find(fixture.templateName));
  }
  manager.Urunler.clear();
  manager.KuruluUrunler.clear();
  for (int i = 0; i < kGoodsCount; ++i) {
    // Pushing in index order puts product i at position i of both lists.
    manager.Urunler.push_back(library.Find(BoxedItemName(i)));
    manager.KuruluUrunler.push_back(library.Find(DisplayItemName(i)));
  }
  // One cargo box serves both lists: it looks the same wherever it stands.
  const engine::Template* cargo = library.Find(kCargoBoxName);
  // Added after the loop, so the cargo box lands at index kGoodsCount.
  manager.Urunler.push_back(cargo);
  manager.KuruluUrunler.push_back(cargo);
  manager.UrunAlisFiyatlar = PurchasePrices();
}

}  // namespace content
