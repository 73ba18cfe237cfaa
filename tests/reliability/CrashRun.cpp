#include "tests/reliability/CrashRun.h"

#include "tests/reliability/Actions.h"
#include "tests/reliability/Runner.h"

namespace reliability {

namespace {

// Kills in start-up (where the files are opened, created or recovered), in the middle of
// play (a frame's saves, a settings write, a quit), and between commands.
KillPlan ChoosePlan(Rng& rng) {
  KillPlan plan;
  const int roll = rng.Below(100);
  if (roll < 15) {
    plan.where = KillPlan::Where::StartUp;
    plan.fileChange = rng.Between(1, 24);
    plan.countdown = rng.Below(2);
  } else if (roll < 30) {
    plan.where = KillPlan::Where::BetweenCommands;
    plan.countdown = rng.Between(0, 120);
  } else {
    plan.where = KillPlan::Where::InCommand;
    plan.fileChange = rng.Between(25, 300);
    plan.countdown = rng.Between(0, 40);
  }
  return plan;
}

}  // namespace

int RunCrashTest(const std::filesystem::path& program, const std::filesystem::path& work, int kills,
                 std::uint64_t seed) {
  std::filesystem::create_directories(work / "data");
  Runner runner(program, work / "data", work / "game.log", seed);
  Rng rng(seed);
  const auto play = [&](Session& s) {
    while (true) {
      PlayOneAction(s, rng, runner.prices());
      runner.CheckLive(s);
    }
  };
  // Games that quit or die by themselves count no kill; a game that never gets killed is a
  // problem of its own, so the run is bounded.
  while (runner.tally().kills < kills && runner.games() < 4 * kills + 8) {
    runner.RunGame(ChoosePlan(rng), play);
  }
  runner.RunGame(KillPlan{}, [](Session&) {});  // one more start judges the last kill
  runner.Summary("kills");
  const Tally& t = runner.tally();
  const bool allKills = t.kills >= kills;
  return allKills && t.lost + t.unreadable + t.halfDone + t.problems == 0 ? 0 : 1;
}

}  // namespace reliability
