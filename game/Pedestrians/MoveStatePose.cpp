#include "game/Pedestrians/MoveStatePose.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

struct Gait {
  float stepsPerSecond;  // full cycles: left and right step
  float legSwing;
  float armSwing;
  float armForward;  // running arms are carried bent forward
  float lean;
  float bob;
};

constexpr Gait kWalk{0.9f, 26.0f, 20.0f, 0.0f, 2.0f, 0.03f};
constexpr Gait kRun{1.4f, 48.0f, 45.0f, 20.0f, 10.0f, 0.07f};

LimbAngles Stride(const Gait& gait, float seconds) {
  const float phase = 2.0f * std::numbers::pi_v<float> * gait.stepsPerSecond * seconds;
  const float swing = std::sin(phase);
  LimbAngles pose;
  // Each arm swings with the opposite leg.
  pose.leftLeg = gait.legSwing * swing;
  pose.rightLeg = -gait.legSwing * swing;
  pose.leftArm = gait.armForward - gait.armSwing * swing;
  pose.rightArm = gait.armForward + gait.armSwing * swing;
  pose.lean = gait.lean;
  // Highest twice a cycle, as each leg passes under the body.
  pose.bob = gait.bob * std::abs(std::cos(phase));
  return pose;
}

}  // namespace

LimbAngles PoseFor(int moveState, float seconds) {
  const float tau = 2.0f * std::numbers::pi_v<float>;
  switch (static_cast<MoveState>(moveState)) {
    case MoveState::Walking:
      return Stride(kWalk, seconds);
    case MoveState::Running:
      return Stride(kRun, seconds);
    case MoveState::TakingProducts: {
      // The right arm reaches in and draws back, once a second; the body leans in.
      LimbAngles pose;
      pose.rightArm = 78.0f + 12.0f * std::sin(tau * seconds);
      pose.leftArm = 8.0f;
      pose.lean = 6.0f;
      return pose;
    }
    case MoveState::ShowingPayment: {
      LimbAngles pose;
      pose.rightArm = 62.0f;
      pose.leftArm = 4.0f;
      return pose;
    }
    case MoveState::Standing:
      break;
  }
  return {};
}

}  // namespace game
