#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace engine {

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  AnimatorParameterKind kind = AnimatorParameterKind::Float;
  float floatValue = 0.0f;
  int intValue = 0;
  bool boolValue = false;  // also a trigger's "set" state
};

// The parameters an animation controller would read (the game sets "MoveState" and the like).
// There is no animation yet: this holds the values for a renderer to read. A parameter comes
// into being with its first Set and keeps that kind; reading a parameter never set gives 0 or
// false, and using a parameter as another kind is refused with a warning.
class Animator : public Component {
  DK_COMPONENT(Animator, Component)
 public:
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until something consumes it (a transition, or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // True once per SetTrigger: reads the trigger and clears it.
  bool ConsumeTrigger(std::string_view name);

  bool HasParameter(std::string_view name) const { return parameters_.contains(name); }
  const std::map<std::string, AnimatorParameter, std::less<>>& parameters() const {
    return parameters_;
  }

 private:
  // The parameter to write, created with `kind` if new; null (with a warning) on a kind clash.
  AnimatorParameter* Write(std::string_view name, AnimatorParameterKind kind);
  // The parameter to read; null if absent or (with a warning) of another kind.
  const AnimatorParameter* Read(std::string_view name, AnimatorParameterKind kind) const;

  std::map<std::string, AnimatorParameter, std::less<>> parameters_;
};

}  // namespace engine
