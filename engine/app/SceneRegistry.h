#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Scene;

// The levels of the build, by build index: each is a function that fills a fresh scene.
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  struct Entry {
    std::string name;
    Builder build;
  };

  void Add(int buildIndex, std::string name, Builder build);
  const Entry* Find(int buildIndex) const;
  int count() const { return static_cast<int>(entries_.size()); }
  // The scene a launch starts with: the lowest build index, or -1 when there is none.
  int firstBuildIndex() const { return entries_.empty() ? -1 : entries_.begin()->first; }

 private:
  std::map<int, Entry> entries_;
};

}  // namespace engine
