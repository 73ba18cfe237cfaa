#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sock_filter;

namespace reliability {

// The system calls that can change a file, as a seccomp program that hands each of them to the
// tracer and lets everything else run. Empty when this machine's architecture is not known.
std::vector<sock_filter> FileChangeFilterProgram();

// One stopped call: its number and arguments.
struct StoppedCall {
  long number = 0;
  std::uint64_t args[6] = {};
};

// What the stopped call of process `pid` is about to change inside `folder` (for example
// "rename .store_data.json.12-3.tmp -> store_data.json"), or nullopt when it changes nothing
// there: a write to a pipe, an open without O_CREAT, a file elsewhere.
std::optional<std::string> DescribeFileChange(pid_t pid, const StoppedCall& call,
                                              const std::filesystem::path& folder);

}  // namespace reliability
