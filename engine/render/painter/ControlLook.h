#pragma once

#include "engine/render/Color.h"

namespace engine {

class GameObject;

// How a control shows its state. It covers the control's graphics and everything inside it (a
// button's caption greys with the button); a disabled control inside a pressed one stays
// disabled.
enum class ControlLook { Normal, Pressed, Disabled };

// The look of an object inside a parent that looks `inherited`: its own enabled Selectable's
// state, if it has one, over the parent's.
ControlLook LookOf(const GameObject& object, ControlLook inherited);

// How bright a colour looks, 0..1 for colours in range.
float Luminance(Color color);

// A graphic's colour as the look draws it: darker while pressed, grey and faded when the
// control cannot be used.
Color Tinted(Color color, ControlLook look);

}  // namespace engine
