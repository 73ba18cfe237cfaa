#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class ColliderProxy;

// Proxies each knowing its place in the list (through `slot`), so that one leaving is taken
// out in constant time: a whole store torn down at once must not search the list for each.
class ProxyQueue {
 public:
  using Slot = std::size_t ColliderProxy::*;
  static constexpr std::size_t kOut = static_cast<std::size_t>(-1);

  explicit ProxyQueue(Slot slot) : slot_(slot) {}

  void Add(ColliderProxy& proxy);  // once: a proxy already in stays where it is
  void Remove(ColliderProxy& proxy);
  // Empties the list and calls visit(proxy) for each proxy that was in it, which may add it
  // again but must not remove any. Defined with ColliderProxy.
  template <class Visit>
  void Drain(Visit&& visit);

 private:
  Slot slot_;
  std::vector<ColliderProxy*> items_;     // null where one left
  std::vector<ColliderProxy*> draining_;  // kept for its capacity
};

}  // namespace engine
