#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace minimap {

// The minimap's named icons as the game calls them. The minimap implements this, and
// RecordedIcons stands in for it until then.
class MapIcons : public engine::Component {
  DK_COMPONENT(MapIcons, engine::Component)

 public:
  // Puts an icon called `name` on the map at `worldPosition` with `picture`; an icon of that
  // name already there is moved and shows the new picture.
  virtual void AddIcon(const std::string& name, engine::TextureRef picture,
                       engine::Vec3 worldPosition) = 0;
  // Takes the icon called `name` off the map; a name it does not show is left alone.
  virtual void RemoveIcon(const std::string& name) = 0;
};

}  // namespace minimap
