#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace console {

// Resolves an OBJECT argument: `#ID` (an id the console printed) or a name (the first live
// object of that name in creation order, active or not), either followed by `/i` steps to the
// i-th child, as in StokDepoPanel/33/0 or #4413/0/5. Null with a reason on failure.
engine::GameObject* ResolveObject(engine::Scene& scene, std::string_view path, std::string* why);

}  // namespace console
