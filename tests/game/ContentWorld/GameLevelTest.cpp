#include <gtest/gtest.h>

#include "content/GameLevel/GameLevelScene.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "tests/support/TempDir.h"

namespace contentworld {
namespace {

engine::SceneRegistry GameLevelOnly() {
  engine::SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

// The whole level as the player gets it, in each of the four stores.
class GameLevelTest : public ::testing::TestWithParam<int> {
 protected:
  GameLevelTest() : app_(GameLevelOnly(), Options(folder_)) {
    app_.settings().SetInt(game::keys::SeciliMagaza, GetParam());
    app_.settings().SetInt(game::keys::SonSeciliMagaza, GetParam());
    app_.LoadScene(0);
    manager_ = app_.scene()->FindObjectOfType<game::GameManager>();
    app_.Step(3);
  }

  game::GameManager& m() { return *manager_; }

  static engine::ApplicationOptions Options(const testsupport::TempDir& folder) {
    engine::ApplicationOptions options;
    options.dataFolder = folder.path();
    return options;
  }

  testsupport::TempDir folder_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

TEST_P(GameLevelTest, PlayerStartsInsideTheChosenStoreWithItsDoorOpen) {
  const int store = GetParam();
  ASSERT_NE(manager_, nullptr);
  EXPECT_TRUE(m().MarketMi);
  for (int i = 0; i < game::GameManager::kStoreCount; ++i) {
    EXPECT_EQ(m().MagazaAcikKapilar[i]->activeSelf(), i == store);
    EXPECT_EQ(m().MagazaKapaliKapilar[i]->activeSelf(), i != store);
  }
}

TEST_P(GameLevelTest, TheFirstObjectBoughtCanBePlacedWhereThePlayerStands) {
  for (int type = 0; type < game::GameManager::kObjectTypeCount; ++type) {
    app_.settings().SetInt(game::keys::Para, 20000);
    m().MagazaNesneUret(type);
    app_.Step(2);
    ASSERT_TRUE(m().SanalNesne) << "type " << type;
    engine::GameObject& placed = *m().SanalNesne;
    m().NesneUretimOnayla();
    EXPECT_EQ(placed.tag(), "KayitNesne") << "type " << type;
    EXPECT_TRUE(placed.transform().IsChildOf(m().Magazalar[GetParam()]->transform()));
    // Clear the spot again for the next type.
    app_.scene()->Destroy(placed);
    app_.Step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(EachStore, GameLevelTest, ::testing::Range(0, 4),
                         [](const auto& info) { return "Store" + std::to_string(info.param); });

}  // namespace
}  // namespace contentworld
