/*
 * Turns command words into numbers, member names and components, or stops the command. Failures go
 * through Fail, which throws a CommandError that Console::Execute turns into the printed answer,
 * so callers can use the results without checking them.
 */
#include "tools/console/CommandSupport.h"

#include "engine/core/Scene.h"
#include "engine/reflect/TypeInfo.h"
#include "tools/console/ValueFormat.h"

namespace console {

void Fail(const std::string& why) {
  throw CommandError(why);
}

double Number(const std::string& word, std::string_view what) {
  const auto v = ParseNumber(word);
  if (!v) Fail(std::string(what) + " must be a number, not '" + word + "'");
  return *v;
}

int Integer(const std::string& word, std::string_view what) {
  const auto v = ParseInt(word);
  if (!v) Fail(std::string(what) + " must be a whole number, not '" + word + "'");
  return *v;
}

std::string Join(const std::vector<std::string>& parts, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < parts.size(); ++i) {
    if (i > from) joined += ' ';
    joined += parts[i];
  }
  return joined;
}

MemberName SplitMember(const std::string& word) {
  const std::size_t dot = word.find('.');
  // The first dot splits, so later dots stay in the member. Both sides must hold something:
  // `.Name` and `Type.` are refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) {
    Fail("'" + word + "' is not of the form Type.Name");
  }
  MemberName name{word.substr(0, dot), word.substr(dot + 1), std::nullopt};
  const std::size_t open = name.member.find('[');
  if (open != std::string::npos) {
    if (name.member.back() != ']') Fail("'" + word + "' has an unclosed index");
    // In `Slots[12]`, `open` is 5 and the size is 9, so substr(6, 2) gives `12`. The subtraction
    // cannot wrap, because both brackets are known to be present.
    const auto index = ParseInt(name.member.substr(open + 1, name.member.size() - open - 2));
    if (!index || *index < 0) Fail("'" + word + "' has a bad index");
    name.index = static_cast<std::size_t>(*index);
    name.member.resize(open);
  }
  return name;
}

engine::Component& SingleComponent(engine::Scene& scene, std::string_view type,
                                   engine::GameObject* on) {
  // Collects all matches instead of stopping at the first, so that an ambiguous type is an error
  // and not a silent choice.
  std::vector<engine::Component*> found;
  auto collect = [&](engine::GameObject& o) {
    for (const auto& c : o.components()) {
      // Components being destroyed do not count, so one on its way out cannot make its replacement
      // ambiguous.
      if (!c->destroying() && c->type().IsA(type)) found.push_back(c.get());
    }
  };
  if (on) {
    collect(*on);
  } else {
    for (const auto& o : scene.objects()) {
      if (!o->destroying()) collect(*o);
    }
  }
  const std::string where = on ? " on '" + on->name() + "'" : " in the scene";
  if (found.empty()) Fail("no " + std::string(type) + " component" + where);
  if (found.size() > 1) {
    Fail("several " + std::string(type) + " components" + where + ": name one with @OBJECT");
  }
  return *found.front();
}

}  // namespace console
