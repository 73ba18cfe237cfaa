/*
 * Builds a seccomp program that stops a process at system calls able to change files, and puts
 * each stopped call into words. Both halves rest on kCalls: FileChangeFilterProgram emits tests
 * from its numbers, and DescribeFileChange looks up the stopped number to learn which arguments
 * lead to the file. The kernel filter sees only argument values, so whether a file lies in the
 * folder is decided afterwards, through /proc and the process's memory. That has to happen while
 * the process is still stopped, before its descriptors and strings can change.
 */
#include "tests/reliability/FileChangeFilter.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <system_error>

namespace reliability {

namespace fs = std::filesystem;

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
// Zero marks an unknown architecture, for which FileChangeFilterProgram returns an empty program.
constexpr std::uint32_t kAuditArch = 0;
#endif

// Which argument holds what, for the calls the filter stops.
enum class Shape {
  Fd,        // arg 0 is a descriptor of the file changed
  Path,      // arg 0 is a path
  AtPath,    // arg 0 a directory descriptor, arg 1 a path
  Rename,    // arg 0 and 1 are paths
  RenameAt,  // (dirfd, path, dirfd, path)
  Open,      // open(path, flags)
  OpenAt,    // openat(dirfd, path, flags)
};

struct Call {
  long number;
  const char* name;
  Shape shape;
};

// Number and printed name come from one token, so they cannot drift apart.
#define DK_CALL(name, shape) \
  { SYS_##name, #name, Shape::shape }
// A shape must match the call's real argument order, because DescribeFileChange picks arguments by
// it. creat is a plain Path, since it creates or truncates whatever its flags would say.
constexpr Call kCalls[] = {
    DK_CALL(write, Fd),           DK_CALL(pwrite64, Fd),     DK_CALL(writev, Fd),
    DK_CALL(pwritev, Fd),         DK_CALL(pwritev2, Fd),     DK_CALL(fsync, Fd),
    DK_CALL(fdatasync, Fd),       DK_CALL(ftruncate, Fd),    DK_CALL(fallocate, Fd),
    DK_CALL(sync_file_range, Fd), DK_CALL(truncate, Path),   DK_CALL(openat, OpenAt),
    DK_CALL(renameat2, RenameAt), DK_CALL(unlinkat, AtPath), DK_CALL(mkdirat, AtPath),
#ifdef SYS_renameat
    DK_CALL(renameat, RenameAt),
#endif
#ifdef SYS_open
    DK_CALL(open, Open),          DK_CALL(creat, Path),      DK_CALL(rename, Rename),
    DK_CALL(unlink, Path),        DK_CALL(mkdir, Path),      DK_CALL(rmdir, Path),
#endif
};
#undef DK_CALL

const Call* Find(long number) {
  for (const Call& call : kCalls) {
    if (call.number == number) return &call;
  }
  return nullptr;
}

sock_filter Statement(std::uint16_t code, std::uint32_t k) {
  return sock_filter{code, 0, 0, k};
}

// The two offsets count instructions to skip after this one; 0 goes on to the next.
sock_filter Jump(std::uint16_t code, std::uint32_t k, std::uint8_t ifTrue, std::uint8_t ifFalse) {
  return sock_filter{code, ifTrue, ifFalse, k};
}

// `what` is an entry such as "cwd" or "fd/7". A failed read gives an empty path, which InFolder
// counts as outside.
fs::path Link(pid_t pid, const std::string& what) {
  std::error_code error;
  fs::path target = fs::read_symlink("/proc/" + std::to_string(pid) + "/" + what, error);
  return error ? fs::path() : target;
}

// A NUL-terminated string in the stopped process, read up to page ends so a string near an
// unmapped page is still found.
std::string ReadString(pid_t pid, std::uint64_t address) {
  std::string text;
  constexpr std::size_t kPage = 4096;
  // The limit ends the loop when no terminator turns up.
  while (text.size() < 4 * kPage) {
    char chunk[kPage];
    // For an address ending in 0xff0 this is 16 bytes; the next round then starts on a page
    // boundary and asks for a full page.
    const std::size_t room = kPage - static_cast<std::size_t>(address % kPage);
    iovec local{chunk, room};
    iovec remote{reinterpret_cast<void*>(address), room};
    const ssize_t got = process_vm_readv(pid, &local, 1, &remote, 1, 0);
    // A failed read keeps the text gathered so far, which may be empty.
    if (got <= 0) break;
    const std::string_view part(chunk, static_cast<std::size_t>(got));
    const std::size_t end = part.find('\0');
    text.append(part.substr(0, end));
    if (end != std::string_view::npos) break;
    address += static_cast<std::uint64_t>(got);
  }
  return text;
}

fs::path PathArgument(pid_t pid, std::uint64_t address, std::optional<std::uint64_t> dirfd) {
  const fs::path path = ReadString(pid, address);
  if (path.is_absolute()) return path.lexically_normal();
  // The kernel takes the descriptor as an int, so only the low half of the register counts;
  // AT_FDCWD is negative and would not compare equal otherwise.
  const auto fd = static_cast<int>(dirfd.value_or(static_cast<std::uint64_t>(AT_FDCWD)));
  const fs::path base = fd == AT_FDCWD ? Link(pid, "cwd") : Link(pid, "fd/" + std::to_string(fd));
  return (base / path).lexically_normal();
}

// The path relative to the folder ("." for the folder itself), or nullopt when outside it.
std::optional<std::string> InFolder(const fs::path& path, const fs::path& folder) {
  if (path.empty()) return std::nullopt;
  const fs::path relative = path.lexically_relative(folder);
  // Comparing by path component keeps siblings out: /work/data2/a against /work/data gives
  // ../data2/a, though the text begins alike.
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative.string();
}

}  // namespace

std::vector<sock_filter> FileChangeFilterProgram() {
  if (kAuditArch == 0) return {};
  std::vector<sock_filter> program;
  program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
  // Call numbers differ between architectures, so this comes before any number is compared; a
  // match skips the ALLOW below.
  program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0));
  program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
  for (const Call& call : kCalls) {
    const auto number = static_cast<std::uint32_t>(call.number);
    if (call.number != SYS_write && call.number != SYS_writev) {
      program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1));
      // Returning TRACE needs a tracer listening for seccomp events; without one the call fails
      // with ENOSYS.
      program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
      continue;
    }
    // The console's answers and the log go to standard output and error: not worth a stop.
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 5));
    // This overwrites the call number, so each path from here returns. Other calls have jumped
    // over all five instructions and still hold the number for the next test.
    program.push_back(Statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    // Standard output skips two instructions to reach ALLOW, standard error one; other descriptors
    // fall into TRACE.
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, STDOUT_FILENO, 2, 0));
    program.push_back(Jump(BPF_JMP | BPF_JEQ | BPF_K, STDERR_FILENO, 1, 0));
    program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_TRACE));
    program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  }
  program.push_back(Statement(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  return program;
}

std::optional<std::string> DescribeFileChange(pid_t pid, const StoppedCall& call,
                                              const fs::path& folder) {
  const Call* known = Find(call.number);
  if (!known) return std::nullopt;
  const auto* a = call.args;
  const std::string name = known->name;
  auto one = [&](const fs::path& path) -> std::optional<std::string> {
    const auto inside = InFolder(path, folder);
    if (!inside) return std::nullopt;
    return name + " " + (*inside == "." ? "of the data folder" : *inside);
  };
  // An open with neither flag changes nothing by itself; later writes are stopped on their own.
  auto creating = [](std::uint64_t flags) { return (flags & (O_CREAT | O_TRUNC)) != 0; };
  switch (known->shape) {
    case Shape::Fd:
      return one(Link(pid, "fd/" + std::to_string(static_cast<int>(a[0]))));
    case Shape::Path:
      return one(PathArgument(pid, a[0], std::nullopt));
    case Shape::AtPath:
      return one(PathArgument(pid, a[1], a[0]));
    case Shape::Open:
      if (!creating(a[1])) return std::nullopt;
      return one(PathArgument(pid, a[0], std::nullopt));
    case Shape::OpenAt:
      if (!creating(a[2])) return std::nullopt;
      return one(PathArgument(pid, a[1], a[0]));
    case Shape::Rename:
    case Shape::RenameAt: {
      const bool at = known->shape == Shape::RenameAt;
      const fs::path from =
          at ? PathArgument(pid, a[1], a[0]) : PathArgument(pid, a[0], std::nullopt);
      const fs::path to =
          at ? PathArgument(pid, a[3], a[2]) : PathArgument(pid, a[1], std::nullopt);
      const auto inFrom = InFolder(from, folder);
      const auto inTo = InFolder(to, folder);
      // One end inside is enough, as a move in or out changes the folder too; the outside end is
      // printed as its full path.
      if (!inFrom && !inTo) return std::nullopt;
      return name + " " + inFrom.value_or(from.string()) + " -> " + inTo.value_or(to.string());
    }
  }
  return std::nullopt;
}

}  // namespace reliability
