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

 private:
  std::map<int, Entry> entries_;
};

}  // namespace engine
