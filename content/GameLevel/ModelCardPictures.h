#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace content {

// Puts a picture of each card's store object, drawn from its own template in the level's light,
// on the build menu's cards the first time the menu shows, each box as wide as its picture.
// Without a renderer (headless runs) the cards keep the pictures they were built with.
class ModelCardPictures : public engine::Component {
  DK_COMPONENT(ModelCardPictures, engine::Component)
 public:
  struct Card {
    engine::Ref<engine::Image> picture;
    const engine::Template* recipe = nullptr;
  };
  std::vector<Card> cards;

  void OnEnable() override;

 private:
  bool shown_ = false;
};

}  // namespace content
