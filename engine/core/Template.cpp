/*
 * Registers and finds templates in a map whose entries never move, so returned references survive
 * later additions.
 */
#include "engine/core/Template.h"

#include <stdexcept>

namespace engine {

const Template& TemplateLibrary::Add(std::string name, Template::Build build) {
  auto [it, added] = templates_.try_emplace(name, name, std::move(build));
  // The first template under the name stays registered.
  if (!added) throw std::logic_error("template registered twice: " + name);
  return it->second;
}

const Template* TemplateLibrary::Find(std::string_view name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
