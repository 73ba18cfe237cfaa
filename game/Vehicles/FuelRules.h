#pragma once

// The tank and the fuel station's sums, free of the scene. Fuel is a fraction of a full tank,
// from 0 (empty) to 1 (full), as the gauge's fill amount shows it.
namespace game::fuel {

// Burnt each frame the throttle is held with the engine running: from full, 80,000 frames
// reach the low mark and 100,000 an empty tank.
inline constexpr float kBurnPerFrame = 0.00001f;
// At or below this the gauge warns.
inline constexpr float kLow = 0.2f;
// A station's pump puts in this much at each physics step the vehicle stands in its zone.
inline constexpr float kPumpStep = 0.001f;
inline constexpr int kFullTankPrice = 150;
// A vehicle this slow (km/h) or slower stands still: it is filled, or parks in a spot.
inline constexpr float kStandingStill_kmh = 0.9f;

// The level after one frame; never below empty.
float Burnt(float fill, bool throttleWithEngineRunning);
bool IsLow(float fill);

// What `pumped` (tank fractions) costs: its share of a full tank's price to the nearest whole
// number, halves to the even neighbour.
int Price(float pumped);
// What one pump step puts in when `pumped` went in so far this stop and `money` is held:
// nothing into a full tank, nor with no money, nor once the price has reached the money; never
// more than the tank still holds, so no fraction is paid for that did not go in.
float PumpStep(float fill, float pumped, int money);
// What driving off charges: the price, never more than the money held, nothing with none.
int Charge(float pumped, int money);

}  // namespace game::fuel
