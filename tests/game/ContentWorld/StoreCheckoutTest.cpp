// The registers' line: its controller on the customer point, room for the slots and the price
// label above the till.

#include <gtest/gtest.h>

#include <cmath>

#include "content/GameLevel/StoreMetrics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Checkout/KasaSiraAyarla.h"
#include "game/Common/StoreObjectChildren.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/RafKontrol.h"
#include "tests/game/ContentWorld/ContentWorld.h"

namespace contentworld {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kLongestLine = 6;          // slots checked for room
constexpr float kCustomerRadius = 0.3f;  // half a customer's shoulders
// Degrees off the middle of the till's view: further out the stock list covers it.
constexpr float kCustomerInSight = 25.0f;

class StoreCheckoutTest : public testing::TestWithParam<int> {
 protected:
  GameObject& Spawn() { return world.Spawn(*world.manager().MagazaNesne.at(GetParam())); }
  ContentWorld world;
};

TEST_P(StoreCheckoutTest, TheCustomerPointCarriesTheLineReadingTheRegistersCounter) {
  GameObject& root = Spawn();
  GameObject& point = root.transform().GetChild(game::children::CustomerTarget).gameObject();
  const auto* line = point.GetComponent<game::KasaSiraAyarla>();
  ASSERT_NE(line, nullptr);
  const auto* rk = root.GetComponent<game::RafKontrol>();
  EXPECT_EQ(line->rafKontrol.get(), rk);
  ASSERT_FALSE(rk->Raflar.empty());
  ASSERT_TRUE(line->PriceText);
  EXPECT_EQ(line->PriceText->gameObject().name(), "PriceText");
  const auto* canvas = engine::Canvas::RootOf(line->PriceText->gameObject());
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->worldSpace);
  const Vec3 label =
      root.transform().InverseTransformPoint(line->PriceText->transform().position());
  // Over the counter, and below the eyes of the player at the till, who looks down at the
  // counter: a label over the customer's head would be out of sight.
  EXPECT_GT(label.y, 1.0f);
  EXPECT_LT(label.y, content::metrics::kEyeHeight);
}

TEST_P(StoreCheckoutTest, SlotZeroFacesTheCounterAndTheLineHasRoomBesideTheRegister) {
  GameObject& root = Spawn();
  engine::Transform& point = root.transform().GetChild(game::children::CustomerTarget);
  // Straight ahead of slot 0 is the counter's front.
  const engine::Bounds footprint = Footprint(root);
  const Vec3 at = point.localPosition();
  const Vec3 ahead = glm::inverse(root.transform().rotation()) * point.forward();
  EXPECT_LT(std::abs(at.x - footprint.center.x), footprint.extents.x);
  EXPECT_LT(at.z, footprint.center.z - footprint.extents.z);
  EXPECT_GT(ahead.z, 0.99f);
  for (int slot = 0; slot < kLongestLine; ++slot) {
    const Vec3 at = root.transform().InverseTransformPoint(
        point.TransformPoint(game::KasaSiraAyarla::SlotPosition(slot)));
    const bool clear =
        std::abs(at.x - footprint.center.x) > footprint.extents.x + kCustomerRadius ||
        std::abs(at.z - footprint.center.z) > footprint.extents.z + kCustomerRadius;
    EXPECT_TRUE(clear) << "slot " << slot << " stands in the register";
  }
}

TEST_P(StoreCheckoutTest, TheTillsViewHasTheCustomerAtTheCounterNearItsMiddle) {
  GameObject& root = Spawn();
  const engine::Transform& view = root.child(game::children::ArrangingView).transform();
  const engine::Transform& point = root.child(game::children::CustomerTarget).transform();
  Vec3 toward = point.position() - view.position();
  Vec3 forward = view.forward();
  toward.y = forward.y = 0.0f;
  const float degrees =
      glm::degrees(std::acos(glm::dot(glm::normalize(toward), glm::normalize(forward))));
  EXPECT_LT(degrees, kCustomerInSight);
}

INSTANTIATE_TEST_SUITE_P(Registers, StoreCheckoutTest, testing::Values(2, 7));

}  // namespace
}  // namespace contentworld
