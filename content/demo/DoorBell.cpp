/*
 * Keeps two separate counts: visits rise when a tagged collider enters the trigger, rings when
 * Ring is called. Only rings reach the label; visits go to the log.
 */
#include "content/demo/DoorBell.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace content {

DK_REFLECT(DoorBell) {
  DK_OP(Ring);
  DK_FIELD(visits);
  DK_FIELD(rings);
}

void DoorBell::Start() {
  // Writes the zero count, so the label has text before the first ring.
  ShowRings();
}

void DoorBell::Ring() {
  ++rings;
  if (auto* chime = gameObject().GetComponent<engine::AudioSource>()) chime->Play();
  ShowRings();
}

void DoorBell::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().tag() != kVisitorTag) return;
  ++visits;
  engine::Log::Info("Visitor at the door: " + other.gameObject().name());
}

void DoorBell::ShowRings() {
  // Looked up by name at each refresh; if the label or its Text is absent, the count still rises
  // and nothing is shown.
  if (engine::GameObject* label = scene().Find("VisitsText")) {
    if (auto* text = label->GetComponent<engine::Text>()) {
      text->SetText("Rings: <color=#FFD000>" + std::to_string(rings) + "</color>");
    }
  }
}

}  // namespace content
