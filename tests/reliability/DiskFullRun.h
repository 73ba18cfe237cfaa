#pragma once

#include <cstdint>
#include <filesystem>

namespace reliability {

// The exit code that tells CTest a test was skipped.
inline constexpr int kSkipped = 77;

// The game on a tiny private disk that the harness fills and frees again: nothing saved before
// the disk filled may be lost, and once space is back, the game must save again. Needs a
// private mount; returns kSkipped with a message where the system refuses one.
int RunDiskFullTest(const std::filesystem::path& program, const std::filesystem::path& work,
                    std::uint64_t seed);

}  // namespace reliability
