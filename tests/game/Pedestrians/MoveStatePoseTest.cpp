// The poses the MoveState values stand for, and the animator that puts them on a person.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/GameLevel/People.h"
#include "engine/app/Application.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "game/Pedestrians/MoveStateAnimator.h"
#include "game/Pedestrians/MoveStatePose.h"

namespace game::pedestrianstest {
namespace {

// The widest each limb swings over a few seconds of the cycle.
LimbAngles Reach(int state) {
  LimbAngles widest;
  for (float t = 0.0f; t < 3.0f; t += 1.0f / 60.0f) {
    const LimbAngles p = PoseFor(state, t);
    widest.leftArm = std::max(widest.leftArm, std::abs(p.leftArm));
    widest.rightArm = std::max(widest.rightArm, std::abs(p.rightArm));
    widest.leftLeg = std::max(widest.leftLeg, std::abs(p.leftLeg));
    widest.rightLeg = std::max(widest.rightLeg, std::abs(p.rightLeg));
  }
  return widest;
}

TEST(MoveStatePose, WalkingAndRunningSwingArmsAgainstLegs) {
  for (int state : {1, 2}) {
    for (float t = 0.05f; t < 2.0f; t += 0.1f) {
      const LimbAngles p = PoseFor(state, t);
      EXPECT_NEAR(p.leftLeg, -p.rightLeg, 1e-4f) << state;
      // The left arm goes forward (from where the arms are carried) as the left leg goes back.
      const float carried = (p.leftArm + p.rightArm) / 2.0f;
      if (std::abs(p.leftLeg) > 5.0f) {
        EXPECT_LT(p.leftLeg * (p.leftArm - carried), 0.0f) << "state " << state << " at " << t;
      }
    }
  }
  EXPECT_GT(Reach(1).leftLeg, 15.0f);
  EXPECT_GT(Reach(2).leftLeg, Reach(1).leftLeg + 10.0f) << "running strides longer";
  EXPECT_GT(PoseFor(2, 0.0f).lean, PoseFor(1, 0.0f).lean) << "and leans into it";
}

struct StillCase {
  const char* name;
  int state;
  float rightArmAtLeast, rightArmAtMost;
};

class StillPoses : public testing::TestWithParam<StillCase> {};

TEST_P(StillPoses, KeepTheLegsStillAndHoldTheRightArm) {
  const StillCase& c = GetParam();
  for (float t = 0.0f; t < 3.0f; t += 0.05f) {
    const LimbAngles p = PoseFor(c.state, t);
    EXPECT_EQ(p.leftLeg, 0.0f) << c.name;
    EXPECT_EQ(p.rightLeg, 0.0f) << c.name;
    EXPECT_GE(p.rightArm, c.rightArmAtLeast) << c.name << " at " << t;
    EXPECT_LE(p.rightArm, c.rightArmAtMost) << c.name << " at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(States, StillPoses,
                         testing::Values(StillCase{"standing", 3, 0.0f, 0.0f},
                                         StillCase{"reaching into a shelf", 4, 60.0f, 95.0f},
                                         StillCase{"holding out the payment", 5, 55.0f, 70.0f},
                                         StillCase{"never set", 0, 0.0f, 0.0f},
                                         StillCase{"unknown", 9, 0.0f, 0.0f}));

TEST(MoveStatePose, ReachingMovesTheArmInAndOutWhilePayingHoldsIt) {
  EXPECT_GT(Reach(4).rightArm - PoseFor(4, 0.0f).rightArm, 5.0f);
  EXPECT_FLOAT_EQ(PoseFor(5, 0.0f).rightArm, PoseFor(5, 1.3f).rightArm);
}

// A person from the content's looks, in a scene that is drawn or not.
class PersonWorld {
 public:
  explicit PersonWorld(bool drawn) : app_(Registry(), {}) {
    if (drawn) app_.SetRenderHook([](engine::Scene&) {});
    app_.LoadScene(0);
    app_.Step();
  }
  engine::GameObject& person() { return *app_.scene()->Find("Person"); }
  MoveStateAnimator& poser() { return *person().GetComponent<MoveStateAnimator>(); }
  void SetState(int state) {
    person().GetComponent<engine::Animator>()->SetInteger("MoveState", state);
  }
  void Step(int frames) { app_.Step(frames); }

 private:
  static engine::SceneRegistry Registry() {
    engine::SceneRegistry registry;
    registry.Add(0, "Person", [](engine::Scene& scene) {
      content::people::BuildPerson(scene.CreateObject("Person"), content::people::Looks()[0]);
    });
    return registry;
  }
  engine::Application app_;
};

TEST(MoveStateAnimator, PosesThePersonsLimbsFromMoveState) {
  PersonWorld world(true);
  // Child 1 of an arm is its hand, of a leg its shoe.
  engine::Transform& rightArm = world.poser().rightArm->transform();
  engine::Transform& leftLeg = world.poser().leftLeg->transform();
  world.SetState(3);
  world.Step(2);
  const engine::Vec3 shoulder = rightArm.position();
  EXPECT_NEAR(rightArm.GetChild(1).position().z, shoulder.z, 0.01f) << "standing: arms hang";

  // Reaching: the right hand is out in front at about shoulder height.
  world.SetState(4);
  world.Step(2);
  const engine::Vec3 hand = rightArm.GetChild(1).position();
  EXPECT_GT(hand.z - shoulder.z, 0.45f);
  EXPECT_GT(hand.y, shoulder.y - 0.25f);

  // Walking: a foot is ahead of the hip, then behind it.
  world.SetState(1);
  float ahead = 0.0f, behind = 0.0f;
  for (int frame = 0; frame < 90; ++frame) {
    world.Step(1);
    const float offset = leftLeg.GetChild(1).position().z - leftLeg.position().z;
    ahead = std::max(ahead, offset);
    behind = std::min(behind, offset);
  }
  EXPECT_GT(ahead, 0.2f);
  EXPECT_LT(behind, -0.2f);
}

TEST(MoveStateAnimator, LeavesTheLimbsAloneWhenNothingIsDrawn) {
  PersonWorld world(false);
  world.SetState(4);
  world.Step(5);
  engine::Transform& rightArm = world.poser().rightArm->transform();
  EXPECT_NEAR(rightArm.GetChild(1).position().z, rightArm.position().z, 1e-4f);
}

}  // namespace
}  // namespace game::pedestrianstest
