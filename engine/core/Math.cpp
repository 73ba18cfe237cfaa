/*
 * Converts between Euler angles in degrees and quaternions, and builds rotations from a direction
 * or an axis. Both Euler conversions rely on the same yaw, pitch, roll product, so a change of
 * order in one must be matched in the other.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
  if (d < 0.0f) d += 360.0f;
  if (d >= 359.9995f) d = 0.0f;  // keep 360 - epsilon from showing as 360
  return d;
}

}  // namespace

Quat QuatFromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Vec3 EulerFromQuat(Quat q) {
  q = glm::normalize(q);
  // Matrix of R = Ry * Rx * Rz; m[c][r] is column c, row r.
  const glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push the element slightly past 1, where asin would return NaN.
  const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  // Beyond about 89.2 degrees of pitch, both arguments of each atan2 below approach zero and the
  // angles turn to noise.
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold roll into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < 1e-6f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // An up hint parallel to forward gives no right vector, so another axis stands in: world up, or
  // world forward when looking nearly straight up or down.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float DeltaAngle(float fromDegrees, float toDegrees) {
  float d = std::fmod(toDegrees - fromDegrees, 360.0f);
  // From 350 to 10 the raw difference is -340, which becomes 20. Exactly -180 becomes 180.
  if (d <= -180.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return d;
}

}  // namespace engine
