/*
 * Logs each add and removal in `calls` before applying it to icons_, the list the lookups read.
 * AddIcon updates an entry it finds instead of adding another, so a name appears there once.
 */
#include "packages/minimap/RecordedIcons.h"

#include <algorithm>

namespace minimap {

DK_REFLECT(RecordedIcons) {
  DK_FIELD(calls);
  DK_FIELD(iconCount);
  DK_OP(IconPosition);
}

void RecordedIcons::AddIcon(const std::string& name, engine::TextureRef picture,
                            engine::Vec3 worldPosition) {
  calls.push_back("AddIcon " + name);
  auto found = std::find_if(icons_.begin(), icons_.end(),
                            [&name](const Icon& icon) { return icon.name == name; });
  if (found == icons_.end()) {
    icons_.push_back({name, std::move(picture), worldPosition});
    return;
  }
  found->picture = std::move(picture);
  found->position = worldPosition;
}

void RecordedIcons::RemoveIcon(const std::string& name) {
  // Logged even when no icon has that name: the line records the request, not its effect.
  calls.push_back("RemoveIcon " + name);
  std::erase_if(icons_, [&name](const Icon& icon) { return icon.name == name; });
}

const RecordedIcons::Icon* RecordedIcons::Find(const std::string& name) const {
  auto found = std::find_if(icons_.begin(), icons_.end(),
                            [&name](const Icon& icon) { return icon.name == name; });
  // Points into icons_, so a later add or removal can leave it dangling.
  return found == icons_.end() ? nullptr : &*found;
}

engine::Vec3 RecordedIcons::IconPosition(const std::string& name) const {
  const Icon* icon = Find(name);
  // An icon standing at the origin looks the same as an unknown name here; Find tells them apart.
  return icon ? icon->position : engine::Vec3(0.0f);
}

}  // namespace minimap
