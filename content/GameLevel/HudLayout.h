#pragma once

// Where the HUD's panels may go round the on-foot touch controls (HudControls.cpp), in canvas
// units of the 1920 x 1080 reference: the walking stick covers the bottom left corner and the
// look pad the bottom right, both up to kSticksTop; between them the bottom of the screen is
// free from kBetweenSticksLeft to kBetweenSticksRight.
namespace content::hud_layout {

inline constexpr float kSticksTop = 380.0f;
inline constexpr float kBetweenSticksLeft = 400.0f;
inline constexpr float kBetweenSticksRight = 1220.0f;
inline constexpr float kBetweenSticksWidth = kBetweenSticksRight - kBetweenSticksLeft;

}  // namespace content::hud_layout
