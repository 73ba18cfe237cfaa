/*
 * Runs the real level inside an application, once for each store, and checks what the player meets
 * there: the open door, the placing of bought objects and the painted sign. The fixture writes the
 * chosen store and the company name into the settings, loads the scene and steps a few frames
 * before a test body begins. Each test then acts through the manager and reads the outcome from
 * the scene. A separate test checks the sign's wording and colours without a level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/GameLevel/GameLevelScene.h"
#include "content/GameLevel/StoreSign.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "game/Common/StoreNames.h"
#include "game/GameLevel/GameManager.h"
#include "game/Progress/Keys.h"
#include "tests/support/TempDir.h"

namespace contentworld {
namespace {

constexpr const char* kCompany = "Demir & Sons";

// Registers the level as scene 0, the number the fixture loads.
engine::SceneRegistry GameLevelOnly() {
  engine::SceneRegistry registry;
  registry.Add(0, "GameLevel", content::BuildGameLevel);
  return registry;
}

// The whole level as the player gets it, in each of the four stores.
class GameLevelTest : public ::testing::TestWithParam<int> {
 protected:
  GameLevelTest() : app_(GameLevelOnly(), Options(folder_)) {
    // The settings must be written before the scene is loaded, so that the level starts with this
    // store and company.
    app_.settings().SetInt(game::keys::SeciliMagaza, GetParam());
    app_.settings().SetInt(game::keys::SonSeciliMagaza, GetParam());
    app_.settings().SetString(game::keys::CompanyName, kCompany);
    app_.LoadScene(0);
    manager_ = app_.scene()->FindObjectOfType<game::GameManager>();
    // A few frames let the level's start-up finish before anything is checked.
    app_.Step(3);
  }

  game::GameManager& m() { return *manager_; }

  static engine::ApplicationOptions Options(const testsupport::TempDir& folder) {
    engine::ApplicationOptions options;
    options.dataFolder = folder.path();
    return options;
  }

  // Declared before the application because its path is needed to construct it. Members are
  // destroyed in reverse order, so the folder also outlives the application.
  testsupport::TempDir folder_;
  engine::Application app_;
  game::GameManager* manager_ = nullptr;
};

TEST_P(GameLevelTest, PlayerStartsInsideTheChosenStoreWithItsDoorOpen) {
  const int store = GetParam();
  ASSERT_NE(manager_, nullptr);
  EXPECT_TRUE(m().MarketMi);
  for (int i = 0; i < game::GameManager::kStoreCount; ++i) {
    // Each store has an open and a closed door object, and exactly one of the two may be active.
    // For store 2, only index 2 shows the open one.
    EXPECT_EQ(m().MagazaAcikKapilar[i]->activeSelf(), i == store);
    EXPECT_EQ(m().MagazaKapaliKapilar[i]->activeSelf(), i != store);
  }
}

TEST_P(GameLevelTest, TheFirstObjectBoughtCanBePlacedWhereThePlayerStands) {
  for (int type = 0; type < game::GameManager::kObjectTypeCount; ++type) {
    // The money is set again for each type, so earlier purchases cannot make a later one
    // unaffordable.
    app_.settings().SetInt(game::keys::Para, 20000);
    m().MagazaNesneUret(type);
    app_.Step(2);
    ASSERT_TRUE(m().SanalNesne) << "type " << type;
    // The reference is taken before the purchase is confirmed, so the checks below look at this
    // very object whatever the manager's field holds afterwards.
    engine::GameObject& placed = *m().SanalNesne;
    m().NesneUretimOnayla();
    // Confirming must both tag the object and hang it below the chosen store.
    EXPECT_EQ(placed.tag(), "KayitNesne") << "type " << type;
    EXPECT_TRUE(placed.transform().IsChildOf(m().Magazalar[GetParam()]->transform()));
    // Clear the spot again for the next type.
    app_.scene()->Destroy(placed);
    app_.Step(2);
  }
}

TEST_P(GameLevelTest, TheShopSignShowsTheCompanyOverTheStoresOwnName) {
  const int store = GetParam();
  auto* sign = m().Magazalar[store]->GetComponentInChildren<content::StoreSign>();
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->storeName, game::kMarketName[store]);
  EXPECT_EQ(sign->companyName, kCompany);
  // The face has been painted: its letters stand out from the plate.
  ASSERT_TRUE(sign->face);
  const engine::TextureRef& face = sign->face->sharedMaterial()->mainTexture();
  ASSERT_TRUE(face);
  const auto& pixels = face->pixels();
  // Brightness is judged by the green channel alone. An unpainted face of one colour would give a
  // difference of 0, and more than 120 out of 255 is required.
  const auto [darkest, lightest] = std::minmax_element(
      pixels.begin(), pixels.end(), [](engine::Rgba8 a, engine::Rgba8 b) { return a.g < b.g; });
  EXPECT_GT(lightest->g - darkest->g, 120);
}

TEST(ShopSign, WithoutACompanyNameTheStoresNameStandsAloneInLettersThatShowOnThePlate) {
  // The plate's green is 0.45 here and the letters must exceed 0.9; the brighter plate below, at
  // 0.65, calls for letters under 0.3.
  const auto alone = content::SignLines("Cedar Lane", "", {0.15f, 0.45f, 0.30f, 1.0f});
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0].text, "Cedar Lane");
  EXPECT_GT(alone[0].color.g, 0.9f) << "light letters on a dark plate";
  const auto both = content::SignLines("Aspen Road", "Demir", {0.95f, 0.65f, 0.10f, 1.0f});
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].text, "Demir");
  // A larger middle lies higher on the sign.
  EXPECT_GT(both[0].middle, both[1].middle) << "the company over the store";
  EXPECT_LT(both[1].color.g, 0.3f) << "dark letters on a light plate";
}

// The end of the range is excluded, so the stores are 0 to 3 and the cases are named Store0 to
// Store3.
INSTANTIATE_TEST_SUITE_P(EachStore, GameLevelTest, ::testing::Range(0, 4),
                         [](const auto& info) { return "Store" + std::to_string(info.param); });

}  // namespace
}  // namespace contentworld
