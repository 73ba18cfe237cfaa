#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace game {

// On a panel that offers a bonus for an advertisement: its watch button shows only while the
// bonus is on offer, and goes once the label reads "Taken".
class ReklamTeklifi : public engine::Component {
  DK_COMPONENT(ReklamTeklifi, engine::Component)
 public:
  engine::Ref<engine::Text> teklifText;        // the bonus on offer
  engine::Ref<engine::GameObject> izleButonu;  // the watch button

  void LateUpdate() override;
};

}  // namespace game
