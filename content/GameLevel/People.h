#pragma once

#include <span>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
}

// People of the town built from primitives: pedestrians now, the store's customers next.
namespace content::people {

struct PersonLook {
  engine::Color skin;
  engine::Color hair;
  engine::Color top;       // shirt, jacket, sleeves
  engine::Color trousers;  // trousers or skirt, and the hips
  engine::Color shoes;
  float height = 1.75f;  // metres, feet to crown
  bool longHair = false;
};

// The looks to pick from, at least six.
std::span<const PersonLook> Looks();

// Fills `root` with a person of `look`, facing +Z with its feet at the root's origin: the
// body parts under pivots at the hips and shoulders, an Animator whose "MoveState" selects
// the animation (0 until someone sets it, which stands), and the MoveStateAnimator posing the
// limbs from it. No collider: pedestrians and customers add their own.
void BuildPerson(engine::GameObject& root, const PersonLook& look);

}  // namespace content::people
