#include "tests/reliability/Recovery.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/reliability/Answers.h"
#include "tests/reliability/Fixtures.h"

namespace reliability {

namespace fs = std::filesystem;

namespace {

constexpr char kLayoutFile[] = "store_data.json";
// The first store, which the harness plays in, and a store object's child that holds its
// sections.
constexpr char kStore[] = "Magazalar[0]";
constexpr int kBody = 1;

std::string Child(const std::string& path, int index) {
  return path + "/" + std::to_string(index);
}

std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

const Fixture& FixtureOf(int type) {
  return Fixtures()[static_cast<std::size_t>(type)];
}

// The layout file must parse as a list of store objects (what it holds is judged by what the
// game shows once it has read it).
std::string LayoutFileError(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json layout = nlohmann::json::parse(text.str(), nullptr, false);
  if (layout.is_discarded()) {
    return "it is not JSON (" + std::to_string(text.str().size()) + " bytes)";
  }
  if (!layout.is_array()) return "it is not a list of store objects";
  return {};
}

template <class T>
std::string Join(const std::vector<T>& values) {
  std::ostringstream out;
  for (std::size_t i = 0; i < values.size(); ++i) out << (i == 0 ? "" : ", ") << values[i];
  return out.str();
}

// "A" or "A (unacknowledged changes would give B, C)" for the candidates' values of one part.
template <class Value, class Show>
std::string Expected(const std::vector<Value>& values, Show show) {
  std::vector<std::string> later;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const std::string text = show(values[i]);
    if (text != show(values[0]) && std::find(later.begin(), later.end(), text) == later.end()) {
      later.push_back(text);
    }
  }
  std::string expected = show(values[0]);
  if (!later.empty()) expected += " (or, from changes not yet acknowledged, " + Join(later) + ")";
  return expected;
}

constexpr char kLayoutPart[] = "the store";

// One part of the store, read from a state, compared and shown.
struct Part {
  std::string name;
  std::function<bool(const StoreState&, const StoreState&)> same;
  std::function<std::string(const StoreState&)> show;
};

std::vector<Part> Parts() {
  std::vector<Part> parts;
  parts.push_back({"Para",
                   [](const StoreState& a, const StoreState& b) { return a.para == b.para; },
                   [](const StoreState& s) { return std::to_string(s.para); }});
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    parts.push_back({"StokUrun" + std::to_string(kProducts[slot]),
                     [slot](const StoreState& a, const StoreState& b) {
                       return a.stock[slot] == b.stock[slot];
                     },
                     [slot](const StoreState& s) { return std::to_string(s.stock[slot]); }});
  }
  parts.push_back(
      {"KutuUrunBolum",
       [](const StoreState& a, const StoreState& b) { return SameFloat(a.capacity, b.capacity); },
       [](const StoreState& s) { return Text(s.capacity); }});
  parts.push_back(
      {"AktifUrunAdet",
       [](const StoreState& a, const StoreState& b) { return a.onDisplay == b.onDisplay; },
       [](const StoreState& s) { return std::to_string(s.onDisplay); }});
  parts.push_back(
      {"the store",
       [](const StoreState& a, const StoreState& b) { return SameLayout(a.objects, b.objects); },
       [](const StoreState& s) { return DescribeLayout(s.objects); }});
  return parts;
}

}  // namespace

const char* KindName(Finding::Kind kind) {
  switch (kind) {
    case Finding::Kind::Lost:
      return "lost";
    case Finding::Kind::Unreadable:
      return "unreadable";
    case Finding::Kind::HalfDone:
      return "half-done";
  }
  return "?";
}

FolderState ReadFolder(const fs::path& folder) {
  FolderState state;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    state.names.push_back(entry.path().filename().string());
  }
  std::sort(state.names.begin(), state.names.end());
  const fs::path layout = folder / kLayoutFile;
  if (fs::exists(layout, error)) state.layoutError = LayoutFileError(layout);
  return state;
}

StoreState StoreReader::Read(Session& s) {
  std::vector<std::string> queries{"pref get Para", "pref get AktifUrunAdet",
                                   "pref get KutuUrunBolum", "get count KayitNesne",
                                   "get children " + std::string(kStore)};
  for (int product : kProducts) queries.push_back("pref get StokUrun" + std::to_string(product));
  const std::vector<std::string> a = s.AskAll(queries);
  StoreState view;
  view.paidIn = 0;
  view.para = AnswerInt(a[0], "Para");
  view.onDisplay = AnswerInt(a[1], "AktifUrunAdet");
  view.capacity = AnswerFloat(a[2], "KutuUrunBolum");
  const int counted = AnswerInt(a[3], "the KayitNesne count");
  const int children = AnswerInt(a[4], "the store's children");
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    view.stock[slot] = AnswerInt(a[5 + slot], "a stock count");
  }

  // The placed objects among the store's children, then where they stand.
  std::vector<std::string> names;
  for (int i = 0; i < children; ++i) names.push_back("get name " + Child(kStore, i));
  const std::vector<std::string> childNames = s.AskAll(names);
  std::vector<std::string> objectPaths;
  std::vector<std::string> positions;
  for (int i = 0; i < children; ++i) {
    const std::optional<int> type = FixtureTypeNamed(childNames[static_cast<std::size_t>(i)]);
    if (!type) continue;
    PlacedObject object;
    object.type = *type;
    object.sections.resize(static_cast<std::size_t>(FixtureOf(*type).sections));
    view.objects.push_back(std::move(object));
    objectPaths.push_back(Child(kStore, i));
    positions.push_back("get pos " + objectPaths.back());
  }
  if (static_cast<int>(view.objects.size()) != counted) {
    throw DriverError("the store holds " + std::to_string(view.objects.size()) +
                      " store objects, but the game counts " + std::to_string(counted));
  }
  const std::vector<std::string> at = s.AskAll(positions);
  std::vector<std::string> sectionPaths;
  for (std::size_t k = 0; k < view.objects.size(); ++k) {
    PlacedObject& object = view.objects[k];
    const Vec3Answer position = AnswerVec3(at[k], "a store object's position");
    object.x = position.x;
    object.y = position.y;
    object.z = position.z;
    const std::string body = Child(objectPaths[k], kBody);
    for (int section : SectionChildren(s, object.type, body)) {
      sectionPaths.push_back(Child(body, section));
    }
  }

  // The items on each section, in the order they stand.
  std::vector<std::string> countQueries;
  for (const std::string& path : sectionPaths) countQueries.push_back("get children " + path);
  const std::vector<std::string> counts = s.AskAll(countQueries);
  std::vector<std::string> itemQueries;
  for (std::size_t k = 0; k < sectionPaths.size(); ++k) {
    const int items = AnswerInt(counts[k], "a section's item count");
    for (int t = 0; t < items; ++t) {
      itemQueries.push_back("get name " + Child(sectionPaths[k], t));
      itemQueries.push_back("get local " + Child(sectionPaths[k], t));
    }
  }
  const std::vector<std::string> items = s.AskAll(itemQueries);
  std::size_t next = 0;
  std::size_t section = 0;
  for (PlacedObject& object : view.objects) {
    for (auto& shelf : object.sections) {
      const int count = AnswerInt(counts[section++], "a section's item count");
      for (int t = 0; t < count; ++t, next += 2) {
        shelf.push_back({DigitsOf(items[next], "an item name"),
                         AnswerVec3(items[next + 1], "an item's position").x});
      }
    }
  }
  return view;
}

const std::vector<int>& StoreReader::SectionChildren(Session& s, int type,
                                                     const std::string& body) {
  const auto known = sectionChildren_.find(type);
  if (known != sectionChildren_.end()) return known->second;
  const int count = AnswerInt(s.Ask("get children " + body), "a body's children");
  std::vector<std::string> names;
  for (int c = 0; c < count; ++c) names.push_back("get name " + Child(body, c));
  const std::vector<std::string> answers = s.AskAll(names);
  std::vector<int> sections;
  for (int n = 0; n < FixtureOf(type).sections; ++n) {
    const std::string name = std::string("Section ") + static_cast<char>('A' + n);
    const auto found = std::find(answers.begin(), answers.end(), name);
    if (found == answers.end()) {
      throw DriverError(std::string(FixtureOf(type).name) + " has no child named " + name);
    }
    sections.push_back(static_cast<int>(found - answers.begin()));
  }
  return sectionChildren_[type] = std::move(sections);
}

std::vector<Finding> JudgeFiles(const FolderState& before, const FolderState& after, pid_t pid,
                                std::set<std::string>* reportedTemporaries) {
  std::vector<Finding> findings;
  if (!before.layoutError.empty()) {
    findings.push_back({Finding::Kind::Unreadable,
                        std::string(kLayoutFile) + " does not read: " + before.layoutError});
  }
  std::vector<std::string> movedAside;
  std::vector<std::string> stale;
  int staleCount = 0;
  const std::string own = "." + std::to_string(pid) + "-";
  for (const std::string& name : after.names) {
    const bool isNew = !std::binary_search(before.names.begin(), before.names.end(), name);
    if (isNew && (name.starts_with("settings.db.corrupt") ||
                  name.starts_with(std::string(kLayoutFile) + ".unreadable"))) {
      movedAside.push_back(name);
    }
    if (name.ends_with(".tmp") && name.find(own) == std::string::npos) {
      ++staleCount;
      if (reportedTemporaries->insert(name).second) stale.push_back(name);
    }
  }
  if (!movedAside.empty()) {
    findings.push_back(
        {Finding::Kind::Unreadable,
         "the game found files it could not read and moved them aside: " + Join(movedAside)});
  }
  if (!stale.empty()) {
    findings.push_back(
        {Finding::Kind::Unreadable,
         "a temporary file was left behind and the next start did not clear it: " + Join(stale) +
             " (" + std::to_string(staleCount) + " in the folder now)"});
  }
  return findings;
}

std::vector<Finding> JudgeRecovery(const std::vector<StoreState>& candidates,
                                   const StoreState& found, const std::vector<int>& prices) {
  std::vector<Finding> findings;
  for (const Part& part : Parts()) {
    if (part.name == kLayoutPart) continue;  // told as a difference below
    const bool known = std::any_of(candidates.begin(), candidates.end(),
                                   [&](const StoreState& c) { return part.same(c, found); });
    if (known) continue;
    findings.push_back({Finding::Kind::Lost, part.name + " is " + part.show(found) + ", expected " +
                                                 Expected(candidates, part.show)});
  }
  if (!std::any_of(candidates.begin(), candidates.end(),
                   [&](const StoreState& c) { return SameLayout(c.objects, found.objects); })) {
    findings.push_back(
        {Finding::Kind::Lost,
         "the store is, against the last acknowledged frame, " +
             LayoutDifference(found.objects, candidates.front().objects) +
             (candidates.size() > 1 ? " (nor is it any store the later changes would give)" : "")});
  }

  const long long money = MoneyHeld(found, prices);
  if (std::none_of(candidates.begin(), candidates.end(),
                   [&](const StoreState& c) { return c.paidIn == money; })) {
    findings.push_back(
        {Finding::Kind::HalfDone,
         "Para " + std::to_string(found.para) + " + store objects " +
             std::to_string(money - found.para) + " = " + std::to_string(money) +
             ", but the harness put in " +
             Expected(candidates, [](const StoreState& c) { return std::to_string(c.paidIn); })});
  }
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    const int onShelves = ItemsOf(found.objects, kProducts[slot]);
    const int held = found.stock[slot] + onShelves;
    if (std::any_of(candidates.begin(), candidates.end(),
                    [&](const StoreState& c) { return c.handedOut[slot] == held; })) {
      continue;
    }
    findings.push_back(
        {Finding::Kind::HalfDone,
         "product " + std::to_string(kProducts[slot]) + ": " + std::to_string(found.stock[slot]) +
             " in stock + " + std::to_string(onShelves) + " on shelves = " + std::to_string(held) +
             ", but the harness handed out " + Expected(candidates, [slot](const StoreState& c) {
               return std::to_string(c.handedOut[slot]);
             })});
  }
  // The display count goes with the items on shelves (by an offset an earlier fault left).
  const auto displayGap = [](const StoreState& state) {
    return state.onDisplay - ItemsOnShelves(state.objects);
  };
  if (std::none_of(candidates.begin(), candidates.end(),
                   [&](const StoreState& c) { return displayGap(c) == displayGap(found); })) {
    findings.push_back(
        {Finding::Kind::HalfDone,
         "AktifUrunAdet is " + std::to_string(found.onDisplay) + ", but " +
             std::to_string(ItemsOnShelves(found.objects)) +
             " items stand on shelves (expected a difference of " +
             Expected(candidates,
                      [&](const StoreState& c) { return std::to_string(displayGap(c)); }) +
             ")"});
  }
  if (findings.empty() && !MatchingCandidate(candidates, found)) {
    findings.push_back({Finding::Kind::HalfDone,
                        "each part of the store is from some moment, but no single moment has "
                        "them all"});
  }
  return findings;
}

std::optional<StoreState> MatchingCandidate(const std::vector<StoreState>& candidates,
                                            const StoreState& found) {
  const std::vector<Part> parts = Parts();
  for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
    if (std::all_of(parts.begin(), parts.end(), [&](const Part& p) { return p.same(*c, found); })) {
      return *c;
    }
  }
  return std::nullopt;
}

std::optional<std::string> LiveMismatch(Session& s) {
  std::vector<std::string> queries{"pref get Para", "pref get AktifUrunAdet",
                                   "get count KayitNesne"};
  for (int product : kProducts) queries.push_back("pref get StokUrun" + std::to_string(product));
  const std::vector<std::string> a = s.AskAll(queries);
  const StoreState& expected = s.expected();
  std::vector<std::string> expectedAnswers{std::to_string(expected.para),
                                           std::to_string(expected.onDisplay),
                                           std::to_string(expected.objects.size())};
  for (int stock : expected.stock) expectedAnswers.push_back(std::to_string(stock));
  std::vector<std::string> differences;
  for (std::size_t i = 0; i < queries.size(); ++i) {
    if (a[i] != expectedAnswers[i]) {
      differences.push_back("`" + queries[i] + "` is " + a[i] + ", expected " + expectedAnswers[i]);
    }
  }
  if (differences.empty()) return std::nullopt;
  return Join(differences);
}

}  // namespace reliability
