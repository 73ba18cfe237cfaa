#pragma once

#include <cstdint>
#include <filesystem>

namespace reliability {

// Kills the game `kills` times at seeded points while it plays on one data folder, checking
// after each kill that the next start finds nothing lost, half-done or unreadable. Prints each
// failure and one summary line; returns the exit code (0: no failure).
int RunCrashTest(const std::filesystem::path& program, const std::filesystem::path& work, int kills,
                 std::uint64_t seed);

}  // namespace reliability
