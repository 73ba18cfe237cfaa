// The console's `get` queries.

#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "tools/console/CommandSupport.h"
#include "tools/console/Console.h"
#include "tools/console/ValueFormat.h"

namespace console {

namespace {

std::string FormatColor(const engine::Color& c) {
  return FormatNumber(c.r) + " " + FormatNumber(c.g) + " " + FormatNumber(c.b) + " " +
         FormatNumber(c.a);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += " | ";
    joined += line;
  }
  return joined;
}

// Callers use the reference without a check, which holds because Fail does not return. `what` is
// only the wording for the message.
template <class T>
T& Require(engine::GameObject& o, std::string_view what) {
  T* found = o.GetComponent<T>();
  if (!found) Fail("'" + o.name() + "' has no " + std::string(what));
  return *found;
}

// The input field is asked first, so an object holding both components answers with the field's
// text and not the label's.
std::string TextOf(engine::GameObject& o) {
  if (const auto* field = o.GetComponent<engine::InputField>()) return field->text();
  if (const auto* label = o.GetComponent<engine::Text>()) return label->plainText();
  Fail("'" + o.name() + "' has no text or input field");
}

}  // namespace

std::string Console::GetCommand(const Words& w) {
  if (w.size() < 2) Fail("usage: get WHAT [ARGS]");
  const std::string& what = w[1];
  // This query goes first because it may carry an extra @OBJECT word; GetField checks its own word
  // count, starting at index 2.
  if (what == "field") return GetField(w, 2);
  if (what == "log") {
    // The count takes in the query word but not "get" itself, so 1 means no further arguments and
    // 2 means one.
    Need(w, 1, 1, "get log");
    std::vector<std::string> lines;
    for (const engine::LogLine& line : engine::Log::TakeNew()) lines.push_back(line.text);
    return JoinLines(lines);
  }
  if (what == "played") {
    Need(w, 1, 1, "get played");
    return JoinLines(app_->audio().TakePlayed());
  }
  if (what == "scene") {
    Need(w, 1, 1, "get scene");
    return std::to_string(scene().buildIndex());
  }
  if (what == "time") {
    Need(w, 1, 1, "get time");
    return FormatNumber(app_->clock().time());
  }
  if (what == "count") {
    Need(w, 2, 2, "get count TAG");
    return std::to_string(scene().FindGameObjectsWithTag(w[2]).size());
  }

  // The queries below share one shape, a single object, so the count and the lookup are done once
  // here. An unknown query word therefore reaches the last Fail only after its object has been
  // found.
  Need(w, 2, 2, "get " + what + " OBJECT");
  engine::GameObject& o = Object(w[2]);
  if (what == "text") return TextOf(o);
  // This is the object's own flag. An object can be active and still not shown, when one of its
  // parents is switched off.
  if (what == "active") return o.activeSelf() ? "true" : "false";
  if (what == "shown") return o.activeInHierarchy() ? "true" : "false";
  if (what == "pos") return FormatVector(o.transform().position());
  if (what == "local") return FormatVector(o.transform().localPosition());
  if (what == "rot") return FormatVector(o.transform().eulerAngles());
  if (what == "tag") return o.tag();
  if (what == "name") return o.name();
  if (what == "children") return std::to_string(o.transform().childCount());
  if (what == "fill") return FormatNumber(Require<engine::Image>(o, "image").fillAmount());
  if (what == "color") return FormatColor(Require<engine::Graphic>(o, "text or image").color);
  if (what == "screen") {
    // The result is dropped on purpose: the call is here to fail with a clear message before the
    // event system is asked for the centre of an object without a rectangle.
    Require<engine::RectTransform>(o, "rect transform");
    const engine::Vec2 p = scene().System<engine::UiEventSystem>().ScreenCenterOf(o);
    return FormatNumber(p.x) + " " + FormatNumber(p.y);
  }
  if (what == "anchor") {
    const engine::Vec2 p = Require<engine::RectTransform>(o, "rect transform").anchoredPosition();
    return FormatNumber(p.x) + " " + FormatNumber(p.y);
  }
  Fail("unknown query 'get " + what + "'");
}

std::string Console::GetPref(const std::string& key) {
  const engine::SettingsStore& s = app_->settings();
  // The stored type picks the getter, so a float is printed as a float and a text as it stands. An
  // absent key shares the integer path and answers with what GetInt gives for it.
  switch (s.TypeOf(key)) {
    case engine::SettingsStore::Type::Float:
      return FormatNumber(s.GetFloat(key));
    case engine::SettingsStore::Type::Text:
      return s.GetString(key);
    case engine::SettingsStore::Type::Int:
    case engine::SettingsStore::Type::Absent:
      return std::to_string(s.GetInt(key));
  }
  // Reached only if the type is none of the values listed above.
  return "0";
}

// `at` is the index of the first argument. For "get field @#12 Type.Field[3]" it starts at 2,
// moves to 3 past the object, and must then point at the last word. Without an @OBJECT the
// component is looked up with a null `on`.
std::string Console::GetField(const Words& w, std::size_t at) {
  engine::GameObject* on = nullptr;
  if (at < w.size() && w[at].starts_with('@')) on = &Object(w[at++].substr(1));
  if (at + 1 != w.size()) Fail("usage: get field [@OBJECT] Type.Field[i]");
  const MemberName name = SplitMember(w[at]);
  const engine::Component& target = SingleComponent(scene(), name.type, on);
  const engine::Field* field = target.type().FindField(name.member);
  if (!field) Fail(name.type + " has no readable field " + name.member);
  if (!name.index) return FormatValue(field->read(target));
  if (!field->isList) Fail(name.member + " is not a list");
  // Indexes count from 0, so a list of 3 elements takes 0 to 2. The check has to come before
  // element() is called with the index.
  if (*name.index >= field->size(target)) {
    Fail(name.member + " has " + std::to_string(field->size(target)) + " elements, no [" +
         std::to_string(*name.index) + "]");
  }
  return FormatValue(field->element(target, *name.index));
}

}  // namespace console
