#include "content/GameLevel/ModelCardPictures.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Common/StoreObjectChildren.h"

namespace content {

DK_REFLECT(ModelCardPictures) {}

namespace {

// As the object stands once placed: its body and trim, without the placement marks.
void AsPlaced(engine::GameObject& root) {
  engine::Transform& at = root.transform();
  if (at.childCount() <= game::children::SecondVisual) return;
  at.GetChild(game::children::PlacementVisual).gameObject().SetActive(false);
  at.GetChild(game::children::NormalVisual).gameObject().SetActive(true);
  at.GetChild(game::children::SecondVisual).gameObject().SetActive(true);
}

}  // namespace

void ModelCardPictures::OnEnable() {
  if (!oneAFrame) DrawFrom(0, cards.size());
}

void ModelCardPictures::Start() {
  if (!oneAFrame) DrawFrom(0, cards.size());
}

void ModelCardPictures::Update() {
  // The first frame goes on screen without waiting for any picture.
  if (!oneAFrame || frames_++ == 0) return;
  DrawFrom(next_, 1);
}

void ModelCardPictures::DrawFrom(std::size_t first, std::size_t count) {
  engine::ModelPictures* pictures = services().modelPictures;
  first = std::max(first, next_);
  if (!pictures || first >= cards.size()) return;
  next_ = std::min(cards.size(), first + count);
  for (std::size_t i = first; i < next_; ++i) {
    const Card& card = cards[i];
    if (!card.picture || !card.recipe) continue;
    engine::TextureRef drawn =
        pictures->Picture(*card.recipe, scene(), card.pose ? card.pose : AsPlaced);
    if (!drawn || drawn->height() <= 0) continue;
    // As high as the card's picture was, as wide as the model's picture is for that.
    auto& box = engine::RectTransform::Require(card.picture->gameObject());
    const float high = box.sizeDelta().y;
    box.SetSizeDelta(
        {high * static_cast<float>(drawn->width()) / static_cast<float>(drawn->height()), high});
    card.picture->sprite = std::move(drawn);
  }
}

}  // namespace content
