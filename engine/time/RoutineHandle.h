#pragma once

#include <cstdint>

namespace engine {

// Names one started routine; stale handles are ignored by StopRoutine.
struct RoutineHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
