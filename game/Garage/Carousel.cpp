/*
 * Reads the scroll bar each frame, works out which child stands in the middle and hands its index
 * to Arrange, where the subclasses ease the children's scales. Update refreshes scroll_pos and pos
 * before Arrange runs. ModiyFocus relies on the pos left by the last Update, so it does nothing
 * before the first one.
 */
#include "game/Garage/Carousel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Scrollbar.h"
#include "game/Garage/CarouselRules.h"
#include "game/Garage/GarageManager.h"

namespace game {

namespace {

// Runs once per item and frame, so the speed follows the frame rate: from 0.3 towards 0.35 the
// first step gives 0.305.
void Approach(engine::Transform& item, engine::Vec2 target) {
  item.SetLocalScale(carousel::TenthOfTheWay(item.localScale(), target));
}

}  // namespace

DK_REFLECT(Carousel) {
  DK_OP(ModiyFocus);
  DK_FIELD(scrollbar);
  DK_FIELD(scroll_pos);
  DK_FIELD(pos);
  DK_FIELD(Sayac);
}

DK_REFLECT(swipeCar) {}
DK_REFLECT(swipeMenu) {}

void Carousel::Start() {
  garageManager = engine::Ref<GarageManager>(scene().FindObjectOfType<GarageManager>(true));
}

engine::Scrollbar* Carousel::Bar() const {
  return scrollbar ? scrollbar->GetComponent<engine::Scrollbar>() : nullptr;
}

void Carousel::Update() {
  engine::Scrollbar* bar = Bar();
  if (!bar) return;
  scroll_pos = bar->value();
  pos = carousel::SnapPositions(static_cast<int>(transform().childCount()));
  Arrange(carousel::Centred(pos, scroll_pos));
}

void Carousel::ModiyFocus(int hangimod) {
  engine::Scrollbar* bar = Bar();
  if (!bar || hangimod < 0 || hangimod >= static_cast<int>(pos.size())) return;
  bar->SetValue(pos[static_cast<std::size_t>(hangimod)]);
}

void swipeCar::Arrange(int centred) {
  if (engine::Scrollbar* bar = Bar()) bar->SetSize(0.2f);
  // With no item centred, the scales and Sayac stay as they were.
  if (centred < 0) return;
  Sayac = centred;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    const float target = static_cast<int>(i) == centred ? 0.35f : 0.3f;
    Approach(transform().GetChild(i), {target, target});
  }
}

void swipeMenu::Arrange(int centred) {
  if (centred < 0) return;
  if (centred != logged_) engine::Log::Info("Current Selected Level" + std::to_string(centred));
  logged_ = centred;
  // While an odd item is centred, Sayac keeps the last level, and the loop below settles every
  // even item at 1.5.
  if (centred % 2 == 0) {
    Sayac = centred;
    Approach(transform().GetChild(static_cast<std::size_t>(centred)), {2.0f, 2.0f});
  }
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    if (i % 2 == 1) {
      Approach(transform().GetChild(i), {-0.5f, 0.5f});
    } else if (static_cast<int>(i) != centred) {
      Approach(transform().GetChild(i), {1.5f, 1.5f});
    }
  }
}

}  // namespace game
