/*
 * Turns plain member pointers into operations and fields that can be called or read with nothing
 * but a name and Values. ValueTraits ties a C++ type to a ValueKind and converts both ways;
 * TypeBuilder uses it to wrap methods and members in lambdas, which it stores in a TypeInfo. The
 * StaticType that DK_REFLECT defines builds that TypeInfo on its first call, the base class's
 * before its own, and keeps it for the rest of the run. The wrappers downcast the component
 * unchecked, so a caller must have matched the target to the class first.
 */
#pragma once

// The reflection block of a component class: list its public operations and readable fields
// (public members, or const getters of fields kept behind setters) once, next to the class, and
// delayed calls, UI bindings and the console find them by name.
//
//   class Door : public engine::Component {
//     DK_COMPONENT(Door, engine::Component)
//    public:
//     void Open(int how);
//     int openCount = 0;
//   };
//   // Door.cpp
//   DK_REFLECT(Door) {
//     DK_OP(Open);
//     DK_FIELD(openCount);
//   }

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

// Declared but not defined, so listing an operation or field whose type has no specialisation
// fails to compile. From unpacks an argument and throws std::bad_variant_access if the Value holds
// another kind; To packs a result or a field.
template <class T>
struct ValueTraits;  // how a C++ type crosses the reflection boundary

template <>
struct ValueTraits<int> {
  static constexpr ValueKind kind = ValueKind::Int;
  static int From(const Value& v) { return std::get<int>(v); }
  static Value To(int v) { return v; }
};
template <>
struct ValueTraits<float> {
  static constexpr ValueKind kind = ValueKind::Float;
  static float From(const Value& v) { return std::get<float>(v); }
  static Value To(float v) { return v; }
};
// Value has no double, so a double crosses as a float and To loses precision: 16777217.0 comes out
// as 16777216.
template <>
struct ValueTraits<double> {
  static constexpr ValueKind kind = ValueKind::Float;
  static double From(const Value& v) { return std::get<float>(v); }
  static Value To(double v) { return static_cast<float>(v); }
};
template <>
struct ValueTraits<bool> {
  static constexpr ValueKind kind = ValueKind::Bool;
  static bool From(const Value& v) { return std::get<bool>(v); }
  static Value To(bool v) { return v; }
};
template <>
struct ValueTraits<std::string> {
  static constexpr ValueKind kind = ValueKind::Text;
  // Refers to the string inside `v` rather than a copy, so it holds only as long as that Value
  // does.
  static const std::string& From(const Value& v) { return std::get<std::string>(v); }
  static Value To(const std::string& v) { return v; }
};
template <>
struct ValueTraits<std::string_view> {
  static constexpr ValueKind kind = ValueKind::Text;
  // The view points into the argument's own string: an operation that needs the text after its
  // call must copy it. To makes an owned string for the same reason.
  static std::string_view From(const Value& v) { return std::get<std::string>(v); }
  static Value To(std::string_view v) { return std::string(v); }
};
template <>
struct ValueTraits<Vec3> {
  static constexpr ValueKind kind = ValueKind::Vector;
  static Vec3 From(const Value& v) { return std::get<Vec3>(v); }
  static Value To(Vec3 v) { return v; }
};
template <>
struct ValueTraits<Ref<GameObject>> {
  static constexpr ValueKind kind = ValueKind::Object;
  static Ref<GameObject> From(const Value& v) { return std::get<Ref<GameObject>>(v); }
  static Value To(const Ref<GameObject>& v) { return v; }
};
template <>
struct ValueTraits<GameObject*> {
  static constexpr ValueKind kind = ValueKind::Object;
  static GameObject* From(const Value& v) { return std::get<Ref<GameObject>>(v).get(); }
  static Value To(GameObject* v) { return Ref<GameObject>(v); }
};
// A component crosses as its game object.
template <class T>
requires std::derived_from<T, Component>
struct ValueTraits<Ref<T>> {
  static constexpr ValueKind kind = ValueKind::Object;
  // Looks the component up again on the object, so a round trip need not return the same one if
  // the object has several that fit T. An empty reference gives null without a lookup.
  static Ref<T> From(const Value& v) {
    GameObject* o = std::get<Ref<GameObject>>(v).get();
    return Ref<T>(o ? o->GetComponent<T>() : nullptr);
  }
  static Value To(const Ref<T>& v) {
    return v ? Ref<GameObject>(&v->gameObject()) : Ref<GameObject>();
  }
};
template <class T>
requires std::derived_from<T, Component>
struct ValueTraits<T*> {
  static constexpr ValueKind kind = ValueKind::Object;
  static T* From(const Value& v) { return ValueTraits<Ref<T>>::From(v).get(); }
  static Value To(T* v) { return ValueTraits<Ref<T>>::To(Ref<T>(v)); }
};
// A template reads as its name (fields only: nothing passes templates to operations).
template <>
struct ValueTraits<const Template*> {
  static constexpr ValueKind kind = ValueKind::Text;
  // A null template reads as empty text. There is no From, so an operation with such a parameter
  // doesn't compile.
  static Value To(const Template* t) { return t ? t->name() : std::string(); }
};
template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
  static constexpr ValueKind kind = ValueKind::Int;
  // The cast does no range check: an operation taking an enum can receive a number that names no
  // enumerator.
  static E From(const Value& v) { return static_cast<E>(std::get<int>(v)); }
  static Value To(E v) { return static_cast<int>(v); }
};

// Lets a `const std::string&` parameter find the traits of std::string. The const in `const
// Template*` belongs to what is pointed at and so stays.
template <class T>
using ValueTraitsOf = ValueTraits<std::remove_cvref_t<T>>;

namespace detail {

// Decides whether AddVar treats a field as a list. Only vectors and arrays do; another container
// would need its own specialisation here.
template <class T>
struct ListTraits {
  static constexpr bool isList = false;
};
template <class T, class A>
struct ListTraits<std::vector<T, A>> {
  static constexpr bool isList = true;
  using Element = T;
};
template <class T, std::size_t N>
struct ListTraits<std::array<T, N>> {
  static constexpr bool isList = true;
  using Element = T;
};

// A void result can't be handed to To, so a void operation runs and yields an empty Value, of kind
// None.
template <class R, class F>
Value CallAndWrap(F&& f) {
  if constexpr (std::is_void_v<R>) {
    std::forward<F>(f)();
    return {};
  } else {
    return ValueTraitsOf<R>::To(std::forward<F>(f)());
  }
}

}  // namespace detail

template <class C>
class TypeBuilder {
 public:
  using Class = C;

  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // The signature is deduced from the pointer, so an overloaded method name is ambiguous and
  // doesn't compile. `void Open(int how)` is stored with the parameters {Int}, and calling it with
  // a Value of 2 runs Open(2).
  template <class R, class... A>
  TypeBuilder& Op(std::string name, R (C::*method)(A...)) {
    info_.AddOperation(Operation{std::move(name),
                                 {ValueTraitsOf<A>::kind...},
                                 [method](Component& target, std::span<const Value> args) {
                                   return Invoke<R, A...>(static_cast<C&>(target), method, args,
                                                          std::index_sequence_for<A...>{});
                                 }});
    return *this;
  }

  // A pointer to a const method is a type of its own, which the overload above doesn't match.
  template <class R, class... A>
  TypeBuilder& Op(std::string name, R (C::*method)(A...) const) {
    info_.AddOperation(Operation{std::move(name),
                                 {ValueTraitsOf<A>::kind...},
                                 [method](Component& target, std::span<const Value> args) {
                                   return InvokeConst<R, A...>(static_cast<const C&>(target),
                                                               method, args,
                                                               std::index_sequence_for<A...>{});
                                 }});
    return *this;
  }

  template <class M>
  TypeBuilder& Var(std::string name, M C::*member) {
    // Returns a reference, so reading the size or one element doesn't copy the whole list.
    return AddVar<M>(std::move(name), [member](const C& c) -> const M& { return c.*member; });
  }

  // A field kept behind a setter is read through its getter.
  template <class R>
  TypeBuilder& Var(std::string name, R (C::*getter)() const) {
    return AddVar<std::remove_cvref_t<R>>(std::move(name),
                                          [getter](const C& c) -> R { return (c.*getter)(); });
  }

 private:
  // `get` reads the field's value (an M) from the component.
  template <class M, class Get>
  TypeBuilder& AddVar(std::string name, Get get) {
    Field field;
    field.name = std::move(name);
    if constexpr (detail::ListTraits<M>::isList) {
      using E = typename detail::ListTraits<M>::Element;
      // For a list, the kind is that of the elements while `read` gives the size: a vector of
      // three floats has kind Float and reads as Int 3.
      field.kind = ValueTraitsOf<E>::kind;
      field.isList = true;
      field.size = [get](const Component& c) { return get(static_cast<const C&>(c)).size(); };
      field.read = [get](const Component& c) {
        return Value(static_cast<int>(get(static_cast<const C&>(c)).size()));
      };
      field.element = [get](const Component& c, std::size_t i) {
        // The const reference keeps a list returned by value alive to the end of the lambda, and
        // avoids copying one returned by reference.
        const auto& list = get(static_cast<const C&>(c));
        // An index past the end gives an empty Value: with three elements, 2 is the last that
        // reads and 3 gives None.
        return i < list.size() ? ValueTraitsOf<E>::To(list[i]) : Value{};
      };
    } else {
      // `size` and `element` stay empty here and would throw if called, so check isList before
      // using them.
      field.kind = ValueTraitsOf<M>::kind;
      field.read = [get](const Component& c) {
        return ValueTraitsOf<M>::To(get(static_cast<const C&>(c)));
      };
    }
    info_.AddField(std::move(field));
    return *this;
  }

  // Pairs each parameter type with its position: for (int, std::string) the call becomes
  // method(From(args[0]), From(args[1])). `args` must hold at least that many Values, as nothing
  // here checks its length. A parameter taken by non-const reference doesn't compile, since no
  // From result binds to it.
  template <class R, class... A, std::size_t... I>
  static Value Invoke(C& target, R (C::*method)(A...), std::span<const Value> args,
                      std::index_sequence<I...>) {
    return detail::CallAndWrap<R>(
        [&]() -> R { return (target.*method)(ValueTraitsOf<A>::From(args[I])...); });
  }

  template <class R, class... A, std::size_t... I>
  static Value InvokeConst(const C& target, R (C::*method)(A...) const, std::span<const Value> args,
                           std::index_sequence<I...>) {
    return detail::CallAndWrap<R>(
        [&]() -> R { return (target.*method)(ValueTraitsOf<A>::From(args[I])...); });
  }

  TypeInfo& info_;
};

}  // namespace engine

// In the class body, at the start: gives the class its reflection entry.
#define DK_COMPONENT(Self, Base)                    \
 public:                                            \
  using Super = Base;                               \
  static const ::engine::TypeInfo& StaticType();    \
  const ::engine::TypeInfo& type() const override { \
    return StaticType();                            \
  }                                                 \
                                                    \
 private:

// In the .cpp, in the class's namespace: the registration block; `type` is the builder.
#define DK_REFLECT(Self)                                           \
  static void DkRegister##Self(::engine::TypeBuilder<Self>& type); \
  const ::engine::TypeInfo& Self::StaticType() {                   \
    static const ::engine::TypeInfo info = [] {                    \
      ::engine::TypeInfo built(#Self, &Self::Super::StaticType()); \
      ::engine::TypeBuilder<Self> builder(built);                  \
      DkRegister##Self(builder);                                   \
      return built;                                                \
    }();                                                           \
    return info;                                                   \
  }                                                                \
  static void DkRegister##Self([[maybe_unused]] ::engine::TypeBuilder<Self>& type)

// A registration block of one concern of a large class, in that concern's .cpp: the class
// declares `static void ReflectPart(::engine::TypeBuilder<Self>&)` for each and its DK_REFLECT
// block calls them, so each file lists the operations it defines.
#define DK_REFLECT_PART(Self, Part) \
  void Self::Reflect##Part([[maybe_unused]] ::engine::TypeBuilder<Self>& type)

// Needs a builder called `type` in scope and takes the class from it; the reference must be
// stripped before `::Class` can be named. The method's name is also the lookup name, so renaming
// the method breaks callers that use the old text.
#define DK_OP(name) type.Op(#name, &std::remove_reference_t<decltype(type)>::Class::name)
#define DK_FIELD(name) type.Var(#name, &std::remove_reference_t<decltype(type)>::Class::name)
