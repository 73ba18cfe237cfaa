/*
 * Works only on its arguments and keeps no state, so the caller stores the angle and distance
 * between frames.
 */
#include "game/Garage/OrbitRules.h"

#include <algorithm>

namespace game::orbit {

float ClampAngle(float angle, float min, float max) {
  // A single turn is removed: 400 becomes 40, while 800 becomes 440 and is then clamped.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return std::clamp(angle, min, max);
}

float Ease(float from, float to, float frameSeconds) {
  // A 0.02 s frame covers 2% of the gap; the clamp stops a long frame from overshooting `to`.
  return from + (to - from) * std::clamp(frameSeconds, 0.0f, 1.0f);
}

float Pinch(float distance, float spreadPixels, float metresPerPixel) {
  return distance - spreadPixels * metresPerPixel;
}

}  // namespace game::orbit
