#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace reliability {

struct GameOptions {
  std::filesystem::path program;     // the dukkan binary
  std::filesystem::path dataFolder;  // absolute
  std::filesystem::path log;         // the game's log lines are appended here
  std::uint64_t seed = 1;
  // Stop the game before every system call that would change a file in the data folder, so a
  // kill can land exactly before one of them.
  bool traced = false;
};

// The system refused to trace the game (no ptrace or seccomp here).
struct TracingUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The headless game with its automation console on a pipe: one command line in, one answer
// line out. The game dies with the harness.
class GameProcess {
 public:
  // Throws std::runtime_error when the game cannot be started, TracingUnavailable when it
  // cannot be traced.
  explicit GameProcess(const GameOptions& options);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  void Send(const std::string& line);
  // The next answer line; nullopt once the game is gone. Throws std::runtime_error when no
  // answer comes for a long time, rather than hang.
  std::optional<std::string> ReadLine();

  // Traced games only: the n-th file change from now (n >= 1) is never made; the game is
  // killed just before it.
  void KillBeforeFileChange(int n);
  void Kill();

  pid_t pid() const { return pid_; }
  bool traced() const { return traced_; }
  // The file change a KillBeforeFileChange stopped, once it has landed.
  const std::string& killedBefore() const { return killedBefore_; }
  // "exit status N" or "signal N", once the game has ended.
  std::string howItEnded() const;

 private:
  void Start(const GameOptions& options);
  void TakeOutput();
  void HandleChildEvents();
  void OnStoppedCall(pid_t thread);
  void Reap(bool block);

  pid_t pid_ = -1;
  int in_ = -1;   // the game's standard input
  int out_ = -1;  // its standard output
  bool traced_ = false;
  bool ended_ = false;
  int status_ = 0;
  std::filesystem::path folder_;
  std::string buffered_;
  int killCountdown_ = 0;  // 0: no kill armed
  std::string killedBefore_;
};

}  // namespace reliability
