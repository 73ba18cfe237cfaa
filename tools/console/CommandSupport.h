#pragma once

// Shared by the console's command files; not part of the console's interface.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace console {

// A command that cannot run: printed as `error: line N: why`.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& why);
double Number(const std::string& word, std::string_view what);
int Integer(const std::string& word, std::string_view what);
std::string Join(const std::vector<std::string>& parts, std::size_t from = 0);

// "Type.Member" or "Type.Member[i]".
struct MemberName {
  std::string type;
  std::string member;
  std::optional<std::size_t> index;
};
MemberName SplitMember(const std::string& word);

// The single live component of a registered type on `on`, or in the whole scene when `on` is
// null; fails when there is none or more than one.
engine::Component& SingleComponent(engine::Scene& scene, std::string_view type,
                                   engine::GameObject* on);

}  // namespace console
