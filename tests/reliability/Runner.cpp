/*
 * Plays games one after another on the same data folder and judges at each start what the previous
 * end left there. RunGame takes the folder's snapshot, starts the game, has Judge compare it with
 * the states carried over, and then hands the session to `play`. The end of a game arrives as an
 * exception, and its handler keeps the session's pending states in candidates_ and the
 * circumstances in lastEnd_ for the next game to be judged by. Prices must be read before judging,
 * since the books are worked out from them.
 */
#include "tests/reliability/Runner.h"

#include <iostream>

#include "tests/reliability/Actions.h"
#include "tests/reliability/Answers.h"
#include "tests/reliability/Effects.h"
#include "tests/reliability/Fixtures.h"

namespace reliability {

// The games' seeds come from a generator of their own, so the same run seed hands out the same
// game seeds in the same order.
Runner::Runner(std::filesystem::path program, std::filesystem::path folder,
               std::filesystem::path log, std::uint64_t seed)
    : program_(std::move(program)),
      folder_(std::move(folder)),
      log_(std::move(log)),
      seed_(seed),
      gameSeeds_(seed ^ 0x5EEDull) {}

std::uint64_t Runner::NextSeed() {
  return gameSeeds_.Next() % 1000000;
}

// The line is flushed at once, so it is out even if the harness dies soon after.
void Runner::Report(const char* kind, const std::string& when, const std::string& detail) const {
  std::cout << kind << ": seed " << seed_ << ", game " << games_ << " (" << when << "): " << detail
            << std::endl;
}

// The seed is drawn once, so the second try without tracing starts the same game. Clearing
// tracing_ also keeps later starts from trying, and from printing the note, again.
std::unique_ptr<GameProcess> Runner::StartGame() {
  GameOptions options{program_, folder_, log_, NextSeed(), tracing_};
  if (tracing_) {
    try {
      return std::make_unique<GameProcess>(options);
    } catch (const TracingUnavailable& why) {
      tracing_ = false;
      options.traced = false;
      std::cout << "note: the game cannot be traced here (" << why.what()
                << "); kills land by timing instead of before chosen file changes" << std::endl;
    }
  }
  return std::make_unique<GameProcess>(options);
}

void Runner::ReadPrices(Session& s) {
  const int count = AnswerInt(s.Ask("get field GameManager.NesneFiyatlari"), "the price list");
  if (count != static_cast<int>(Fixtures().size())) {
    throw DriverError("the game prices " + std::to_string(count) +
                      " store objects, the harness knows " + std::to_string(Fixtures().size()));
  }
  std::vector<std::string> queries;
  for (int i = 0; i < count; ++i) {
    queries.push_back("get field GameManager.NesneFiyatlari[" + std::to_string(i) + "]");
  }
  // The game's array is indexed by product number, while prices_.goods goes by the slot in
  // kProducts.
  for (int product : kProducts) {
    queries.push_back("get field GameManager.UrunAlisFiyatlar[" + std::to_string(product) + "]");
  }
  const std::vector<std::string> answers = s.AskAll(queries);
  prices_.objects.clear();
  for (int i = 0; i < count; ++i) {
    prices_.objects.push_back(AnswerInt(answers[static_cast<std::size_t>(i)], "a price"));
  }
  // The goods follow the objects in the one batch of answers: with 20 objects, slot 0 is answer
  // 20.
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    prices_.goods[slot] = AnswerInt(answers[static_cast<std::size_t>(count) + slot], "a price");
  }
}

void Runner::Judge(Session& s, const FolderState& before, pid_t pid) {
  const GameView found = reader_.Read(s);
  const FolderState after = ReadFolder(folder_);
  std::vector<Finding> findings = JudgeFiles(before, after, pid, &reportedTemporaries_);
  // The states on disk as this launch has run them: its start-up frames count down an order.
  const std::vector<StoreState> candidates = s.pending();
  const std::vector<Finding> recovered = JudgeRecovery(candidates, found, prices_);
  findings.insert(findings.end(), recovered.begin(), recovered.end());
  // The tally counts checks, not findings: three lost parts in one start print three lines but add
  // 1 to `lost`.
  bool seen[3] = {};
  for (const Finding& finding : findings) {
    Report(KindName(finding.kind), lastEnd_, finding.detail);
    seen[static_cast<int>(finding.kind)] = true;
  }
  tally_.lost += seen[static_cast<int>(Finding::Kind::Lost)];
  tally_.unreadable += seen[static_cast<int>(Finding::Kind::Unreadable)];
  tally_.halfDone += seen[static_cast<int>(Finding::Kind::HalfDone)];
  // Without a match there are no books to go on with, so they are worked out from what the game
  // holds. The session then continues from the store as found, and the same loss does not count
  // against later checks.
  const std::optional<StoreState> match = MatchingCandidate(candidates, found.state);
  s.Settle(Resumed(match ? *match : WithBooksFromContents(found.state, prices_), found.state));
}

void Runner::CheckLive(Session& s) {
  const std::optional<std::string> mismatch = LiveMismatch(s);
  if (!mismatch) return;
  Report("lost",
         "no kill, after command " + std::to_string(s.commands()) + " `" + s.lastCommand() + "`",
         *mismatch);
  ++tally_.lost;
  // LiveMismatch read only the settings, so the whole store is read now to settle on it.
  const StoreState found = reader_.Read(s).state;
  s.Settle(Resumed(WithBooksFromContents(found, prices_), found));
}

void Runner::RunGame(const KillPlan& plan, const std::function<void(Session&)>& play) {
  ++games_;
  // Has to come before the start, as the game may change the folder as soon as it runs.
  const FolderState before = ReadFolder(folder_);
  // Outside the try: a game that cannot be started at all is no finding, and its exception leaves
  // RunGame.
  const std::unique_ptr<GameProcess> game = StartGame();
  Session s(*game, plan, candidates_);
  bool judged = false;
  try {
    s.Start();
    WaitForStartUp(s);
    ReadPrices(s);
    Judge(s, before, game->pid());
    judged = true;
    play(s);
    s.Quit();
  } catch (const GameGone& gone) {
    candidates_ = s.pending();
    switch (gone.how) {
      case GameGone::How::Killed: {
        ++tally_.kills;
        // Killed before its check, the game leaves the last end still to be judged.
        const std::string kill = "kill " + std::to_string(tally_.kills) + ": " + gone.where;
        // If kill 5 lands before the check of kill 4, the text becomes "kill 4: ...; then kill 5:
        // ..., before that was checked", so a later finding names both.
        lastEnd_ = judged ? kill : lastEnd_ + "; then " + kill + ", before that was checked";
        break;
      }
      case GameGone::How::Quit:
        lastEnd_ = "after quitting";
        break;
      case GameGone::How::DiedByItself:
        // Before the check, the folder is blamed for the death; after it, the folder has been read
        // and the game itself has a problem.
        if (judged) {
          Report("problem", lastEnd_, gone.where);
          ++tally_.problems;
        } else {
          Report("unreadable", lastEnd_, "the game could not start on this folder: " + gone.where);
          ++tally_.unreadable;
        }
        lastEnd_ = gone.where;
        break;
    }
  } catch (const std::runtime_error& error) {
    // The books may be off from here; the next game's check still judges what was kept.
    Report("problem", "command " + std::to_string(s.commands()) + " `" + s.lastCommand() + "`",
           std::string("the harness could not drive the game: ") + error.what());
    ++tally_.problems;
    // The game is stopped before the pending states are taken, so it can write nothing more after
    // them. This counts as a kill because the next start is judged like any other.
    game->Kill();
    candidates_ = s.pending();
    ++tally_.kills;
    lastEnd_ = "kill " + std::to_string(tally_.kills) + " after that";
  }
}

void Runner::Summary(const std::string& what) const {
  std::cout << tally_.kills << " " << what << ", " << tally_.lost << " lost, " << tally_.unreadable
            << " unreadable, " << tally_.halfDone << " half-done" << std::endl;
}

}  // namespace reliability
