/*
 * Calls operations with checked arguments and finds operations and fields by name along the chain
 * of base classes. A name is unique within one class, but a derived class may list one its base
 * has too; the search starts at the derived class, so its entry wins.
 */
#include "engine/reflect/TypeInfo.h"

#include <stdexcept>

namespace engine {

bool Operation::CallChecked(Component& target, std::span<const Value> arguments, Value* result,
                            std::string* error) const {
  if (arguments.size() != parameters.size()) {
    if (error) {
      *error = name + " takes " + std::to_string(parameters.size()) + " argument(s), got " +
               std::to_string(arguments.size());
    }
    return false;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // Kinds must match exactly: an Int given for a Float parameter is refused, not converted. The
    // count was checked first, so arguments[i] is in range.
    if (KindOf(arguments[i]) != parameters[i]) {
      if (error) {
        *error = name + " argument " + std::to_string(i + 1) + " must be " +
                 std::string(ToString(parameters[i]));
      }
      return false;
    }
  }
  Value r = call(target, arguments);
  if (result) *result = std::move(r);
  return true;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (t->name_ == typeName) return true;
  }
  return false;
}

const Operation* TypeInfo::FindOperation(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const Operation& op : t->operations_) {
      if (op.name == name) return &op;
    }
  }
  return nullptr;
}

const Field* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const Field& f : t->fields_) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

void TypeInfo::AddOperation(Operation operation) {
  for (const Operation& op : operations_) {
    if (op.name == operation.name) throw std::logic_error("operation listed twice: " + op.name);
  }
  // Growing the vector can move its elements, so pointers from FindOperation hold only while
  // nothing more is added.
  operations_.push_back(std::move(operation));
}

void TypeInfo::AddField(Field field) {
  for (const Field& f : fields_) {
    if (f.name == field.name) throw std::logic_error("field listed twice: " + f.name);
  }
  fields_.push_back(std::move(field));
}

}  // namespace engine
