#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/reliability/Session.h"
#include "tests/reliability/StoreReader.h"
#include "tests/reliability/StoreState.h"

namespace reliability {

struct Finding {
  enum class Kind { Lost, Unreadable, HalfDone };
  Kind kind;
  std::string detail;
};

const char* KindName(Finding::Kind kind);

// The data folder as the game left it.
struct FolderState {
  std::vector<std::string> names;
  std::string layoutError;  // why the layout file does not parse; empty when it does or is absent
};

FolderState ReadFolder(const std::filesystem::path& folder);

// The files after the kill (`before`) and once the game `pid` has started on them (`after`):
// a layout that does not read, a file the game moved aside as unreadable, temporaries left
// by an earlier process. Temporaries already in `reportedTemporaries` were found before; the
// new ones are added.
std::vector<Finding> JudgeFiles(const FolderState& before, const FolderState& after, pid_t pid,
                                std::set<std::string>* reportedTemporaries);

// `found` against the states the game may have kept (`candidates`, the acknowledged one
// first): every part of it must be one of theirs (or an acknowledged change is lost), the
// order under way must be back as it was saved, and the books of one candidate must balance
// with it: money with objects and orders, units with stock, shelves and the order, boxes with
// racks; and it must be one moment.
std::vector<Finding> JudgeRecovery(const std::vector<StoreState>& candidates, const GameView& found,
                                   const Prices& prices);

// The candidate that `found` is, if any.
std::optional<StoreState> MatchingCandidate(const std::vector<StoreState>& candidates,
                                            const StoreState& found);

// Differences between what the running game shows of its settings, the order under way and
// the object count, and what the harness expects of it now.
std::optional<std::string> LiveMismatch(Session& session);

}  // namespace reliability
