/*
 * Keeps the list of quality levels and an index into it, and tells listeners when that index
 * moves. The constructor makes sure the list is not empty, which clamping and current() both rely
 * on. A change is stored first and announced afterwards, so a listener that reads current()
 * already sees the new level.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

std::vector<QualityLevel> QualitySettings::DefaultLevels() {
  // Values are matched to QualityLevel's fields by position, so reordering those fields means
  // reordering every row. Rows run from lightest to heaviest because the constructor starts on the
  // last.
  return {
      {"Very Low", 0.5f, false, FogDetail::Off, 0, 0, 0.0f, false, true},
      {"Low", 0.55f, false, FogDetail::Simple, 0, 0, 0.0f, false, true},
      {"Medium", 0.6f, true, FogDetail::Simple, 0, 1024, 18.0f, false, true},
      {"High", 0.8f, true, FogDetail::Simple, 2, 1536, 24.0f, true, true},
      {"Very High", 1.0f, true, FogDetail::Full, 4, 2048, 30.0f, true, true},
      {"Ultra", 1.0f, true, FogDetail::Full, 8, 2048, 40.0f, true, true},
  };
}

QualitySettings::QualitySettings() : QualitySettings(DefaultLevels()) {}

QualitySettings::QualitySettings(std::vector<QualityLevel> levels) : levels_(std::move(levels)) {
  if (levels_.empty()) {
    Log::Warning("QualitySettings: no quality levels given; using the defaults");
    levels_ = DefaultLevels();
  }
  // Must follow the fallback above: an empty list would give -1 here.
  current_ = levelCount() - 1;
}

std::vector<std::string> QualitySettings::names() const {
  std::vector<std::string> result;
  for (const QualityLevel& l : levels_) result.push_back(l.name);
  return result;
}

int QualitySettings::Clamp(int index) const {
  // std::clamp needs its lower bound not to exceed the upper, which holds while there is a level.
  // With six levels, -3 gives 0 and 9 gives 5.
  return std::clamp(index, 0, levelCount() - 1);
}

const QualityLevel& QualitySettings::level(int index) const {
  return levels_[static_cast<std::size_t>(Clamp(index))];
}

void QualitySettings::SetQualityLevel(int index) {
  const int clamped = Clamp(index);
  if (clamped != index) {
    Log::Warning("Quality level " + std::to_string(index) + " is out of range; using " +
                 std::to_string(clamped));
  }
  // A request clamped back to the current level still warns but notifies nobody.
  if (clamped == current_) return;
  current_ = clamped;
  // By id, so listeners may add or remove listeners (themselves included) while notified.
  std::vector<int> ids;
  // Listeners added during this round are not in the copy, so they first hear of the next change;
  // removed ones are skipped by the lookup below.
  for (const auto& entry : listeners_) ids.push_back(entry.first);
  for (int id : ids) {
    const auto found = std::find_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found == listeners_.end()) continue;
    const Listener listener = found->second;  // the list may grow during the call
    // Passes current_, not `clamped`: if an earlier listener changed the level again, the later
    // ones get the newest value.
    listener(current_);
  }
}

int QualitySettings::AddListener(Listener listener) {
  // Ids count up and are not handed out again after removal, so an old id cannot remove a newer
  // listener.
  const int id = nextListenerId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void QualitySettings::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
