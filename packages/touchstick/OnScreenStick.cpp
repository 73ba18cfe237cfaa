/*
 * Turns one finger's position into a stick deflection. A press takes the stick and stores the
 * pointer's id; that pointer's press and drags go through Follow, which sets deflection_ and moves
 * the knob, and its release goes through LetGo, which centres both. Direction answers with
 * deflection_, or with the input axes when no finger holds the stick and the fallback is on.
 * Separately, Update hides and shows the graphics through their alpha, with the former values kept
 * in faded_ meanwhile.
 */
#include "packages/touchstick/OnScreenStick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "packages/touchstick/ScreenGeometry.h"

namespace touchstick {

DK_REFLECT(OnScreenStick) {
  DK_FIELD(deadZone);
  DK_FIELD(handleRange);
  DK_FIELD(keyboardFallback);
  DK_FIELD(showOnlyForTouch);
  DK_FIELD(knob);
  DK_OP(Horizontal);
  DK_OP(Vertical);
  DK_OP(isHeld);
}

namespace {

// The dead zone as a usable fraction; nonsense counts as none.
float UsableDeadZone(float deadZone) {
  // std::clamp would let NaN through, hence the finite check. The cap below 1 keeps Follow from
  // dividing by zero in 1 - dead.
  return std::isfinite(deadZone) ? std::clamp(deadZone, 0.0f, OnScreenStick::kMaxDeadZone) : 0.0f;
}

engine::Vec2 LimitToUnit(engine::Vec2 v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

engine::Vec2 OnScreenStick::Direction() const {
  if (held_ || !keyboardFallback) return deflection_;
  const engine::Input* input = services().input;
  if (!input) return engine::Vec2(0.0f);
  // Two keys at once give (1, 1), which is cut to about (0.71, 0.71), so a diagonal is no stronger
  // than a straight push.
  return LimitToUnit(engine::Vec2(std::clamp(input->GetAxis("Horizontal"), -1.0f, 1.0f),
                                  std::clamp(input->GetAxis("Vertical"), -1.0f, 1.0f)));
}

engine::RectTransform* OnScreenStick::KnobBox() const {
  if (knob) return knob.get();
  if (transform().childCount() == 0) return nullptr;
  return transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>();
}

void OnScreenStick::OnPointerDown(const engine::PointerEvent& event) {
  if (held_) return;
  held_ = true;
  pointerId_ = event.pointerId;
  Follow(event.position);
}

void OnScreenStick::OnDrag(const engine::PointerEvent& event) {
  if (HeldBy(event.pointerId)) Follow(event.position);
}

void OnScreenStick::OnPointerUp(const engine::PointerEvent& event) {
  if (HeldBy(event.pointerId)) LetGo();
}

void OnScreenStick::Update() {
  const engine::Input* input = services().input;
  SetUnseen(showOnlyForTouch && input && input->lastDevice() != engine::InputDevice::Touchscreen);
}

void OnScreenStick::SetUnseen(bool unseen) {
  // Acting on changes only matters: fading twice would record alpha 0 as the value to restore.
  if (unseen == unseen_) return;
  unseen_ = unseen;
  if (unseen) {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
      faded_.push_back({engine::Ref<engine::Graphic>(*graphic), graphic->color.a});
      graphic->color.a = 0.0f;
    }
    return;
  }
  for (const Faded& f : faded_) {
    if (engine::Graphic* graphic = f.graphic.get()) graphic->color.a = f.alpha;
  }
  faded_.clear();
}

// A stick hidden while held gets no release: let go here so it does not come back pushed.
void OnScreenStick::OnDisable() {
  LetGo();
}

void OnScreenStick::Follow(engine::Vec2 screen) {
  const auto* pad = gameObject().GetComponent<engine::RectTransform>();
  const engine::Vec2 size = pad ? ScreenSizeOf(*pad) : engine::Vec2(0.0f);
  const float radius = 0.5f * std::min(size.x, size.y);
  // The negated test also catches a NaN radius. A missing pad has size zero and leaves here too,
  // so *pad below is never a null pointer.
  if (!(radius > 0.0f)) {
    engine::Log::Warning("on-screen stick '" + gameObject().name() +
                         "' has no size on screen; it reads centred");
    deflection_ = engine::Vec2(0.0f);
    return;
  }
  const engine::Vec2 offset = LimitToUnit((screen - ScreenCenterOf(*pad)) / radius);
  const float length = glm::length(offset);
  const float dead = UsableDeadZone(deadZone);
  // Rescales what lies past the dead zone to 0..1: with a dead zone of 0.1, a length of 0.55 gives
  // 0.45 / 0.9 = 0.5. As dead is at least 0, the test also rules out dividing by a zero length.
  deflection_ =
      length > dead ? offset / length * ((length - dead) / (1.0f - dead)) : engine::Vec2(0.0f);
  // The knob uses the offset before the dead zone is taken off, so it follows the finger even
  // where the stick reads zero.
  if (engine::RectTransform* box = KnobBox()) SetScreenOffset(*box, offset * handleRange * radius);
}

void OnScreenStick::LetGo() {
  held_ = false;
  deflection_ = engine::Vec2(0.0f);
  if (engine::RectTransform* box = KnobBox()) box->SetAnchoredPosition(engine::Vec2(0.0f));
}

}  // namespace touchstick
