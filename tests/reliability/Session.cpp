/*
 * Drives one run of the game through text commands while keeping a list of the states its files
 * may hold. A change appends a state before its command goes out; once Settle has named the
 * recovered state, answered frames cut the list down to the newest one. A planned kill lands in
 * Start or Send, or, for a traced game, shows up in Answer as a missing line. The end of the game
 * is thrown as GameGone, and pending() still holds the possible states afterwards.
 */
#include "tests/reliability/Session.h"

#include <sstream>

#include "tests/reliability/Effects.h"

namespace reliability {

Session::Session(GameProcess& game, KillPlan plan, std::vector<StoreState> candidates)
    : game_(game), plan_(plan), pending_(std::move(candidates)) {}

void Session::Settle(StoreState state) {
  pending_ = {std::move(state)};
  settled_ = true;
}

void Session::Start() {
  // Which candidate the game loaded is not known yet, so each one goes through the relaunch.
  for (StoreState& state : pending_) Relaunch(state);
  const bool atFileChange =
      plan_.where == KillPlan::Where::StartUp || plan_.where == KillPlan::Where::InCommand;
  if (atFileChange && game_.traced()) {
    // This only arms the kill; it is noticed later, when a read finds no further line.
    game_.KillBeforeFileChange(plan_.fileChange);
    return;
  }
  if (plan_.where != KillPlan::Where::StartUp) return;
  if (plan_.countdown % 2 == 0) Send("step", true);
  game_.Kill();
  throw GameGone{GameGone::How::Killed,
                 commands_ == 0 ? "right after the start" : "right after sending the first step"};
}

std::string Session::Where() const {
  return "command " + std::to_string(commands_) + " `" + last_ + "`";
}

// The && chains lower the countdown only for commands that qualify. Between commands with
// countdown 2, the first command passes unconditionally, the second and third take it to 0, and
// the fourth is replaced by the kill. In a batch only the first command qualifies, as the later
// ones find answers outstanding.
void Session::Send(const std::string& command, bool mayChangeFiles) {
  if (plan_.where == KillPlan::Where::BetweenCommands && commands_ > 0 && unanswered_ == 0 &&
      plan_.countdown-- == 0) {
    game_.Kill();
    throw GameGone{GameGone::How::Killed, "between commands, after the answer to " + Where()};
  }
  ++commands_;
  ++unanswered_;
  last_ = command;
  const bool killNow = plan_.where == KillPlan::Where::InCommand && !game_.traced() &&
                       mayChangeFiles && plan_.countdown-- == 0;
  game_.Send(command);
  if (killNow) {
    game_.Kill();
    throw GameGone{GameGone::How::Killed, "right after sending " + Where()};
  }
}

std::string Session::Answer() {
  if (std::optional<std::string> line = game_.ReadLine()) {
    --unanswered_;
    return *line;
  }
  if (!game_.killedBefore().empty()) {
    throw GameGone{GameGone::How::Killed,
                   "just before \"" + game_.killedBefore() + "\" in " + Where()};
  }
  throw GameGone{GameGone::How::DiedByItself,
                 "the game ended by itself (" + game_.howItEnded() + ") in " + Where()};
}

void Session::ExpectOk(const std::string& answer) {
  if (answer != "ok") throw DriverError(Where() + " answered: " + answer);
}

void Session::Acknowledge() {
  // Before the recovery check the entries are rival candidates, not a history, so none may be
  // dropped.
  if (settled_ && !held_) pending_ = {pending_.back()};
}

void Session::Do(const std::string& command) {
  Send(command, false);
  ExpectOk(Answer());
}

void Session::Change(const std::string& command, const std::function<void(StoreState&)>& effect) {
  StoreState next = pending_.back();
  effect(next);
  // Booked before sending because Send and Answer may throw; the older state stays listed beside
  // it, as the files may hold either.
  pending_.push_back(std::move(next));
  Send(command, true);
  ExpectOk(Answer());
}

void Session::RunFrames(const std::string& command, float seconds) {
  // Until the answer, any number of the frames may have run. Before the check the game runs
  // one of the states on disk; after it, the frames are booked like a change.
  if (settled_) pending_.push_back(pending_.back());
  const std::size_t first = settled_ ? pending_.size() - 1 : 0;
  // The time is booked in two halves, one argument before the command and the other after its
  // answer, so a kill in between leaves only the first half applied.
  for (std::size_t i = first; i < pending_.size(); ++i) Elapse(pending_[i], seconds, 0.0f);
  Send(command, true);
  ExpectOk(Answer());
  for (std::size_t i = first; i < pending_.size(); ++i) Elapse(pending_[i], 0.0f, seconds);
  Acknowledge();
}

void Session::Step(int frames) {
  RunFrames(frames == 1 ? "step" : "step " + std::to_string(frames),
            static_cast<float>(frames) * kFrameSeconds);
}

void Session::Wait(float seconds) {
  std::ostringstream command;
  command << "wait " << seconds;
  RunFrames(command.str(), seconds);
}

void Session::Restart() {
  Send("restart", true);
  ExpectOk(Answer());
  // Dropping superseded states comes first, so only those still possible are relaunched.
  Acknowledge();
  for (StoreState& state : pending_) Relaunch(state);
}

void Session::Pause() {
  Send("pause true", true);
  ExpectOk(Answer());
  Send("pause false", true);
  ExpectOk(Answer());
}

void Session::Quit() {
  Send("quit", true);
  ExpectOk(Answer());
  Acknowledge();
  const std::string summary = Answer();
  if (game_.ReadLine()) throw DriverError("the game went on after quitting");
  // An armed kill can still land after the summary, so it is ruled out before the exit status is
  // judged.
  if (!game_.killedBefore().empty()) {
    throw GameGone{GameGone::How::Killed,
                   "just before \"" + game_.killedBefore() + "\" while quitting"};
  }
  if (game_.howItEnded() != "exit status 0") {
    throw DriverError("the game quit with " + game_.howItEnded() + " (" + summary + ")");
  }
  throw GameGone{GameGone::How::Quit, "after quitting"};
}

void Session::KillNow(const std::string& why) {
  game_.Kill();
  throw GameGone{GameGone::How::Killed, why + ", after " + Where()};
}

std::string Session::Ask(const std::string& query) {
  Send(query, false);
  return Answer();
}

std::vector<std::string> Session::AskAll(const std::vector<std::string>& queries) {
  for (const std::string& query : queries) Send(query, false);
  std::vector<std::string> answers;
  answers.reserve(queries.size());
  for (std::size_t i = 0; i < queries.size(); ++i) answers.push_back(Answer());
  return answers;
}

}  // namespace reliability
