// A customer on the real game level: from its spawn point on the sidewalk in through the
// door to a display shelf, where it takes products, never through a wall.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/Common/Tags.h"
#include "game/Customers/MusteriKontrol.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "game/Progress/Keys.h"
#include "tests/game/GameLevel/LaunchGame.h"
#include "tests/support/TempDir.h"

namespace {

namespace keys = game::keys;
using engine::Vec3;
using game::GameManager;

// Inside store 0 (its front at x -54, z 10): the register well to one side of the door, the
// shelf deep inside to the other.
constexpr Vec3 kRegisterSpot{-60.0f, 0.9f, 14.0f};
constexpr Vec3 kShelfSpot{-50.0f, 0.9f, 15.0f};
constexpr int kRegister = 2;
constexpr int kDisplayShelf = 0;
constexpr int kProduct = 3;
// The store's walls in its own space: the doorway x -1.5..1.5 in the front wall z 0..0.3,
// the sales floor x -9..9 up to z 14.3.
constexpr float kDoorHalfWidth = 1.5f;
constexpr float kFrontWall = 0.3f;
constexpr float kHalfWidth = 9.0f;
constexpr float kBackWall = 14.3f;
constexpr float kBodyRadius = 0.25f;

class CustomerWalkTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    app_ = gametest::LaunchGame(data_.path());
    app_->settings().SetInt(keys::Para, 100000);
  }
  void TearDown() override { app_->Quit(); }

  GameManager& m() { return *app_->scene()->FindObjectOfType<GameManager>(); }

  engine::GameObject& BuyAndPlace(int type, Vec3 spot) {
    m().PlayerAktif[0]->transform().SetPosition(spot);
    m().PlayerAktif[0]->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    app_->Step(5);
    m().MagazaNesneUret(type);
    app_->Step(5);
    engine::GameObject& placed = *m().SanalNesne;
    m().NesneUretimOnayla();
    app_->Step(1);
    return placed;
  }

  std::unique_ptr<engine::Application> app_;
  testsupport::TempDir data_;
};

// Through the doorway only, and within the sales floor once inside.
void ExpectClearOfTheWalls(Vec3 at, int frame) {
  if (at.z > -kBodyRadius && at.z < kFrontWall + kBodyRadius) {
    ASSERT_LT(std::abs(at.x), kDoorHalfWidth - kBodyRadius) << "frame " << frame;
  } else if (at.z >= kFrontWall + kBodyRadius) {
    ASSERT_LT(std::abs(at.x), kHalfWidth - kBodyRadius) << "frame " << frame;
    ASSERT_LT(at.z, kBackWall - kBodyRadius) << "frame " << frame;
  }
}

// A customer comes in from the sidewalk to the shelf. Priced to sell, it takes products and
// heads for the register; priced too high, it takes nothing and walks out to its spawn point,
// where it leaves the scene. Neither ever crosses a wall.
TEST_F(CustomerWalkTest, ACustomerWalksInThroughTheDoorToTheShelfAndOutAgain) {
  BuyAndPlace(kRegister, kRegisterSpot);
  engine::GameObject& shelf = BuyAndPlace(kDisplayShelf, kShelfSpot);
  const engine::Template& item = *m().KuruluUrunler.at(kProduct);
  for (const game::ObjectRef& section : shelf.GetComponent<game::RafKontrol>()->Raflar) {
    for (int k = 0; k < 3; ++k) {
      app_->scene()->Instantiate(item, &section->transform(),
                                 section->transform().position() + Vec3(0.5f * k, 0.0f, 0.0f),
                                 section->transform().rotation());
    }
  }
  m().MusteriKonumlariUret();
  ASSERT_EQ(m().VitrinObjelerKonum.size(), 1u);
  m().DukkanAcikMi = true;
  const engine::Transform& store = m().Magazalar[0]->transform();
  const Vec3 shelfPoint = shelf.child(game::children::CustomerTarget).transform().position();

  for (const bool priced : {true, false}) {
    SCOPED_TRACE(priced ? "priced to sell" : "too expensive");
    const int purchase = m().UrunAlisFiyatlar[kProduct];
    app_->settings().SetFloat(keys::Family(keys::SatisFiyatUrun, kProduct),
                              static_cast<float>(priced ? purchase : 10 * purchase + 10));
    m().musteriSpawner->MusteriAdet = 0;
    m().musteriSpawner->MusteriUret();
    app_->Step();
    const auto customers = app_->scene()->FindGameObjectsWithTag(game::tags::Musteri);
    ASSERT_EQ(customers.size(), 1u);
    const engine::Ref<engine::GameObject> customer(*customers[0]);
    const engine::Ref<game::MusteriKontrol> musK(customer->GetComponent<game::MusteriKontrol>());
    const Vec3 spawn = musK->GidilcekKonum.back()->transform().position();

    bool wasOutside = false;
    bool reachedShelf = false;
    Vec3 last{0.0f};
    auto walking = [&] { return priced ? musK->PosetUrun.empty() : static_cast<bool>(customer); };
    for (int frame = 0; frame < 90 * 60 && walking(); ++frame) {
      last = customer->transform().position();
      const Vec3 at = store.InverseTransformPoint(last);
      if (at.z < 0.0f) wasOutside = true;
      if (glm::length(last - shelfPoint) < 0.01f) reachedShelf = true;
      ExpectClearOfTheWalls(at, frame);
      if (HasFatalFailure()) return;
      app_->Step();
    }
    EXPECT_TRUE(wasOutside);
    EXPECT_TRUE(reachedShelf);
    if (priced) {
      ASSERT_FALSE(musK->PosetUrun.empty());
      for (int p : musK->PosetUrun) EXPECT_EQ(p, kProduct);
      EXPECT_EQ(musK->KacinciKonum, 2);  // next: the register
      app_->scene()->Destroy(*customer);
      m().musteriSpawner->UretilenMusteriSayac = 0;
      app_->Step();
    } else {
      EXPECT_FALSE(customer) << "still in the scene";
      EXPECT_LT(glm::length(last - spawn), 1.0f) << "left the scene at its spawn point";
    }
  }
}

}  // namespace
