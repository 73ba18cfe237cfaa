#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "packages/minimap/MapIcons.h"

namespace minimap {

// Map icons that draw nothing: it keeps the icons shown and a line per call, so tests and the
// console can see what the game asked of the minimap.
class RecordedIcons : public MapIcons {
  DK_COMPONENT(RecordedIcons, MapIcons)

 public:
  struct Icon {
    std::string name;
    engine::TextureRef picture;
    engine::Vec3 position{0.0f};
  };

  std::vector<std::string> calls;  // "AddIcon Aracicon", "RemoveIcon Aracicon"

  void AddIcon(const std::string& name, engine::TextureRef picture,
               engine::Vec3 worldPosition) override;
  void RemoveIcon(const std::string& name) override;
  // The icon called `name`, or null.
  const Icon* Find(const std::string& name) const;
  int iconCount() const { return static_cast<int>(icons_.size()); }
  // Where the icon called `name` stands; the origin for a name it does not show.
  engine::Vec3 IconPosition(const std::string& name) const;

 private:
  std::vector<Icon> icons_;
};

}  // namespace minimap
