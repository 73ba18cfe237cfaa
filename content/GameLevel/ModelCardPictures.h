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
  // Draws one card a frame from the second frame on instead of all at once: cards under a
  // cover (the garage's opening fade) that the first frame need not wait for.
  bool oneAFrame = false;

  void OnEnable() override;
  // A scene built before the window could draw (the first one of a launch) draws on its first
  // frame.
  void Start() override;
  void Update() override;

 private:
  // Cards `first` on, `count` of them; each is drawn once.
  void DrawFrom(std::size_t first, std::size_t count);

  std::size_t next_ = 0;  // the first card not drawn yet
  int frames_ = 0;
};

}  // namespace content
