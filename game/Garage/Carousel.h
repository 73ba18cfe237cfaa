#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class AudioSource;
class Scrollbar;
}  // namespace engine

namespace game {

class GarageManager;

// What the two carousels share: the children of the carrying object are the items, a
// horizontal scroll bar says where the view stands, and each frame the item in the middle is
// found; ModiyFocus brings an item to the middle.
class Carousel : public engine::Component {
  DK_COMPONENT(Carousel, engine::Component)

 public:
  engine::Ref<engine::GameObject> scrollbar;
  float scroll_pos = 0.0f;
  std::vector<float> pos;
  int Sayac = 0;
  engine::Ref<engine::AudioSource> AnaSes;
  engine::Ref<GarageManager> garageManager;

  void Start() override;
  void Update() override;
  void ModiyFocus(int hangimod);

 protected:
  engine::Scrollbar* Bar() const;
  // The frame's work once `centred` (an index, or -1) is known.
  virtual void Arrange(int centred) = 0;
};

// The vehicle carousel: the centred item grows to 0.35, the others settle at 0.3, the scroll
// bar's thumb is a fifth of it.
class swipeCar : public Carousel {
  DK_COMPONENT(swipeCar, Carousel)

 protected:
  void Arrange(int centred) override;
};

// The level carousel: even items are levels (the centred one grows to 2, the others 1.5), odd
// ones lie between them, mirrored; the centred level is logged.
class swipeMenu : public Carousel {
  DK_COMPONENT(swipeMenu, Carousel)

 protected:
  void Arrange(int centred) override;

 private:
  // The line is written when the centred item changes: once a frame, it would push everything
  // else out of the log within three minutes in the garage.
  int logged_ = -1;
};

}  // namespace game
