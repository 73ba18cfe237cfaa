#include "tests/reliability/GameProcess.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/reliability/FileChangeFilter.h"

namespace reliability {

namespace {

// Long enough for a sanitizer build on a busy machine; only there to fail instead of hanging.
constexpr int kAnswerTimeoutMs = 60000;

// SIGCHLD as a descriptor, so one poll waits for an answer and for the game stopping or ending.
int ChildEvents() {
  static const int fd = [] {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    signal(SIGPIPE, SIG_IGN);  // a write to a killed game fails with EPIPE instead
    return signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
  }();
  return fd;
}

[[noreturn]] void FailInChild(int report, const char* what) {
  char message[256];
  std::snprintf(message, sizeof message, "%s: %s", what, std::strerror(errno));
  [[maybe_unused]] const ssize_t ignored = write(report, message, std::strlen(message));
  _exit(127);
}

std::string ReadAll(int fd) {
  std::string text;
  char chunk[512];
  ssize_t got = 0;
  while ((got = read(fd, chunk, sizeof chunk)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

void Pipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
}

}  // namespace

GameProcess::GameProcess(const GameOptions& options) : folder_(options.dataFolder) {
  Start(options);
}

GameProcess::~GameProcess() {
  Kill();
  CloseFd(in_);
  CloseFd(out_);
}

void GameProcess::Start(const GameOptions& options) {
  if (ChildEvents() < 0) throw std::runtime_error(std::string("signalfd: ") + std::strerror(errno));
  std::vector<sock_filter> filter;
  if (options.traced) {
    filter = FileChangeFilterProgram();
    if (filter.empty()) throw TracingUnavailable("no system call filter for this architecture");
  }
  sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  const std::vector<std::string> args{options.program.string(),
                                      "--headless",
                                      "--seed",
                                      std::to_string(options.seed),
                                      "--scene",
                                      "1",
                                      "--data-dir",
                                      options.dataFolder.string(),
                                      "--script",
                                      "-"};
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  // LeakSanitizer cannot work in a traced process: a sanitizer build of the game would fail
  // every clean quit.
  const char* sanitizer = getenv("ASAN_OPTIONS");
  const std::string sanitizerOptions =
      (sanitizer != nullptr && *sanitizer != '\0' ? std::string(sanitizer) + ":" : "") +
      "detect_leaks=0";

  int toGame[2], fromGame[2], report[2];
  Pipe(toGame);
  Pipe(fromGame);
  Pipe(report);
  const int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) throw std::runtime_error("cannot open " + options.log.string());
  sigset_t none;
  sigemptyset(&none);

  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toGame[0], 0);
    dup2(fromGame[1], 1);
    dup2(log, 2);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    signal(SIGPIPE, SIG_DFL);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (options.traced) {
      setenv("ASAN_OPTIONS", sanitizerOptions.c_str(), 1);
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) FailInChild(report[1], "ptrace");
      raise(SIGSTOP);  // the harness sets its tracing options here
      if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
          prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        FailInChild(report[1], "seccomp");
      }
    }
    execv(argv[0], argv.data());
    FailInChild(report[1], "exec");
  }
  close(toGame[0]);
  close(fromGame[1]);
  close(report[1]);
  close(log);
  in_ = toGame[1];
  out_ = fromGame[0];
  if (pid < 0) {
    close(report[0]);
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  }
  pid_ = pid;
  fcntl(in_, F_SETFL, O_NONBLOCK);

  if (options.traced) {
    int status = 0;
    waitpid(pid_, &status, __WALL);
    if (!WIFSTOPPED(status) || ptrace(PTRACE_SETOPTIONS, pid_, nullptr,
                                      PTRACE_O_TRACESECCOMP | PTRACE_O_TRACEEXEC |
                                          PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) != 0) {
      Kill();
      const std::string why = ReadAll(report[0]);
      close(report[0]);
      throw TracingUnavailable(why.empty() ? "ptrace refused" : why);
    }
    traced_ = true;
    ptrace(PTRACE_CONT, pid_, nullptr, 0);
    // Up to the exec, a stop can only be the failure report being written.
    while (!ended_) {
      waitpid(pid_, &status, __WALL);
      if (WIFEXITED(status) || WIFSIGNALED(status)) {
        ended_ = true;
        status_ = status;
        break;
      }
      ptrace(PTRACE_CONT, pid_, nullptr, 0);
      if ((status >> 16) == PTRACE_EVENT_EXEC) break;
    }
  }
  const std::string failure = ReadAll(report[0]);  // ends at the exec, which closes it
  close(report[0]);
  if (!failure.empty()) {
    Kill();
    if (failure.starts_with("seccomp")) throw TracingUnavailable(failure);
    throw std::runtime_error("cannot start " + options.program.string() + ": " + failure);
  }
}

void GameProcess::Send(const std::string& line) {
  const std::string text = line + "\n";
  std::size_t sent = 0;
  while (sent < text.size() && in_ >= 0) {
    const ssize_t wrote = write(in_, text.data() + sent, text.size() - sent);
    if (wrote > 0) {
      sent += static_cast<std::size_t>(wrote);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) {
      CloseFd(in_);  // the game is gone; reading its answer will tell
      return;
    }
    // The pipe is full: the game is stopped at a file change, or busy writing answers to a
    // long batch of queries. Let it go on, and take its answers meanwhile.
    pollfd fds[3] = {{in_, POLLOUT, 0}, {ChildEvents(), POLLIN, 0}, {out_, POLLIN, 0}};
    if (poll(fds, out_ >= 0 ? 3 : 2, kAnswerTimeoutMs) == 0) {
      throw std::runtime_error("the game stopped reading its commands");
    }
    if (fds[1].revents != 0) HandleChildEvents();
    if (out_ >= 0 && fds[2].revents != 0) TakeOutput();
    if (ended_) CloseFd(in_);
  }
}

std::optional<std::string> GameProcess::ReadLine() {
  while (true) {
    const std::size_t newline = buffered_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffered_.substr(0, newline);
      buffered_.erase(0, newline + 1);
      return line;
    }
    if (out_ < 0) {
      Reap(true);
      return std::nullopt;
    }
    pollfd fds[2] = {{out_, POLLIN, 0}, {ChildEvents(), POLLIN, 0}};
    const int ready = poll(fds, 2, kAnswerTimeoutMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) throw std::runtime_error("the game gave no answer for 60 seconds");
    if (fds[1].revents != 0) HandleChildEvents();
    if (fds[0].revents != 0) TakeOutput();
  }
}

void GameProcess::TakeOutput() {
  char chunk[4096];
  const ssize_t got = read(out_, chunk, sizeof chunk);
  if (got > 0) {
    buffered_.append(chunk, static_cast<std::size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    CloseFd(out_);  // the game has closed its output: it is ending
  }
}

void GameProcess::KillBeforeFileChange(int n) {
  killCountdown_ = n;
}

void GameProcess::Kill() {
  if (pid_ > 0 && !ended_) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
}

void GameProcess::HandleChildEvents() {
  signalfd_siginfo info;
  while (read(ChildEvents(), &info, sizeof info) > 0) {
  }
  Reap(false);
}

void GameProcess::Reap(bool block) {
  while (!ended_) {
    int status = 0;
    // The game's threads are traced as well (a call the filter stops in an untraced thread
    // would fail with ENOSYS instead of being made), so any of them may report.
    const pid_t got = waitpid(-1, &status, (block ? 0 : WNOHANG) | __WALL);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) ended_ = true;
      return;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (got != pid_) continue;  // one of its threads ended
      ended_ = true;
      status_ = status;
      return;
    }
    if (!WIFSTOPPED(status)) continue;
    const int event = status >> 16;
    if (event == PTRACE_EVENT_SECCOMP) {
      OnStoppedCall(got);
      continue;
    }
    const int signal = WSTOPSIG(status);
    // A new thread starts with a stop of the tracer's own, not one sent to the game.
    const bool tracers = event != 0 || signal == SIGTRAP || (got != pid_ && signal == SIGSTOP);
    ptrace(PTRACE_CONT, got, nullptr, tracers ? 0 : signal);
  }
}

void GameProcess::OnStoppedCall(pid_t thread) {
  __ptrace_syscall_info info{};
  const long size = ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof info, &info);
  if (killCountdown_ > 0 && size > 0 && info.op == PTRACE_SYSCALL_INFO_SECCOMP) {
    StoppedCall call;
    call.number = static_cast<long>(info.seccomp.nr);
    for (int i = 0; i < 6; ++i) call.args[i] = info.seccomp.args[i];
    if (const auto change = DescribeFileChange(pid_, call, folder_)) {
      if (--killCountdown_ == 0) {
        killedBefore_ = *change;
        kill(pid_, SIGKILL);  // the call is never made
        return;
      }
    }
  }
  ptrace(PTRACE_CONT, thread, nullptr, 0);
}

std::string GameProcess::howItEnded() const {
  if (!ended_) return "still running";
  if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) {
    return "signal " + std::to_string(WTERMSIG(status_)) + " (" + strsignal(WTERMSIG(status_)) +
           ")";
  }
  return "unknown end";
}

}  // namespace reliability
