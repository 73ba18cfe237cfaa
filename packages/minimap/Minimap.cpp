/*
 * Keeps UI images on a map box in step with world positions. AddIcon makes or updates an entry in
 * icons_, which remembers the world position its image is placed from. LateUpdate drops entries
 * whose object is gone, places the others again and then handles the arrow. Icons and arrow both
 * go through Place, which combines the projection with EdgeMargin.
 */
#include "packages/minimap/Minimap.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace minimap {

namespace {

// The icon called `name` in `icons`, or their end.
template <class Icons>
auto FindIcon(Icons& icons, const std::string& name) {
  return std::find_if(icons.begin(), icons.end(),
                      [&name](const auto& icon) { return icon.name == name; });
}

}  // namespace

DK_REFLECT(Minimap) {
  DK_FIELD(target);
  DK_FIELD(arrow);
  DK_FIELD(iconLayer);
  DK_OP(RemoveIcon);
  DK_OP(iconCount);
  DK_FIELD(iconCount);
}

void Minimap::AddIcon(const std::string& name, engine::TextureRef picture,
                      engine::Vec3 worldPosition) {
  auto known = FindIcon(icons_, name);
  // An entry can outlast its object until LateUpdate sweeps it; such an entry is dropped and made
  // anew. Erasing and push_back both invalidate `known`, so it is fetched again below.
  if (known == icons_.end() || !known->object) {
    if (known != icons_.end()) icons_.erase(known);
    engine::Transform& layer = iconLayer ? iconLayer->transform() : transform();
    engine::GameObject& object = scene().CreateObject(name, &layer);
    auto& box = engine::RectTransform::Require(object);
    box.SetSizeDelta(iconSize);
    object.AddComponent<engine::Image>().raycastTarget = false;
    icons_.push_back({name, engine::Ref<engine::GameObject>(object), worldPosition});
    known = std::prev(icons_.end());
  }
  known->position = worldPosition;
  known->object->GetComponent<engine::Image>()->sprite = std::move(picture);
  Place(*known->object->GetComponent<engine::RectTransform>(), worldPosition);
}

void Minimap::RemoveIcon(const std::string& name) {
  const auto known = FindIcon(icons_, name);
  if (known == icons_.end()) return;
  // The object may already be gone, but the entry is erased either way.
  if (known->object) scene().Destroy(*known->object);
  icons_.erase(known);
}

engine::GameObject* Minimap::Icon(const std::string& name) const {
  const auto known = FindIcon(icons_, name);
  return known == icons_.end() ? nullptr : known->object.get();
}

std::optional<engine::Vec3> Minimap::IconPosition(const std::string& name) const {
  const auto known = FindIcon(icons_, name);
  if (known == icons_.end()) return std::nullopt;
  return known->position;
}

void Minimap::Place(engine::RectTransform& box, engine::Vec3 worldPosition) const {
  const engine::Vec2 at = ClampToMap(MapFraction(area, worldPosition), EdgeMargin(box.rect().size));
  // Anchoring both corners at one fraction ties the box to that point of the map without
  // stretching it; the centred pivot and zero offset then put its middle there.
  box.SetAnchors(at, at);
  box.SetPivot({0.5f, 0.5f});
  box.SetAnchoredPosition({0.0f, 0.0f});
}

engine::Vec2 Minimap::EdgeMargin(engine::Vec2 size) const {
  const auto* map = gameObject().GetComponent<engine::RectTransform>();
  const engine::Vec2 mapSize = map ? map->rect().size : engine::Vec2(0.0f);
  // Halfway in on an axis the map has no size on.
  const auto margin = [](float half, float across) { return across > 0.0f ? half / across : 0.5f; };
  // Half the box over the whole map: an icon 28 wide on a map 280 wide gets 14 / 280 = 0.05, so
  // its centre stays within 0.05..0.95.
  return {margin(size.x * 0.5f, mapSize.x), margin(size.y * 0.5f, mapSize.y)};
}

void Minimap::LateUpdate() {
  // Must come first, since the loop below dereferences each object.
  std::erase_if(icons_, [](const Placed& icon) { return !icon.object; });
  // Again each frame: the map's box may have been laid out anew.
  for (const Placed& icon : icons_) {
    if (auto* box = icon.object->GetComponent<engine::RectTransform>()) Place(*box, icon.position);
  }
  PointArrow();
}

void Minimap::PointArrow() {
  if (!arrow) return;
  // Set before the early return, so the arrow does not linger where a lost target last stood.
  arrow->SetEnabled(static_cast<bool>(target));
  if (!target) return;
  const engine::Transform& followed = target->transform();
  Place(arrow->rectTransform(), followed.position());
  // With no pictures the arrow still moves but keeps the sprite it has.
  if (arrowPictures.empty()) return;
  const int picture =
      HeadingPicture(MapHeading(followed.rotation()), static_cast<int>(arrowPictures.size()));
  arrow->sprite = arrowPictures[static_cast<std::size_t>(picture)];
}

}  // namespace minimap
