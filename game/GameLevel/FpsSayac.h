#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace game {

// The frame-time readout in the HUD's FpsPanel: the real frame time in milliseconds, smoothed
// so it can be read and refreshed a few times a second. It counts unscaled time, so it keeps
// reading while the game is paused.
class FpsSayac : public engine::Component {
  DK_COMPONENT(FpsSayac, engine::Component)

 public:
  static constexpr float kNewestWeight = 0.1f;  // share of the newest frame in the average
  static constexpr float kRefreshSeconds = 0.25f;

  engine::Ref<engine::Text> FpsText;  // this object's label when not set
  float OrtalamaMs = 0.0f;            // the smoothed frame time

  void Start() override;
  void Update() override;

 private:
  float sinceRefresh_ = 0.0f;
  bool measured_ = false;
};

}  // namespace game
