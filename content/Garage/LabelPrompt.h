#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Text;
}

namespace content {

// Shows `prompt` while `label` reads empty: a card's line waiting for the player to fill it
// (the company's name) says what to do instead of standing blank.
class LabelPrompt : public engine::Component {
  DK_COMPONENT(LabelPrompt, engine::Component)
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::GameObject> prompt;

  void LateUpdate() override;
};

}  // namespace content
