#pragma once

// The engine's math vocabulary. World space: Y is up, +Z is forward, +X is right; a positive
// yaw turns forward toward right. Angles at the API are in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};

// Rotation from Euler angles in degrees, applied Z first, then X, then Y (roll, pitch, yaw).
Quat QuatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), such that QuatFromEuler gives the same rotation.
Vec3 EulerFromQuat(Quat q);
// Rotation whose forward points along `forward` with `up` as close to the up hint as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat AngleAxis(float degrees, Vec3 axis);
// Smallest difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float fromDegrees, float toDegrees);

}  // namespace engine
