#pragma once

// Measures the templates and the town agree on, in metres.
namespace content::metrics {

// The walking player is an upright capsule whose object sits at the capsule's centre, so the
// look pad's pitch turns it about its middle. Points the player is moved to (start points,
// arranging viewpoints) therefore lie kPlayerRootHeight above the floor, and the camera
// kEyeHeight - kPlayerRootHeight above the player's object puts the eye at kEyeHeight.
inline constexpr float kPlayerRadius = 0.35f;
inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kPlayerRootHeight = kPlayerHeight / 2.0f;
inline constexpr float kEyeHeight = 1.6f;
// Where a carried store object stands: ahead of the player, on the floor.
inline constexpr float kCarryDistance = 2.5f;

}  // namespace content::metrics
