#pragma once

#include <string_view>

namespace game {

// The walker's animation parameter and its values.
inline constexpr std::string_view kMoveStateParameter = "MoveState";
enum class MoveState : int {
  Walking = 1,
  Running = 2,
  Standing = 3,
  TakingProducts = 4,  // reaching into a shelf
  ShowingPayment = 5,  // holding out the card or the notes
};

// How far each limb swings from hanging straight down, in degrees about the body's sideways
// axis, positive forward; the body leans forward by `lean` degrees and rises by `bob` metres.
struct LimbAngles {
  float leftArm = 0.0f;
  float rightArm = 0.0f;
  float leftLeg = 0.0f;
  float rightLeg = 0.0f;
  float lean = 0.0f;
  float bob = 0.0f;
};

// The pose of a person in `moveState` (any unknown value stands) `seconds` into its cycle.
LimbAngles PoseFor(int moveState, float seconds);

}  // namespace game
