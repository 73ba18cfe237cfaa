#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/reliability/GameProcess.h"
#include "tests/reliability/StoreState.h"

namespace reliability {

// Where in a game's life the harness kills it. A traced game is killed just before its
// `fileChange`-th change of a file in the data folder, counted from its start, so kills spread
// over the moments its files change; an untraced one where `countdown` says.
// The game's frame time (its default --dt).
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

struct KillPlan {
  enum class Where { Nowhere, StartUp, InCommand, BetweenCommands };
  Where where = Where::Nowhere;
  int fileChange = 1;
  // BetweenCommands: commands to let through first; untraced InCommand: commands that may
  // change files (the kill follows the command at once); untraced StartUp: odd kills before
  // the first command, even ones right after it.
  int countdown = 0;
};

// The game is gone: killed as planned, quit, or dead by itself. The session is over.
struct GameGone {
  enum class How { Killed, Quit, DiedByItself };
  How how;
  std::string where;
};

// An answer the harness cannot drive the game on with (a refused command, an unexpected
// selection). The harness's books may be off from here; the session is over.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One run of the game: sends commands, keeps the harness's books in step with them, and lands
// the planned kill.
class Session {
 public:
  // `candidates`: the states the game may hold on disk, the acknowledged one first.
  Session(GameProcess& game, KillPlan plan, std::vector<StoreState> candidates);

  // What the harness expects the game to hold now.
  const StoreState& expected() const { return pending_.back(); }
  // Every state the files may hold if the game died now: the acknowledged one first.
  const std::vector<StoreState>& pending() const { return pending_; }
  // After the recovery check: the game holds `state`; from now on frames acknowledge changes.
  void Settle(StoreState state);

  void Start();  // lands a start-up kill
  // A command the books do not follow (moving the player, opening a panel); answers "ok".
  void Do(const std::string& command);
  // A command that changes the store. Its effect is booked as it is sent: the game may carry
  // it out even if the answer never comes.
  void Change(const std::string& command, const std::function<void(StoreState&)>& effect);
  // Frames; once the answer is read, every change before them is acknowledged. They run the
  // countdown of an order under way.
  void Step(int frames = 1);
  void Wait(float seconds);
  void Restart();  // a quit and a new launch; acknowledges like a frame
  void Pause();    // to the background and back: a save point
  // While held, frames acknowledge nothing: the game is not expected to save (the disk is full).
  void HoldAcknowledgements(bool held) { held_ = held; }
  [[noreturn]] void KillNow(const std::string& why);
  [[noreturn]] void Quit();
  std::string Ask(const std::string& query);
  // Queries sent together and answered in order.
  std::vector<std::string> AskAll(const std::vector<std::string>& queries);

  int commands() const { return commands_; }
  const std::string& lastCommand() const { return last_; }

 private:
  void Send(const std::string& command, bool mayChangeFiles);
  void RunFrames(const std::string& command, float seconds);
  std::string Answer();
  void ExpectOk(const std::string& answer);
  void Acknowledge();
  std::string Where() const;

  GameProcess& game_;
  KillPlan plan_;
  std::vector<StoreState> pending_;
  bool settled_ = false;
  bool held_ = false;
  int commands_ = 0;
  int unanswered_ = 0;
  std::string last_;
};

}  // namespace reliability
