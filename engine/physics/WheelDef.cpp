/*
 * Makes a wheel's settings usable: each number is clamped to its range or, if it is NaN, replaced
 * by a default, and a mount that is not finite moves to the origin. Repaired works on a copy and
 * gathers in one flag whether anything changed.
 */
#include "engine/physics/WheelDef.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Finite.h"

namespace engine {

namespace {

constexpr float kMinRadius_m = 0.02f;
constexpr float kMinSuspension_m = 0.01f;
constexpr float kMaxSuspension_m = 2.0f;
constexpr float kMaxCamber_deg = 45.0f;

// `value` held to [low, high]; not a number becomes `fallback`.
float Held(float value, float low, float high, float fallback, bool& changed) {
  // NaN is tested first because clamp would let it through; infinities end up at a bound.
  const float held = std::isnan(value) ? fallback : std::clamp(value, low, high);
  // NaN differs from everything, so replacing it counts as a change too.
  if (held != value) changed = true;
  return held;
}

}  // namespace

WheelDef Repaired(const WheelDef& wheel, bool* repaired) {
  const WheelDef defaults;
  constexpr float kHuge = 1e6f;
  bool changed = false;
  WheelDef out = wheel;
  if (!IsFinite(out.mount_m)) {
    out.mount_m = Vec3(0.0f);
    changed = true;
  }
  out.radius_m = Held(out.radius_m, kMinRadius_m, kMaxSuspension_m, defaults.radius_m, changed);
  out.suspensionRest_m = Held(out.suspensionRest_m, kMinSuspension_m, kMaxSuspension_m,
                              defaults.suspensionRest_m, changed);
  // Must follow suspensionRest_m, whose repaired value is the upper bound: with a rest of 0.1 m, a
  // travel of 0.15 m or NaN becomes 0.1 m.
  out.suspensionTravel_m =
      Held(out.suspensionTravel_m, 0.0f, out.suspensionRest_m,
           std::min(defaults.suspensionTravel_m, out.suspensionRest_m), changed);
  out.stiffness = Held(out.stiffness, 0.0f, kHuge, defaults.stiffness, changed);
  out.dampingCompression =
      Held(out.dampingCompression, 0.0f, kHuge, defaults.dampingCompression, changed);
  out.dampingRelaxation =
      Held(out.dampingRelaxation, 0.0f, kHuge, defaults.dampingRelaxation, changed);
  out.friction = Held(out.friction, 0.0f, kHuge, defaults.friction, changed);
  out.rollInfluence = Held(out.rollInfluence, 0.0f, 1.0f, defaults.rollInfluence, changed);
  out.camber_deg = Held(out.camber_deg, -kMaxCamber_deg, kMaxCamber_deg, 0.0f, changed);
  if (repaired) *repaired = changed;
  return out;
}

}  // namespace engine
