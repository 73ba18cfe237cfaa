#pragma once

// The showroom camera's arithmetic, free of the scene.
namespace game::orbit {

// One turn added to an angle below -360 or taken from one above 360, then the angle held
// inside [min, max].
float ClampAngle(float angle, float min, float max);

// `from` moved towards `to` by the frame's share t (the frame time held to 0..1).
float Ease(float from, float to, float frameSeconds);

// The zoom target after a pinch: fingers moving apart by `spreadPixels` bring the camera
// closer, as the scroll wheel does.
float Pinch(float distance, float spreadPixels, float metresPerPixel);

}  // namespace game::orbit
