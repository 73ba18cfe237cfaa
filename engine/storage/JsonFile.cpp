#include "engine/storage/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

// Unique per process and call, so concurrent writers of the same file never share a temporary.
fs::path TemporaryNameFor(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  return file.parent_path() / ("." + file.filename().string() + "." + std::to_string(getpid()) +
                               "-" + std::to_string(counter++) + ".tmp");
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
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
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail("creating " + temporary.string() + " failed: " + ErrnoText());
  std::string why;
  if (!WriteAll(fd, contents)) {
    why = "writing failed: " + ErrnoText();
  } else if (fsync(fd) != 0) {
    why = "syncing failed: " + ErrnoText();
  }
  if (close(fd) != 0 && why.empty()) why = "closing failed: " + ErrnoText();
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

bool ReplaceFile(const fs::path& from, const fs::path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) {
    const std::string reason = ErrnoText();
    Log::Error("Cannot replace " + to.string() + " with " + from.string() + ": " + reason);
    return false;
  }
  WarnIfFolderNotSynced(to);
  return true;
}

std::optional<std::string> ReadTextFile(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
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
