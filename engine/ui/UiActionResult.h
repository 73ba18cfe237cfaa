#pragma once

#include <string>
#include <utility>

namespace engine {

// The outcome of an automation action on a control: done, or refused with the reason a player
// could not have done it either.
struct UiActionResult {
  bool ok = true;
  std::string why;

  static UiActionResult Done() { return {}; }
  static UiActionResult Refused(std::string why) { return {false, std::move(why)}; }

  explicit operator bool() const { return ok; }
};

}  // namespace engine
