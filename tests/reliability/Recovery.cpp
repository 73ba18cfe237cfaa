/*
 * Decides whether the store a restarted game shows is one that the harness could have left behind,
 * and puts each difference into words. ReadFolder takes a snapshot of the folder, and JudgeFiles
 * compares the snapshots from before and after a start. JudgeRecovery sets the game's own view
 * against the candidate states, first part by part, then by the books, then as one whole moment.
 * It shares the table built by Parts() with MatchingCandidate and LiveMismatch, so a field added
 * there is checked in all three. The functions keep no state here; what must outlast a call, such
 * as the temporaries already reported, belongs to the caller.
 */
#include "tests/reliability/Recovery.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/reliability/Books.h"
#include "tests/reliability/Effects.h"

namespace reliability {

namespace fs = std::filesystem;

namespace {

constexpr char kLayoutFile[] = "store_data.json";

// Stream formatting drops trailing zeros: 0.5 shows as "0.5", where std::to_string would give
// "0.500000".
std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// The layout file must parse as a list of store objects (what it holds is judged by what the
// game shows once it has read it).
std::string LayoutFileError(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns exceptions off, so bad text gives a discarded value. A file that
  // cannot be opened leaves the text empty, which does not parse either and is told as "0 bytes".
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
  // Needs at least one value, since values[0] is the acknowledged one. Later values are compared
  // by their shown text, so each different text is listed once: 100, 80, 100, 80 gives 100 with
  // only 80 as the alternative.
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

// Also the key by which JudgeRecovery and LiveMismatch find this part and leave it out of their
// loops.
constexpr char kLayoutPart[] = "the store";

// One part of the store, read from a state, compared and shown.
struct Part {
  std::string name;
  std::function<bool(const StoreState&, const StoreState&)> same;
  std::function<std::string(const StoreState&)> show;
};

// A part kept as a whole number in the settings.
template <class Field>
Part Whole(std::string name, Field field) {
  // Both lambdas hold their own copy of `field`, because the Part outlives this call.
  return {std::move(name),
          [field](const StoreState& a, const StoreState& b) { return field(a) == field(b); },
          [field](const StoreState& s) { return std::to_string(field(s)); }};
}

// Orders are the same but for the countdown, which must fit where the candidate's may be.
bool SameOrder(const std::optional<OrderUnderWay>& candidate,
               const std::optional<OrderUnderWay>& found) {
  // With an order missing on either side, they agree only if it is missing on both. Past this line
  // both can be dereferenced.
  if (!candidate || !found) return !candidate && !found;
  return candidate->units == found->units && candidate->boxes == found->boxes &&
         candidate->point == found->point &&
         SavedSecondsFit(static_cast<int>(found->soonest), *candidate);
}

// Compared as `same(candidate, found)`.
std::vector<Part> Parts() {
  std::vector<Part> parts;
  parts.push_back(Whole("Para", [](const StoreState& s) { return s.para; }));
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    // `slot` is captured by value: the lambdas run long after the loop has ended.
    parts.push_back(Whole("StokUrun" + std::to_string(kProducts[slot]),
                          [slot](const StoreState& s) { return s.stock[slot]; }));
  }
  parts.push_back(Whole("StokUrun" + std::to_string(kCargoBox),
                        [](const StoreState& s) { return s.cargoBoxes; }));
  parts.push_back(
      {"KutuUrunBolum",
       [](const StoreState& a, const StoreState& b) { return SameFloat(a.capacity, b.capacity); },
       [](const StoreState& s) { return Text(s.capacity); }});
  parts.push_back(Whole("AktifUrunAdet", [](const StoreState& s) { return s.onDisplay; }));
  parts.push_back(Whole("AktifKutuAdet", [](const StoreState& s) { return s.boxesOnRacks; }));
  parts.push_back(Whole("KutuUrunAdeti", [](const StoreState& s) { return s.unitsInBoxes; }));
  parts.push_back(Whole("SatilanUrunAdet", [](const StoreState& s) { return s.unitsSold; }));
  parts.push_back(
      {"GameManager.SonKutuUrunBool",
       [](const StoreState& a, const StoreState& b) { return a.recompute == b.recompute; },
       [](const StoreState& s) { return std::string(s.recompute ? "true" : "false"); }});
  parts.push_back(
      {"the order under way",
       [](const StoreState& a, const StoreState& b) { return SameOrder(a.order, b.order); },
       [](const StoreState& s) { return DescribeOrder(s.order); }});
  parts.push_back(
      {kLayoutPart,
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

// Passing the error code makes a folder that cannot be opened read as an empty one instead of
// throwing.
FolderState ReadFolder(const fs::path& folder) {
  FolderState state;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    state.names.push_back(entry.path().filename().string());
  }
  // JudgeFiles looks names up with a binary search, which needs this order.
  std::sort(state.names.begin(), state.names.end());
  const fs::path layout = folder / kLayoutFile;
  if (fs::exists(layout, error)) state.layoutError = LayoutFileError(layout);
  return state;
}

std::vector<Finding> JudgeFiles(const FolderState& before, const FolderState& after, pid_t pid,
                                std::set<std::string>* reportedTemporaries) {
  std::vector<Finding> findings;
  // Taken from the snapshot before the start, so it tells what the last end left on disk and not
  // what this start has made of it.
  if (!before.layoutError.empty()) {
    findings.push_back({Finding::Kind::Unreadable,
                        std::string(kLayoutFile) + " does not read: " + before.layoutError});
  }
  std::vector<std::string> movedAside;
  std::vector<std::string> stale;
  int staleCount = 0;
  // The dot and the dash keep one pid from matching inside another: for pid 42, "a.42-1.tmp"
  // belongs to the running game, while "a.142-1.tmp" and "a.421-1.tmp" are stale.
  const std::string own = "." + std::to_string(pid) + "-";
  for (const std::string& name : after.names) {
    // A file moved aside by an earlier start is already in `before`, so it is not reported again.
    const bool isNew = !std::binary_search(before.names.begin(), before.names.end(), name);
    if (isNew && (name.starts_with("settings.db.corrupt") ||
                  name.starts_with(std::string(kLayoutFile) + ".unreadable"))) {
      movedAside.push_back(name);
    }
    if (name.ends_with(".tmp") && name.find(own) == std::string::npos) {
      // Counts every stale temporary, while `stale` takes only names not reported before. With
      // three in the folder and two of them known, the finding names one and says 3 are there now;
      // with all three known there is no finding.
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

// `candidates` must not be empty: the messages show the first one as the expected state.
std::vector<Finding> JudgeRecovery(const std::vector<StoreState>& candidates, const GameView& view,
                                   const Prices& prices) {
  const StoreState& found = view.state;
  std::vector<Finding> findings;
  for (const Part& part : Parts()) {
    if (part.name == kLayoutPart) continue;  // told as a difference below
    // Each part may match a different candidate here. A mixture that gets through is left to the
    // last check of this function.
    const bool known = std::any_of(candidates.begin(), candidates.end(),
                                   [&](const StoreState& c) { return part.same(c, found); });
    if (known) continue;
    findings.push_back({Finding::Kind::Lost, part.name + " is " + part.show(found) + ", expected " +
                                                 Expected(candidates, part.show)});
  }
  // The object list has to match one candidate as a whole, but the difference is told against the
  // first one only, to keep the message short.
  if (!std::any_of(candidates.begin(), candidates.end(),
                   [&](const StoreState& c) { return SameLayout(c.objects, found.objects); })) {
    findings.push_back(
        {Finding::Kind::Lost,
         "the store is, against the last acknowledged frame, " +
             LayoutDifference(found.objects, candidates.front().objects) +
             (candidates.size() > 1 ? " (nor is it any store the later changes would give)" : "")});
  }
  // This compares the game with itself: its signs against the racks in its own object list,
  // whichever candidate it came from.
  for (const std::string& difference : SignsDiffer(view, RackBoxes(found.objects))) {
    findings.push_back({Finding::Kind::Lost, "after the start, " + difference});
  }

  // The books of the candidate that comes closest.
  std::vector<std::string> imbalances;
  // One candidate whose books balance is enough and drops what the others gave. Otherwise the
  // shortest list is reported: candidates with 3, 1 and 2 imbalances give the single one.
  for (const StoreState& candidate : candidates) {
    std::vector<std::string> these = Imbalances(candidate, found, prices);
    if (these.empty()) {
      imbalances.clear();
      break;
    }
    // An empty list can only mean that no candidate has been tried yet, since a balanced one
    // leaves the loop. On a tie the earlier candidate stays.
    if (imbalances.empty() || these.size() < imbalances.size()) imbalances = std::move(these);
  }
  const std::string others =
      candidates.size() > 1 ? " (the books of no later, unacknowledged state balance either)" : "";
  for (const std::string& imbalance : imbalances) {
    findings.push_back({Finding::Kind::HalfDone, imbalance + others});
  }
  // Asked only when nothing else was found, as any lost part would rule out a full match anyway.
  // It catches, for example, money from one candidate beside a stock count from another when the
  // books happen to balance.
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
  // Goes from the last candidate back, so when several fit, the one with the most changes applied
  // is chosen. What is returned is the candidate, not `found`, so its own books go with it.
  for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
    if (std::all_of(parts.begin(), parts.end(), [&](const Part& p) { return p.same(*c, found); })) {
      return *c;
    }
  }
  return std::nullopt;
}

// Compares with the one state expected now, not with a list of candidates, because the game is
// still running and has lost nothing to a kill. The object list is not compared; the object count
// and the rack signs stand in for it.
std::optional<std::string> LiveMismatch(Session& s) {
  const GameView view = ReadSettings(s);
  const StoreState& expected = s.expected();
  std::vector<std::string> differences;
  for (const Part& part : Parts()) {
    if (part.name == kLayoutPart || part.same(expected, view.state)) continue;
    differences.push_back("`" + part.name + "` is " + part.show(view.state) + ", expected " +
                          part.show(expected));
  }
  if (view.signs.objectCount != static_cast<int>(expected.objects.size())) {
    differences.push_back("the game counts " + std::to_string(view.signs.objectCount) +
                          " store objects, expected " + std::to_string(expected.objects.size()));
  }
  const std::vector<std::string> signs = SignsDiffer(view, RackBoxes(expected.objects));
  differences.insert(differences.end(), signs.begin(), signs.end());
  if (differences.empty()) return std::nullopt;
  return Join(differences);
}

}  // namespace reliability
