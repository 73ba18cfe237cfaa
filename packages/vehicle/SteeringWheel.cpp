/*
 * Adds up one finger's turning about the wheel's middle into angle_deg_, which steer() scales by
 * maxAngle_deg. A press records the finger and its bearing, each drag adds the change in bearing
 * since, and a release leaves Update to wind the angle back to zero. Whatever changes the angle
 * then calls ShowMark, so the mark keeps up with it.
 */
#include "packages/vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "packages/touchstick/ScreenGeometry.h"

namespace vehicle {

DK_REFLECT(SteeringWheel) {
  DK_FIELD(maxAngle_deg);
  DK_FIELD(returnRate_degps);
  DK_OP(angle);
  DK_OP(steer);
}

namespace {

// The mark rides this far out from the middle, as a share of the wheel's radius.
constexpr float kMarkRadius = 0.78f;

// `degrees` brought into -180 .. 180.
float Wrapped(float degrees) {
  // The remainder is taken from the nearest whole turn, so a finger crossing straight down from
  // 179 to -179 counts as -358 + 360 = 2 degrees onward, not nearly a full turn back.
  return std::remainder(degrees, 360.0f);
}

}  // namespace

float SteeringWheel::steer() const {
  return maxAngle_deg > 0.0f ? std::clamp(angle_deg_ / maxAngle_deg, -1.0f, 1.0f) : 0.0f;
}

float SteeringWheel::BearingOf(engine::Vec2 screen) const {
  const auto* box = gameObject().GetComponent<engine::RectTransform>();
  const engine::Vec2 from = box ? screen - touchstick::ScreenCenterOf(*box) : screen;
  return glm::degrees(std::atan2(from.x, from.y));
}

void SteeringWheel::OnPointerDown(const engine::PointerEvent& event) {
  // A second finger must not replace pointerId_ or the stored bearing while the first still holds
  // the wheel.
  if (held_) return;
  held_ = true;
  pointerId_ = event.pointerId;
  lastBearing_deg_ = BearingOf(event.position);
}

void SteeringWheel::OnDrag(const engine::PointerEvent& event) {
  if (!held_ || event.pointerId != pointerId_) return;
  const float bearing = BearingOf(event.position);
  // Leaves before lastBearing_deg_ is written, as a NaN kept there would get into the angle at the
  // next drag.
  if (!std::isfinite(bearing)) return;
  angle_deg_ =
      std::clamp(angle_deg_ + Wrapped(bearing - lastBearing_deg_), -maxAngle_deg, maxAngle_deg);
  lastBearing_deg_ = bearing;
  ShowMark();
}

void SteeringWheel::OnPointerUp(const engine::PointerEvent& event) {
  if (held_ && event.pointerId == pointerId_) held_ = false;
}

void SteeringWheel::OnDisable() {
  held_ = false;
  angle_deg_ = 0.0f;
  ShowMark();
}

void SteeringWheel::Update() {
  if (held_ || angle_deg_ == 0.0f) return;
  const float back = returnRate_degps * time().deltaTime();
  // Stopping at zero keeps a long frame from swinging the wheel past straight ahead.
  angle_deg_ =
      angle_deg_ > 0.0f ? std::max(0.0f, angle_deg_ - back) : std::min(0.0f, angle_deg_ + back);
  ShowMark();
}

void SteeringWheel::ShowMark() {
  engine::RectTransform* box = mark.get();
  if (!box && transform().childCount() > 0) {
    box = transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>();
  }
  const auto* wheel = gameObject().GetComponent<engine::RectTransform>();
  if (!box || !wheel) return;
  const engine::Vec2 size = wheel->sizeDelta();
  const float radius = 0.5f * std::min(size.x, size.y) * kMarkRadius;
  const float a = glm::radians(angle_deg_);
  box->SetAnchors(engine::Vec2(0.5f), engine::Vec2(0.5f));
  box->SetAnchoredPosition(engine::Vec2(std::sin(a), std::cos(a)) * radius);
}

}  // namespace vehicle
