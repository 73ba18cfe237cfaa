/*
 * Gives a test a folder whose writes can be made to fail. The constructor tries to mount a small
 * tmpfs in a private mount namespace and records why if it cannot; that text, empty on success,
 * then decides how the other methods work. Callers ask the matching Why function first and skip
 * the test when it returns a reason.
 */
#include "tests/engine/storage/ScratchFolder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace testsupport {
namespace fs = std::filesystem;
namespace {

std::string Failed(const std::string& what) {
  // Reads errno, so it has to be called before another call can overwrite it.
  return what + " failed: " + std::strerror(errno);
}

// Once per process: later mounts stay inside it and vanish with it.
const std::string& WhyNoPrivateMounts() {
  static const std::string why = []() -> std::string {
    if (unshare(CLONE_NEWNS) != 0) return Failed("unshare(CLONE_NEWNS)");
    // A new namespace may still share mount events with the old one; marking the whole tree
    // private keeps later mounts from spreading out.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Failed("making mounts private");
    }
    return "";
  }();
  return why;
}

}  // namespace

ScratchFolder::ScratchFolder(std::size_t bytes) : path_(dir_.path() / "scratch") {
  fs::create_directory(path_);
  whyNotMounted_ = WhyNoPrivateMounts();
  if (!whyNotMounted_.empty()) return;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    whyNotMounted_ = Failed("mounting a tmpfs");
  }
}

ScratchFolder::~ScratchFolder() {
  if (whyNotMounted_.empty()) {
    // Detaching works even while a file inside is still open. It runs before dir_ is destroyed, so
    // the temporary folder is no longer a mount point by then.
    umount2(path_.c_str(), MNT_DETACH);
  } else {
    // Gives the owner write access back, without which the contents of a read-only folder could
    // not be deleted.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add);
  }
}

std::string ScratchFolder::WhyNoReadOnly() const {
  if (whyNotMounted_.empty() || geteuid() != 0) return "";
  return "running as root, where chmod does not stop writes, and " + whyNotMounted_;
}

std::string ScratchFolder::WhyNoFill() const {
  return whyNotMounted_.empty() ? "" : "no file system of its own to fill: " + whyNotMounted_;
}

void ScratchFolder::SetReadOnly(bool readOnly) {
  if (!whyNotMounted_.empty()) {
    // Files already there stay writable in a read-only folder, unlike on a read-only mount.
    for (const auto& entry : fs::directory_iterator(path_)) {
      fs::permissions(entry.path(), readOnly ? fs::perms(0444) : fs::perms(0644));
    }
    fs::permissions(path_, readOnly ? fs::perms(0555) : fs::perms(0755));
    return;
  }
  const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
  if (mount("tmpfs", path_.c_str(), "tmpfs", flags, nullptr) != 0) {
    throw std::runtime_error(Failed("remounting the tmpfs"));
  }
}

void ScratchFolder::Fill() {
  const int fd = open((path_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(Failed("creating the filler"));
  const std::vector<char> block(4096, 'f');
  // Whole blocks first, then single bytes for whatever a partial block may still hold.
  for (const std::size_t size : {block.size(), std::size_t{1}}) {
    // A short write still returns more than zero, so the loop goes on until write reports an
    // error.
    while (write(fd, block.data(), size) > 0) {
    }
  }
  // Saved first because close may change errno.
  const int error = errno;
  close(fd);
  if (error != ENOSPC) throw std::runtime_error("the filler stopped before the disk was full");
}

void ScratchFolder::Free() {
  fs::remove(path_ / "filler");
}

}  // namespace testsupport
