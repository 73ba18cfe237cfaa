#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class ColliderProxy;

enum class TriggerPhase { Enter, Stay, Exit };

// One message for a pair of colliders. The proxies only identify the registrations the
// message was made for (a collider re-registered since is a new pair); they are never used
// to reach the collider, which may have left the world by the time the message is sent.
struct TriggerEvent {
  TriggerPhase phase;
  Ref<Collider> first;
  Ref<Collider> second;
  const ColliderProxy* firstProxy;
  const ColliderProxy* secondProxy;
};

// The set of trigger pairs that overlapped at the last step, and the messages that follow
// from the next step's overlaps: Enter for a new pair, Stay for a lasting one, Exit for one
// that ended. A collider that leaves the world is forgotten without an Exit.
class TriggerContacts {
 public:
  using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

  // Whether anyone hears a Stay of the pair: a lasting pair nobody hears costs no message.
  using HearsStay = bool (*)(const Pair&);

  // Takes this step's overlaps (any order, repeats allowed; the vector is reordered) and
  // appends the messages to `events`: exits, then enters, then stays, each in a fixed order.
  void Update(std::vector<Pair>& overlaps, std::vector<TriggerEvent>& events, HearsStay hearsStay);
  // Its pairs are dropped at the next Update or size(), all forgotten colliders in one pass:
  // a store torn down around the player must not go through the player's pairs for each.
  void Forget(const ColliderProxy& proxy);
  std::size_t size() const;

 private:
  void DropForgotten() const;

  // Sorted, unique. Only the pointers of a forgotten proxy's pairs are read: it may be gone.
  mutable std::vector<Pair> current_;
  mutable std::vector<const ColliderProxy*> forgotten_;
  // The last step's overlaps as they came: Bullet lists them in the same order step after step
  // while no pair comes or goes, and then every pair stays without sorting anything.
  std::vector<Pair> lastOverlaps_;
  mutable bool lastOverlapsHold_ = false;  // current_ is still what they gave
  // This step's overlaps with their ids, sorted without reaching into the proxies; reused.
  struct Keyed {
    std::uint64_t first;
    std::uint64_t second;
    Pair pair;
  };
  std::vector<Keyed> keyed_;
  // This step's enters and stays until the exits are out; reused.
  std::vector<TriggerEvent> enters_;
  std::vector<TriggerEvent> stays_;
};

}  // namespace engine
