#pragma once

#include <cstdint>

namespace engine {

// Slot and generation of a live object in the object table; generation 0 is "no object".
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object;

namespace detail {
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// The object table's slots as handles read them, in the header so that every Ref lookup is a
// few inlined loads: walkers and trigger messages resolve handles a million times a day.
struct ObjectSlots {
  const ObjectSlot* data = nullptr;
  std::uint32_t size = 0;
};
extern ObjectSlots objectSlots;
}  // namespace detail

// Base of everything a Ref can point at (game objects and components). Each object holds a
// slot in a process-wide table; destroying the object bumps the slot's generation, so every
// handle to it reads as empty from then on.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId handle() const { return handle_; }
  // A number unique to this object for the life of the process (the console's "#ID").
  std::uint64_t instanceId() const { return instanceId_; }

  // The live object behind a handle, or nullptr.
  static Object* Resolve(ObjectId id) {
    const detail::ObjectSlots& slots = detail::objectSlots;
    if (id.generation == 0 || id.slot >= slots.size) return nullptr;
    const detail::ObjectSlot& s = slots.data[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static Object* FindByInstanceId(std::uint64_t instanceId);

 protected:
  Object();

 private:
  ObjectId handle_;
  std::uint64_t instanceId_;
};

}  // namespace engine
