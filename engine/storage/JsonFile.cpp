/*
 * Reads, replaces and moves files through POSIX calls, reporting failures by return value and log.
 * A write goes to a uniquely named temporary, is synced, and is then renamed over the target, with
 * the folder synced last. The writer's PID in the temporary's name is what later lets
 * RemoveStaleTemporaries tell a leftover from a write still in progress.
 */
#include "engine/storage/JsonFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Reads errno, so it must run before anything that may change it; callers that close a descriptor
// or log first store the text.
std::string ErrnoText() {
  return std::strerror(errno);
}

constexpr std::string_view kTemporaryEnd = ".tmp";

// Unique per process and call, so concurrent writers of the same file never share a temporary:
// ".NAME.PID-N.tmp".
fs::path TemporaryNameFor(const fs::path& file) {
  // For saves/game.json, process 4321 first gets saves/.game.json.4321-0.tmp. Staying in the
  // target's folder keeps both on one filesystem, which rename() needs.
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) +
                               "-" + std::to_string(counter++) + std::string(kTemporaryEnd));
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The PID in a name TemporaryNameFor() made; nullopt for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (name.size() <= kTemporaryEnd.size() || name.front() != '.' ||
      !name.ends_with(kTemporaryEnd)) {
    return std::nullopt;
  }
  name.remove_suffix(kTemporaryEnd.size());
  // ".game.json.4321-0.tmp" is now ".game.json.4321-0"; the last dot leaves "4321-0", and the dash
  // splits off PID 4321. Dots inside the file's own name do no harm.
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return std::nullopt;
  const std::string_view pidAndCount = name.substr(dot + 1);
  const std::size_t dash = pidAndCount.find('-');
  if (dash == std::string_view::npos || !AllDigits(pidAndCount.substr(dash + 1))) {
    return std::nullopt;
  }
  const std::string_view pid = pidAndCount.substr(0, dash);
  // Nine digits also fit a 32-bit integer, so neither stol nor the cast can overflow.
  if (!AllDigits(pid) || pid.size() > 9) return std::nullopt;  // longer ones are no PID
  return static_cast<pid_t>(std::stol(std::string(pid)));
}

bool IsGone(pid_t pid) {
  // Signal 0 delivers nothing and only checks that the process exists. A live process of another
  // user fails with EPERM, not ESRCH, so it does not count as gone. Zero and negative values would
  // address process groups.
  return pid > 0 && kill(pid, 0) == -1 && errno == ESRCH;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself survive a power cut. Returns why it failed, or "".
std::string SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return ErrnoText();
  const std::string failure = fsync(fd) == 0 ? "" : ErrnoText();
  close(fd);
  return failure;
}

// The new contents are in place; only their durability across a power cut is in doubt.
void WarnIfFolderNotSynced(const fs::path& file) {
  const std::string failure = SyncFolder(file.parent_path());
  if (!failure.empty()) {
    Log::Warning("Wrote " + file.string() + " but could not sync its folder: " + failure);
  }
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view contents, std::string* failure) {
  const auto fail = [&](const std::string& why) {
    const std::string message = "Cannot write " + file.string() + ": " + why;
    if (failure != nullptr) {
      *failure = message;
    } else {
      Log::Error(message);
    }
    return false;
  };
  const fs::path temporary = TemporaryNameFor(file);
  // O_EXCL makes open() fail if the name already exists, rather than write into another file.
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail("creating " + temporary.string() + " failed: " + ErrnoText());
  std::string why;
  if (!WriteAll(fd, contents)) {
    why = "writing failed: " + ErrnoText();
  } else if (fsync(fd) != 0) {
    why = "syncing failed: " + ErrnoText();
  }
  // Runs after a failed write or sync too, so the descriptor is released; the earlier reason is
  // kept because it came first.
  if (close(fd) != 0 && why.empty()) why = "closing failed: " + ErrnoText();
  // Renaming only after a successful sync matters: otherwise a power cut could leave the final
  // name on contents that never reached the disk.
  if (why.empty() && rename(temporary.c_str(), file.c_str()) != 0) {
    why = "replacing it failed: " + ErrnoText();
  }
  if (!why.empty()) {
    unlink(temporary.c_str());
    return fail(why + "; the old file is unchanged");
  }
  WarnIfFolderNotSynced(file);
  return true;
}

bool RenameOver(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  const std::string reason = ErrnoText();
  Log::Error("Cannot replace " + to.string() + " with " + from.string() + ": " + reason);
  return false;
}

bool ReplaceFile(const fs::path& from, const fs::path& to) {
  if (!RenameOver(from, to)) return false;
  WarnIfFolderNotSynced(to);
  return true;
}

int RemoveStaleTemporaries(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  // With `error` given, a folder that cannot be opened ends the loop instead of throwing, and the
  // count stays 0.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::optional<pid_t> writer = WriterOf(it->path().filename().string());
    if (!writer || !IsGone(*writer)) continue;
    std::error_code removing;
    // remove() returns false without an error when the file has already vanished, which is neither
    // counted nor warned about.
    if (fs::remove(it->path(), removing)) {
      ++removed;
    } else if (removing) {
      Log::Warning("Cannot remove the stale temporary " + it->path().string() + ": " +
                   removing.message());
    }
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " stale temporary files from " +
              folder.string());
  }
  return removed;
}

std::optional<std::string> ReadTextFile(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means part of the path is not a folder, so the file cannot exist and counts as
    // missing.
    if (errno != ENOENT && errno != ENOTDIR) {
      const std::string reason = ErrnoText();
      Log::Error("Cannot read " + file.string() + ": " + reason);
    }
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const std::string reason = ErrnoText();
      close(fd);
      Log::Error("Cannot read " + file.string() + ": " + reason);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

bool MoveAside(const fs::path& file, std::string_view suffix, fs::path* movedTo) {
  const std::string base = file.string() + std::string(suffix);
  fs::path target = base;
  std::error_code error;
  // exists() also returns false when it fails, which ends the loop; the check of `error` below
  // then prevents a rename onto a name not known to be free.
  for (int n = 1; fs::exists(target, error); ++n) target = base + "-" + std::to_string(n);
  if (!error) fs::rename(file, target, error);
  if (error) {
    Log::Error("Cannot move " + file.string() + " aside: " + error.message());
    return false;
  }
  if (movedTo != nullptr) *movedTo = target;
  return true;
}

}  // namespace engine
