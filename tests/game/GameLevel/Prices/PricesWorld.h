#pragma once

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Texture.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Culture.h"
#include "game/GameLevel/GameManager.h"
#include "tests/support/TempDir.h"

namespace pricestest {

// Goods are bought for twice their index, so good 6 costs 12 and first sells for 17.
inline constexpr int PurchasePrice(int product) {
  return 2 * product;
}

// A game level cut down to what the sale-price rules touch: the product list (its last entry
// the cargo box), the purchase prices, the price page's rows (row n: a price label reading "-"
// and a name label "Good n"), the price tag, the product icons and the sound slots, in a
// fresh data folder. The level has started, so the first-run prices are written.
class PricesWorld {
 public:
  explicit PricesWorld(const engine::Culture& culture = engine::Culture::Invariant(),
                       int rows = game::GameManager::kGoodsCount);

  engine::Application& app() { return app_; }
  engine::SettingsStore& settings() { return app_.settings(); }
  game::GameManager& manager() { return *manager_; }

  const std::string& RowPrice(int row);
  const std::string& Tag(int line);  // EtiketText[line]
  engine::TextureRef TagIcon() const;
  static engine::TextureRef Icon(int product);  // UrunlerSprite[product]
  float SalePrice(int product);
  std::vector<std::string> TakePlayed();  // the sound clips started since the last call

 private:
  testsupport::TempDir folder_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

}  // namespace pricestest
