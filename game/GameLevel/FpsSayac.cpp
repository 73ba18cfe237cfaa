/*
 * Averages the frame time on every update, but rewrites the label only when the refresh interval
 * has passed.
 */
#include "game/GameLevel/FpsSayac.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"

namespace game {

DK_REFLECT(FpsSayac) {
  DK_FIELD(FpsText);
  DK_FIELD(OrtalamaMs);
}

void FpsSayac::Start() {
  if (!FpsText) FpsText = gameObject().GetComponent<engine::Text>();
  measured_ = false;
  sinceRefresh_ = 0.0f;
}

void FpsSayac::Update() {
  const float dt = time().unscaledDeltaTime();
  // After an average of 16 ms, a frame of 36 ms moves it by a tenth of the difference, to 18 ms.
  const float ms = dt * 1000.0f;
  // The first frame starts the average: from zero it would take seconds to climb.
  OrtalamaMs = measured_ ? OrtalamaMs + (ms - OrtalamaMs) * kNewestWeight : ms;
  const bool first = !measured_;
  measured_ = true;
  sinceRefresh_ += dt;
  // The first frame gets past this at once, so the label does not wait for its first value.
  if (!first && sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0.0f;
  engine::Text* label = FpsText.get();
  if (!label) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", static_cast<double>(OrtalamaMs));
  label->SetText(text);
}

}  // namespace game
