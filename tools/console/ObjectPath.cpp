/*
 * Turns an OBJECT argument into a live object of the scene. The part before the child steps is
 * matched as a number after '#' or as a name, and the rest goes to Children, which walks down the
 * transform tree one index at a time. Either stage can fail, giving null with the reason in `why`,
 * which must therefore not be null.
 */
#include "tools/console/ObjectPath.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "tools/console/ValueFormat.h"

namespace console {
namespace {

engine::GameObject* ById(engine::Scene& scene, std::string_view digits, std::string* why) {
  std::uint64_t id = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // Parsing stops at the first character that is no digit, so the end is compared too: "12x" would
  // otherwise pass as 12.
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() ||
      id == 0) {
    *why = "'#" + std::string(digits) + "' is not an object id";
    return nullptr;
  }
  auto* object = dynamic_cast<engine::GameObject*>(engine::Object::FindByInstanceId(id));
  // The id lookup takes no scene, so an object of another one is turned away here.
  if (!object || &object->scene() != &scene || object->destroying()) {
    *why = "no live object has id #" + std::string(digits);
    return nullptr;
  }
  return object;
}

// Follows `/i` steps from `object`; `steps` is empty or starts with '/'.
engine::GameObject* Children(engine::GameObject* object, std::string_view steps, std::string* why) {
  while (!steps.empty()) {
    steps.remove_prefix(1);
    const std::size_t next = steps.find('/');
    const std::string_view step = steps.substr(0, next);
    const auto index = ParseInt(step);
    if (!index || *index < 0 ||
        static_cast<std::size_t>(*index) >= object->transform().childCount()) {
      *why = "'" + object->name() + "' has no child " + std::string(step) + " (it has " +
             std::to_string(object->transform().childCount()) + ")";
      return nullptr;
    }
    object = &object->child(static_cast<std::size_t>(*index));
    // For "/33/0" the first pass takes 33 and leaves "/0", slash included, as the next pass
    // expects.
    steps = next == std::string_view::npos ? std::string_view() : steps.substr(next);
  }
  return object;
}

}  // namespace

engine::GameObject* ResolveObject(engine::Scene& scene, std::string_view path, std::string* why) {
  if (path.empty()) {
    *why = "an object name is missing";
    return nullptr;
  }
  if (path.front() == '#') {
    const std::size_t slash = std::min(path.find('/'), path.size());
    engine::GameObject* object = ById(scene, path.substr(1, slash - 1), why);
    return object ? Children(object, path.substr(slash), why) : nullptr;
  }

  // The name may itself hold '/': take the longest prefix naming an object, then child steps.
  std::vector<std::size_t> slashes;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '/') slashes.push_back(i);
  }
  // The whole path is a candidate too: "A/B/0" is tried as "A/B/0", "A/B", then "A". The first hit
  // settles it, even if its child steps then fail.
  slashes.push_back(path.size());
  for (auto it = slashes.rbegin(); it != slashes.rend(); ++it) {
    if (engine::GameObject* object = scene.Find(path.substr(0, *it), true)) {
      return Children(object, path.substr(*it), why);
    }
  }
  *why = "no object named '" + std::string(path.substr(0, slashes.front())) + "'";
  return nullptr;
}

}  // namespace console
