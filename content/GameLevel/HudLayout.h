#pragma once

// Where the HUD's panels may go round the on-foot touch controls (HudControls.cpp) and each
// other, in canvas units of the 1920 x 1080 reference: the walking stick covers the bottom left
// corner and the look pad the bottom right, both up to kSticksTop; between them the bottom of the
// screen is free from kBetweenSticksLeft to kBetweenSticksRight.
namespace content::hud_layout {

inline constexpr float kSticksTop = 380.0f;
inline constexpr float kBetweenSticksLeft = 400.0f;
inline constexpr float kBetweenSticksRight = 1220.0f;
inline constexpr float kBetweenSticksWidth = kBetweenSticksRight - kBetweenSticksLeft;

// Down the left edge below the money badge: the help button, the delivery countdown and the
// courier button, none reaching further right than kLeftColumnRight; the stock list shown while
// arranging stands right of them, so it covers none.
inline constexpr float kLeftColumnLeft = 30.0f;
inline constexpr float kLeftColumnWidth = 170.0f;
inline constexpr float kLeftColumnRight = kLeftColumnLeft + kLeftColumnWidth;

}  // namespace content::hud_layout
