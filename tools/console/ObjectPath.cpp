#include "tools/console/ObjectPath.h"

#include <vector>

#include "engine/core/Scene.h"
#include "tools/console/ValueFormat.h"

namespace console {
namespace {

engine::GameObject* ById(engine::Scene& scene, std::string_view digits, std::string* why) {
  const auto id = ParseNumber(digits);
  if (!id || *id < 1) {
    *why = "'#" + std::string(digits) + "' is not an object id";
    return nullptr;
  }
  auto* object = dynamic_cast<engine::GameObject*>(
      engine::Object::FindByInstanceId(static_cast<std::uint64_t>(*id)));
  if (!object || &object->scene() != &scene || object->destroying()) {
    *why = "no live object has id #" + std::string(digits);
    return nullptr;
  }
  return object;
}

}  // namespace

engine::GameObject* ResolveObject(engine::Scene& scene, std::string_view path, std::string* why) {
  if (path.empty()) {
    *why = "an object name is missing";
    return nullptr;
  }
  if (path.front() == '#') return ById(scene, path.substr(1), why);

  // The name may itself hold '/': take the longest prefix naming an object, then child steps.
  std::vector<std::size_t> slashes;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/') slashes.push_back(i);
  }
  slashes.push_back(path.size());
  for (auto it = slashes.rbegin(); it != slashes.rend(); ++it) {
    engine::GameObject* object = scene.Find(path.substr(0, *it), true);
    if (!object) continue;
    std::string_view rest = path.substr(*it);
    while (!rest.empty()) {
      rest.remove_prefix(1);
      const std::size_t next = rest.find('/');
      const std::string_view step = rest.substr(0, next);
      const auto index = ParseInt(step);
      if (!index || *index < 0 ||
          static_cast<std::size_t>(*index) >= object->transform().childCount()) {
        *why = "'" + object->name() + "' has no child " + std::string(step) + " (it has " +
               std::to_string(object->transform().childCount()) + ")";
        return nullptr;
      }
      object = &object->child(static_cast<std::size_t>(*index));
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
    }
    return object;
  }
  *why = "no object named '" + std::string(path.substr(0, slashes.front())) + "'";
  return nullptr;
}

}  // namespace console
