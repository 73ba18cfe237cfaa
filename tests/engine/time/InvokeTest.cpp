/*
 * Tests calls scheduled by operation name on a component: single, repeating, cancelled, refused
 * and orphaned ones. Courier notes the time of each arrival, TestWorld moves the frames on, and
 * the tests compare the recorded times and the pending state. Delays run on scaled time, so a time
 * scale of zero holds them.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

class Courier : public Component {
  DK_COMPONENT(Courier, Component)

 public:
  void Arrive() { arrivals.push_back(time().time()); }
  void ArriveAndCancel() {
    Arrive();
    CancelInvoke("ArriveAndCancel");
  }
  // Takes an argument that a call by name cannot supply, so Invoke has to refuse it.
  void Knock(int) {}
  std::vector<double> arrivals;
};

DK_REFLECT(Courier) {
  DK_OP(Arrive);
  DK_OP(ArriveAndCancel);
  DK_OP(Knock);
}

class Invokes : public ::testing::Test {
 protected:
  // Must be declared before courier, whose initialiser already uses the world's scene.
  testsupport::TestWorld world;
  Courier& courier = world.scene().CreateObject("courier").AddComponent<Courier>();
};

TEST_F(Invokes, InvokeFiresOnceAfterItsDelay) {
  courier.Invoke("Arrive", 10.0f);
  EXPECT_TRUE(courier.IsInvoking("Arrive"));
  world.Wait(9.9f);
  EXPECT_TRUE(courier.arrivals.empty());
  world.Wait(0.2f);
  ASSERT_EQ(courier.arrivals.size(), 1u);
  EXPECT_GE(courier.arrivals[0], 10.0);
  // A call fires on the first frame at or after its due time, so it may be late by up to one frame
  // of 1/60 s.
  EXPECT_LT(courier.arrivals[0], 10.0 + 1.0 / 60 + 1e-6);
  EXPECT_FALSE(courier.IsInvoking());
  world.Wait(20.0f);
  EXPECT_EQ(courier.arrivals.size(), 1u);
}

TEST_F(Invokes, InvokeRepeatingRunsAtItsIntervalUntilCancelled) {
  courier.InvokeRepeating("Arrive", 0.1f, 0.2f);
  world.Wait(1.0f);
  // Due at 0.1, 0.3, 0.5, 0.7, 0.9.
  ASSERT_EQ(courier.arrivals.size(), 5u);
  for (std::size_t i = 1; i < courier.arrivals.size(); ++i) {
    EXPECT_NEAR(courier.arrivals[i] - courier.arrivals[i - 1], 0.2, 1.0 / 60 + 1e-6);
  }
  courier.CancelInvoke("Arrive");
  world.Wait(1.0f);
  EXPECT_EQ(courier.arrivals.size(), 5u);
}

TEST_F(Invokes, ACallMayCancelItselfAndTimeScaleZeroHoldsCalls) {
  // With no delay the first call comes at once and cancels the repetition from inside itself, so
  // one second at 0.1 s intervals still records one arrival.
  courier.InvokeRepeating("ArriveAndCancel", 0.0f, 0.1f);
  world.Wait(1.0f);
  EXPECT_EQ(courier.arrivals.size(), 1u);

  world.clock().SetTimeScale(0.0f);
  courier.Invoke("Arrive", 0.5f);
  world.Wait(5.0f);
  EXPECT_EQ(courier.arrivals.size(), 1u);
  world.clock().SetTimeScale(1.0f);
  world.Wait(0.6f);
  EXPECT_EQ(courier.arrivals.size(), 2u);
}

TEST_F(Invokes, UnknownOrArgumentTakingNamesAreRefusedWithALogLine) {
  // The refusals below log on purpose. Clearing the log first makes sure that the lines found come
  // from these two calls.
  Log::SetEchoToStderr(false);
  Log::Clear();
  courier.Invoke("NoSuchThing", 1.0f);
  courier.Invoke("Knock", 1.0f);
  EXPECT_FALSE(courier.IsInvoking());
  EXPECT_TRUE(Log::Contains("NoSuchThing"));
  EXPECT_TRUE(Log::Contains("Knock"));
}

TEST_F(Invokes, DestroyedTargetsCallsAreDropped) {
  courier.Invoke("Arrive", 0.5f);
  world.scene().Destroy(courier.gameObject());
  world.Wait(1.0f);
  EXPECT_EQ(world.scene().invokes().pendingCount(), 0u);
}

}  // namespace
}  // namespace engine
