#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ModelPictures.h"

namespace engine {
class Image;
class Template;
}  // namespace engine

namespace content {

// Puts a picture of each card's model, drawn from its own template in the scene's light, on
// the cards the first time they show (the build menu's store objects, the garage's vehicles),
// each box as wide as its picture. A store object is drawn as it stands once placed unless the
// card poses it otherwise. Without a renderer (headless runs) the cards keep the pictures they
// were built with.
class ModelCardPictures : public engine::Component {
  DK_COMPONENT(ModelCardPictures, engine::Component)
 public:
  struct Card {
    engine::Ref<engine::Image> picture;
    const engine::Template* recipe = nullptr;
    engine::ModelPictures::Pose pose;
  };
  std::vector<Card> cards;

  void OnEnable() override;
  // A scene built before the window could draw (the first one of a launch) draws on its first
  // frame.
  void Start() override;

 private:
  void Draw();

  bool shown_ = false;
};

}  // namespace content
