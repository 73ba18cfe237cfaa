/*
 * Turns the animator's state number and a running clock into limb rotations. LateUpdate advances
 * cycleTime, gets a pose from PoseFor and writes it to whichever pivots are assigned. Start looks
 * for an animator if none was set and gives the clock a random offset.
 */
#include "game/Pedestrians/MoveStateAnimator.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "game/Pedestrians/MoveStatePose.h"

namespace game {

DK_REFLECT(MoveStateAnimator) {
  DK_FIELD(anim);
  DK_FIELD(body);
  DK_FIELD(leftArm);
  DK_FIELD(rightArm);
  DK_FIELD(leftLeg);
  DK_FIELD(rightLeg);
  DK_FIELD(cycleTime);
}

namespace {

// A limb hanging down swings forward under a negative turn about the sideways axis.
void Swing(const engine::Ref<engine::GameObject>& limb, float forwardDegrees) {
  if (limb) limb->transform().SetLocalRotation(engine::AngleAxis(-forwardDegrees, engine::kRight));
}

}  // namespace

void MoveStateAnimator::Start() {
  if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();
  // People met together do not step in time.
  cycleTime = random().Value() * 2.0f;
}

void MoveStateAnimator::LateUpdate() {
  // Advanced before the rendering check, so the cycle keeps its timing through frames that are not
  // drawn.
  cycleTime += time().deltaTime();
  if (const engine::Application* app = services().app; app && !app->rendering()) return;
  // Without an animator the state is 0, which PoseFor answers with the standing pose, all angles
  // zero.
  const LimbAngles pose = PoseFor(anim ? anim->GetInteger(kMoveStateParameter) : 0, cycleTime);
  Swing(leftArm, pose.leftArm);
  Swing(rightArm, pose.rightArm);
  Swing(leftLeg, pose.leftLeg);
  Swing(rightLeg, pose.rightLeg);
  if (body) {
    engine::Transform& t = body->transform();
    // This replaces the whole local position, so an offset given to `body` in the scene would be
    // lost.
    t.SetLocalPosition({0.0f, pose.bob, 0.0f});
    t.SetLocalRotation(engine::AngleAxis(pose.lean, engine::kRight));
  }
}

}  // namespace game
