#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where the camera looks from, for fitting the sun's shadow map to it.
struct ShadowedView {
  Vec3 eye{0.0f};
  Vec3 forward = kForward;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 1.0f;
  float distance = 30.0f;  // metres ahead that get shadows
};

// The sun's look at a view for its shadow map: an orthographic box along the light round a
// sphere that holds the view out to its shadow distance (so turning on the spot keeps the box's
// size), reaching back towards the sun for tall casters out of sight. Its centre moves in whole
// texels, so shadow edges stand still while the camera moves.
struct SunShadowView {
  // Casters reaching this far towards the sun beyond the sphere still cast into it.
  static constexpr float kCasterReach = 30.0f;

  Mat4 viewProjection{1.0f};  // world to clip, depth in [-1, 1]
  Mat4 toMap{1.0f};           // world to the map's texture coordinates and depth, all in [0, 1]
  float texelSize = 0.0f;     // metres one texel spans
  Vec3 centre{0.0f};          // of the sphere
  float radius = 0.0f;

  // `toLight` points from a surface towards the sun; `mapSize` is the map's texels a side.
  static SunShadowView Fit(const ShadowedView& view, Vec3 toLight, int mapSize);
};

}  // namespace engine
