#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A named recipe for a tree of game objects (what a level editor would save as a prefab).
// Build fills the freshly created root, which already carries the template's name.
class Template {
 public:
  using Build = std::function<void(GameObject& root)>;

  Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  void BuildInto(GameObject& root) const { build_(root); }

 private:
  std::string name_;
  Build build_;
};

// Templates by name, as registered by the content layer.
class TemplateLibrary {
 public:
  const Template& Add(std::string name, Template::Build build);
  const Template* Find(std::string_view name) const;
  std::size_t size() const { return templates_.size(); }

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
