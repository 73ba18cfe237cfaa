/*
 * Turns the two input axes into a ground-plane velocity for the CharacterController each frame,
 * and does nothing without input or a controller.
 */
#include "content/demo/Walker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

namespace content {

DK_REFLECT(Walker) {
  DK_FIELD(speed);
}

void Walker::Update() {
  const engine::Input* input = services().input;
  auto* body = gameObject().GetComponent<engine::CharacterController>();
  if (!input || !body) return;
  const engine::Vec3 direction(input->GetAxis("Horizontal"), 0.0f, input->GetAxis("Vertical"));
  // Speed is per second and is passed on without scaling by frame time.
  body->SimpleMove(direction * speed);
}

}  // namespace content
