#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// Poses a person's limbs from the animator's "MoveState" and the time, after the frame's
// movement. The limbs are pivots at the shoulders and hips; `body` carries the lean and bob.
// Only drawn frames are posed: nobody sees a headless run's limbs.
class MoveStateAnimator : public engine::Component {
  DK_COMPONENT(MoveStateAnimator, engine::Component)

 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> leftArm;
  engine::Ref<engine::GameObject> rightArm;
  engine::Ref<engine::GameObject> leftLeg;
  engine::Ref<engine::GameObject> rightLeg;
  float cycleTime = 0.0f;  // seconds of animation so far

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
