/*
 * Keeps scene builders in a map sorted by build index.
 */
#include "engine/app/SceneRegistry.h"

#include <stdexcept>

namespace engine {

void SceneRegistry::Add(int buildIndex, std::string name, Builder build) {
  // On a duplicate index try_emplace leaves the first entry in place, and the throw reports the
  // clash.
  if (!entries_.try_emplace(buildIndex, Entry{std::move(name), std::move(build)}).second) {
    throw std::logic_error("two scenes with build index " + std::to_string(buildIndex));
  }
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) const {
  const auto it = entries_.find(buildIndex);
  // The pointer stays valid as more scenes are added, since map nodes do not move.
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
