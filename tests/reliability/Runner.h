#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/reliability/GameProcess.h"
#include "tests/reliability/Recovery.h"
#include "tests/reliability/Rng.h"
#include "tests/reliability/Session.h"
#include "tests/reliability/StoreReader.h"

namespace reliability {

struct Tally {
  int kills = 0;
  int lost = 0;        // kills after which an acknowledged change was gone
  int unreadable = 0;  // ... a file did not read, was moved aside, or temporaries were left
  int halfDone = 0;    // ... something half-done was visible
  int problems = 0;    // the harness could not drive the game, or it died by itself
};

// Games on one data folder, one after the other. Each game starts, has what it recovered
// judged against what the game before it may have kept, and is then played until it is gone.
// Failures are printed as they are found.
class Runner {
 public:
  Runner(std::filesystem::path program, std::filesystem::path folder, std::filesystem::path log,
         std::uint64_t seed);

  // `play` drives the settled session until the game is gone (a kill, a quit); a game it
  // leaves running is quit.
  void RunGame(const KillPlan& plan, const std::function<void(Session&)>& play);
  // The running game must show what the harness expects; when it does not, that is a loss
  // without a kill, and the harness takes the game's word from there.
  void CheckLive(Session& session);

  const Tally& tally() const { return tally_; }
  const Prices& prices() const { return prices_; }
  int games() const { return games_; }
  void Summary(const std::string& what) const;

 private:
  std::uint64_t NextSeed();
  std::unique_ptr<GameProcess> StartGame();
  void ReadPrices(Session& session);
  void Judge(Session& session, const FolderState& before, pid_t pid);
  void Report(const char* kind, const std::string& when, const std::string& detail) const;

  std::filesystem::path program_;
  std::filesystem::path folder_;
  std::filesystem::path log_;
  std::uint64_t seed_;
  Rng gameSeeds_;
  bool tracing_ = true;
  std::vector<StoreState> candidates_{StoreState{}};  // a fresh folder: the first-run state
  Prices prices_;
  StoreReader reader_;
  std::set<std::string> reportedTemporaries_;
  std::string lastEnd_ = "a fresh data folder";
  int games_ = 0;
  Tally tally_;
};

}  // namespace reliability
