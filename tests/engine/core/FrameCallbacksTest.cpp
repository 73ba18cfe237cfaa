#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Counts the per-frame calls a component gets, whatever shape its class has.
struct Counts {
  int fixed = 0;
  int update = 0;
  int late = 0;
};

// The shapes a component class takes in the game: each must hear every callback it overrides.
class Public : public Component {
 public:
  explicit Public(Counts& counts) : counts_(counts) {}
  void Update() override { ++counts_.update; }

 private:
  Counts& counts_;
};

class Private : public Component {
 public:
  explicit Private(Counts& counts) : counts_(counts) {}

 private:
  void FixedUpdate() override { ++counts_.fixed; }
  void LateUpdate() override { ++counts_.late; }
  Counts& counts_;
};

// Overrides nothing itself: the base's override still runs.
class FromBase : public Public {
 public:
  using Public::Public;
};

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void Update(int) {}
};

// A second base with a callback of the same name makes the name ambiguous.
class TwoBases : public Component, public Listener {
 public:
  explicit TwoBases(Counts& counts) : counts_(counts) {}
  void LateUpdate() override { ++counts_.late; }

 private:
  Counts& counts_;
};

class Quiet : public Component {};

static_assert(FrameCallbacksOf<Quiet>() == FrameCallbacks::None);
static_assert(FrameCallbacksOf<Public>() == FrameCallbacks::Update);
static_assert(FrameCallbacksOf<FromBase>() == FrameCallbacks::Update);
static_assert(FrameCallbacksOf<Private>() ==
              (FrameCallbacks::FixedUpdate | FrameCallbacks::LateUpdate));

class StayListener : public Component {
  void OnTriggerStay(Collider&) override {}
};
class EnterAndExitListener : public Component {
 public:
  void OnTriggerEnter(Collider&) override {}
  void OnTriggerExit(Collider&) override {}
};
static_assert(FrameCallbacksOf<StayListener>() == FrameCallbacks::TriggerStay);
static_assert(FrameCallbacksOf<EnterAndExitListener>() ==
              (FrameCallbacks::TriggerEnter | FrameCallbacks::TriggerExit));

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&, Counts&)> add;
  Counts expected;
};

class FrameCallbacksTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(FrameCallbacksTest, EveryOverriddenCallbackIsHeard) {
  testsupport::TestWorld world;
  Counts counts;
  GetParam().add(world.scene().CreateObject("o"), counts);
  world.Step(4);
  const Counts& expected = GetParam().expected;
  EXPECT_EQ(counts.fixed, expected.fixed);
  EXPECT_EQ(counts.update, expected.update);
  EXPECT_EQ(counts.late, expected.late);
}

// Four frames of 1/60 s hold three fixed steps, all after the first frame's Start.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FrameCallbacksTest,
    ::testing::Values(ShapeCase{"PublicOverride",
                                [](GameObject& o, Counts& c) { o.AddComponent<Public>(c); },
                                {0, 4, 0}},
                      ShapeCase{"PrivateOverrides",
                                [](GameObject& o, Counts& c) { o.AddComponent<Private>(c); },
                                {3, 0, 4}},
                      ShapeCase{"OverrideInABase",
                                [](GameObject& o, Counts& c) { o.AddComponent<FromBase>(c); },
                                {0, 4, 0}},
                      ShapeCase{"SecondBaseWithTheSameName",
                                [](GameObject& o, Counts& c) { o.AddComponent<TwoBases>(c); },
                                {0, 0, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
