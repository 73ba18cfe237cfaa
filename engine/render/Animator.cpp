/*
 * Keeps an animator's named parameters and guards their kinds. The setters go through Write, which
 * creates a missing parameter, and the getters through Read, which never does; both return null on
 * a kind clash, so a refused set changes nothing and a refused get falls back to 0 or false.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

DK_REFLECT(Animator) {
  DK_OP(SetFloat);
  DK_OP(GetFloat);
  DK_OP(SetInteger);
  DK_OP(GetInteger);
  DK_OP(SetBool);
  DK_OP(GetBool);
  DK_OP(SetTrigger);
  DK_OP(ResetTrigger);
}

namespace {

std::string_view KindName(AnimatorParameterKind kind) {
  switch (kind) {
    case AnimatorParameterKind::Float:
      return "a float";
    case AnimatorParameterKind::Int:
      return "an integer";
    case AnimatorParameterKind::Bool:
      return "a bool";
    case AnimatorParameterKind::Trigger:
      return "a trigger";
  }
  return "unknown";
}

// After SetInteger on "MoveState", a SetFloat on it logs that the parameter is an integer, not a
// float. Each further clash logs again.
void WarnKindClash(const Animator& animator, std::string_view name, AnimatorParameterKind has,
                   AnimatorParameterKind used) {
  Log::Warning("Animator on '" + animator.gameObject().name() + "': parameter '" +
               std::string(name) + "' is " + std::string(KindName(has)) + ", not " +
               std::string(KindName(used)));
}

}  // namespace

AnimatorParameter* Animator::Write(std::string_view name, AnimatorParameterKind kind) {
  // The map's std::less<> lets it search by string_view; a std::string is built only when a
  // parameter is added.
  auto found = parameters_.find(name);
  if (found == parameters_.end()) {
    found = parameters_.emplace(std::string(name), AnimatorParameter{kind}).first;
  }
  if (found->second.kind != kind) {
    WarnKindClash(*this, name, found->second.kind, kind);
    return nullptr;
  }
  return &found->second;
}

const AnimatorParameter* Animator::Read(std::string_view name, AnimatorParameterKind kind) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end()) return nullptr;
  if (found->second.kind != kind) {
    WarnKindClash(*this, name, found->second.kind, kind);
    return nullptr;
  }
  return &found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (AnimatorParameter* p = Write(name, AnimatorParameterKind::Float)) p->floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
  const AnimatorParameter* p = Read(name, AnimatorParameterKind::Float);
  return p ? p->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (AnimatorParameter* p = Write(name, AnimatorParameterKind::Int)) p->intValue = value;
}

int Animator::GetInteger(std::string_view name) const {
  const AnimatorParameter* p = Read(name, AnimatorParameterKind::Int);
  return p ? p->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimatorParameter* p = Write(name, AnimatorParameterKind::Bool)) p->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
  const AnimatorParameter* p = Read(name, AnimatorParameterKind::Bool);
  return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
  // The trigger is a flag, not a count: two calls before a ConsumeTrigger are consumed as one.
  if (AnimatorParameter* p = Write(name, AnimatorParameterKind::Trigger)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (AnimatorParameter* p = Write(name, AnimatorParameterKind::Trigger)) p->boolValue = false;
}

bool Animator::ConsumeTrigger(std::string_view name) {
  // Write would create the missing parameter as a trigger, and a later Set of another kind would
  // then be refused. Asking first keeps a mere query from fixing the kind.
  if (!HasParameter(name)) return false;
  AnimatorParameter* p = Write(name, AnimatorParameterKind::Trigger);
  if (!p || !p->boolValue) return false;
  p->boolValue = false;
  return true;
}

}  // namespace engine
