#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Where a UI box lies on the screen, for controls that follow a finger. Pointers report screen
// pixels while boxes are laid out in canvas units; these convert between the two. A box that
// is not on a screen canvas counts one pixel per unit.
namespace touchstick {

// Screen pixels per canvas unit for the object's canvas.
float PixelsPerUnit(const engine::GameObject& object);
engine::Vec2 ScreenCenterOf(const engine::RectTransform& box);
engine::Vec2 ScreenSizeOf(const engine::RectTransform& box);
// Places the box so its pivot sits `pixels` away from where its anchors put it.
void SetScreenOffset(engine::RectTransform& box, engine::Vec2 pixels);

}  // namespace touchstick
