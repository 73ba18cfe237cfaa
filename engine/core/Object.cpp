/*
 * Hands every object a slot in one process-wide table and a number that is not reused. Slots are
 * recycled, and the generation stored beside each one tells a new occupant from an old handle.
 */
#include "engine/core/Object.h"

#include <unordered_map>
#include <vector>

namespace engine {

detail::ObjectSlots detail::objectSlots;

namespace {

using Slot = detail::ObjectSlot;

struct ObjectTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty: it is the null handle
  std::vector<std::uint32_t> free;
  std::unordered_map<std::uint64_t, std::uint32_t> slotOfInstance;
  std::uint64_t nextInstanceId = 1;
};

ObjectTable& Table() {
  static ObjectTable table;
  return table;
}

}  // namespace

Object::Object() {
  ObjectTable& t = Table();
  std::uint32_t slot;
  if (t.free.empty()) {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    // Growing the vector may move its storage, so the pointer and size that Resolve reads must be
    // refreshed. Reusing a slot moves nothing.
    detail::objectSlots = {t.slots.data(), static_cast<std::uint32_t>(t.slots.size())};
  } else {
    slot = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot].object = this;
  handle_ = {slot, t.slots[slot].generation};
  instanceId_ = t.nextInstanceId++;
  t.slotOfInstance.emplace(instanceId_, slot);
}

Object::~Object() {
  ObjectTable& t = Table();
  Slot& s = t.slots[handle_.slot];
  s.object = nullptr;
  // Destroying the object at generation 1 leaves 2, so old handles stop matching. Zero is skipped
  // on wrap-around because it means no object.
  if (++s.generation == 0) s.generation = 1;
  t.free.push_back(handle_.slot);
  t.slotOfInstance.erase(instanceId_);
}

Object* Object::FindByInstanceId(std::uint64_t instanceId) {
  const ObjectTable& t = Table();
  const auto it = t.slotOfInstance.find(instanceId);
  return it == t.slotOfInstance.end() ? nullptr : t.slots[it->second].object;
}

}  // namespace engine
