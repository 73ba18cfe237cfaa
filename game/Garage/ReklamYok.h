#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "game/Garage/ReklamKontrolArayuzu.h"

namespace engine {
class Text;
}

namespace game {

// The garage's stand-in for the advertising controller: no advertisement plays and no money is
// granted; it says so on the offer panel and in the log, so nobody mistakes it for the real one.
class ReklamYok : public engine::Component, public ReklamKontrolArayuzu {
  DK_COMPONENT(ReklamYok, engine::Component)

 public:
  static constexpr const char* kNotice = "Advertisements are not available yet.";

  engine::Ref<engine::Text> DurumText;  // set in the scene: where the notice shows

  void ShowRewardedAd() override;
};

}  // namespace game
