/*
 * Picks a gear from the road speed. RpmIn converts speed to wheel turns per minute and multiplies
 * by the gear's ratio and the final drive; Update steps the gear while that figure is past a shift
 * threshold.
 */
#include "packages/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace vehicle {

namespace {

constexpr float kSecondsPerMinute = 60.0f;

}  // namespace

Gearbox::Gearbox(Ratios ratios, float wheelRadius_m)
    : ratios_(std::move(ratios)), wheelRadius_m_(wheelRadius_m) {
  // Gears index this list from gear 1, so it must not be empty.
  if (ratios_.forward.empty()) ratios_.forward = Ratios().forward;
  // RpmIn divides by the radius; the negated test replaces NaN as well.
  if (!(wheelRadius_m_ > 0.0f)) wheelRadius_m_ = 0.32f;
}

float Gearbox::RpmIn(int gear, float speed_mps) const {
  const float ratio =
      gear == kReverse
          ? ratios_.reverse
          : ratios_.forward[static_cast<std::size_t>(std::clamp(gear, 1, gearCount()) - 1)];
  const float wheelTurnsPerMinute =
      std::abs(speed_mps) / (2.0f * std::numbers::pi_v<float> * wheelRadius_m_) * kSecondsPerMinute;
  return std::max(kIdleRpm, wheelTurnsPerMinute * ratio * ratios_.finalDrive);
}

// One call may shift several gears. With the defaults, 15 m/s gives about 6110 rpm in first, so it
// moves to second, at about 3670.
void Gearbox::Update(float speed_mps, bool reverse) {
  if (!std::isfinite(speed_mps)) return;
  if (reverse) {
    gear_ = kReverse;
    return;
  }
  if (gear_ == kReverse) gear_ = 1;
  while (gear_ < gearCount() && RpmIn(gear_, speed_mps) > kUpshiftRpm) ++gear_;
  while (gear_ > 1 && RpmIn(gear_, speed_mps) < kDownshiftRpm) --gear_;
}

float Gearbox::Rpm(float speed_mps) const {
  return std::isfinite(speed_mps) ? RpmIn(gear_, speed_mps) : kIdleRpm;
}

float Gearbox::DriveRatio() const {
  const float ratio =
      gear_ == kReverse ? ratios_.reverse : ratios_.forward[static_cast<std::size_t>(gear_ - 1)];
  return ratio * ratios_.finalDrive;
}

}  // namespace vehicle
