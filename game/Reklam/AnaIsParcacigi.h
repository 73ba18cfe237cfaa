#pragma once

#include <utility>

#include "engine/app/MainThreadQueue.h"
#include "engine/core/Ref.h"

namespace game {

// A callback for the ads SDK, which calls on its own thread: it only posts `handler` with the
// callback's arguments to the main thread, where it runs if `target` still lives.
template <class C, class... A>
auto AnaIsParcacigina(engine::MainThreadQueue& queue, C& target, void (C::*handler)(A...)) {
  return [&queue, self = engine::Ref<C>(target), handler](auto&&... args) {
    queue.Post([self, handler, ... held = std::forward<decltype(args)>(args)]() mutable {
      if (C* live = self.get()) (live->*handler)(std::move(held)...);
    });
  };
}

}  // namespace game
