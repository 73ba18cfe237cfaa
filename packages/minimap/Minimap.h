#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "packages/minimap/MapProjection.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace minimap {

// A map of the ground on a UI box (this object's): named icons at world positions, and an
// arrow showing where the target stands and which way it faces, moved every frame after the
// target has moved (LateUpdate). Anything that lies off the map is shown on its edge. The
// UI draws pictures upright, so the arrow is a set of pictures drawn at evenly spaced headings,
// and the one nearest the target's heading is shown.
class Minimap final : public engine::Component {
  DK_COMPONENT(Minimap, engine::Component)

 public:
  WorldArea area;                          // the ground the box shows
  engine::Ref<engine::GameObject> target;  // the arrow hides while there is none
  engine::Ref<engine::Image> arrow;
  // Drawn pointing at the headings 0 (north), 360 / n, 2 * 360 / n ... clockwise.
  std::vector<engine::TextureRef> arrowPictures;
  engine::Ref<engine::GameObject> iconLayer;  // where icons go; this object when unset
  engine::Vec2 iconSize{28.0f};               // in the box's units

  // Puts an icon called `name` on the map at `worldPosition` with `picture`; an icon of that
  // name already there is moved and shows the new picture.
  void AddIcon(const std::string& name, engine::TextureRef picture, engine::Vec3 worldPosition);
  // Takes the icon called `name` off the map; a name it does not show is left alone.
  void RemoveIcon(const std::string& name);
  // The icon called `name`, or null.
  engine::GameObject* Icon(const std::string& name) const;
  // Where in the world the icon called `name` stands; none for a name the map does not show.
  std::optional<engine::Vec3> IconPosition(const std::string& name) const;
  int iconCount() const { return static_cast<int>(icons_.size()); }

  // Centres `box` (a child of this object's box) on `worldPosition`, kept whole inside the map.
  void Place(engine::RectTransform& box, engine::Vec3 worldPosition) const;
  // How far in from the map's edge, as fractions of it, the centre of a box `size` big (in the
  // map box's units) stays to keep the box whole inside.
  engine::Vec2 EdgeMargin(engine::Vec2 size) const;

  void LateUpdate() override;

 private:
  struct Placed {
    std::string name;
    engine::Ref<engine::GameObject> object;
    engine::Vec3 position{0.0f};
  };

  void PointArrow();

  std::vector<Placed> icons_;
};

}  // namespace minimap
