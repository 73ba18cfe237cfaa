#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

class Component;

// A public operation of a component class, callable by name.
struct Operation {
  std::string name;
  std::vector<ValueKind> parameters;
  // Arguments must match `parameters` in number and kind (the callers check; see CallChecked).
  std::function<Value(Component&, std::span<const Value>)> call;

  Value Call(Component& target, std::span<const Value> arguments) const {
    return call(target, arguments);
  }
  // Checks the arguments first; on a mismatch returns false and says why.
  bool CallChecked(Component& target, std::span<const Value> arguments, Value* result,
                   std::string* error) const;
};

// A field tools may read. Lists report their size and give single elements.
struct Field {
  std::string name;
  ValueKind kind = ValueKind::None;  // of the value, or of each element of a list
  bool isList = false;
  std::function<Value(const Component&)> read;  // a list reads as its size (Int)
  std::function<std::size_t(const Component&)> size;
  std::function<Value(const Component&, std::size_t)> element;
};

// What reflection knows of one component class: its name, its base, operations and fields.
class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool IsA(std::string_view typeName) const;

  // Searches this class, then its bases.
  const Operation* FindOperation(std::string_view name) const;
  const Field* FindField(std::string_view name) const;
  const std::vector<Operation>& operations() const { return operations_; }
  const std::vector<Field>& fields() const { return fields_; }

  void AddOperation(Operation operation);
  void AddField(Field field);

 private:
  std::string name_;
  const TypeInfo* base_;
  std::vector<Operation> operations_;
  std::vector<Field> fields_;
};

}  // namespace engine
