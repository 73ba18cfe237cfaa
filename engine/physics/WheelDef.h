#pragma once

#include "engine/core/Math.h"

namespace engine {

// One wheel of a RaycastVehicle: a spring hanging down from a mount on the body with the
// wheel at its end. Positions are in the vehicle object's local space (x right, y up, z
// forward). The defaults suit a small car of about a tonne.
struct WheelDef {
  Vec3 mount_m{0.0f};             // top of the spring, on the body
  float radius_m = 0.32f;         // tyre radius
  float suspensionRest_m = 0.2f;  // spring length carrying no load: raises or lowers the body
  // How far the spring may be pressed together from its rest length, at most the rest length.
  float suspensionTravel_m = 0.15f;
  // Spring rate per kilogram of the whole body, N/m per kg (1/s²): with four wheels the body
  // sinks by gravity / (4 * stiffness) at rest.
  float stiffness = 35.0f;
  // Damper rates per kilogram of the body, N·s/m per kg (1/s), pressing and springing back.
  float dampingCompression = 3.5f;
  float dampingRelaxation = 4.5f;
  // Tyre grip: the most force along and across the ground per newton pressing the tyre down.
  float friction = 1.6f;
  // Share of a tyre's sideways force that rolls the body (0: none, 1: all, as at the contact).
  float rollInfluence = 0.1f;
  // Tilt of the wheel's top towards the body's middle (negative) or away from it, in degrees.
  float camber_deg = 0.0f;
};

// The wheel with every unusable value (not a number, a negative size or rate, a travel longer
// than the spring) replaced by a usable one; `repaired` tells whether anything was.
WheelDef Repaired(const WheelDef& wheel, bool* repaired = nullptr);

}  // namespace engine
