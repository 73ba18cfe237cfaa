// The crash-consistency harness: plays the real headless game on one data folder, kills it at
// seeded points and checks what the next start finds. See docs/reliability.md.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "tests/reliability/CrashRun.h"
#include "tests/reliability/DiskFullRun.h"

namespace {

constexpr std::string_view kUsage =
    "usage: dukkan_crash_harness --game DUKKAN [--kills N] [--seed N] [--disk-full] [--keep]\n"
    "  --kills N    kill the game N times (default 20)\n"
    "  --seed N     the seed of the kill points and the play (default 1)\n"
    "  --disk-full  fill a small private disk under the game instead (needs root)\n"
    "  --keep       keep the data folder and the game's log\n";

struct Arguments {
  std::filesystem::path game;
  int kills = 20;
  std::uint64_t seed = 1;
  bool diskFull = false;
  bool keep = false;
};

// A flag that takes a value matches only when another argument follows it, so a trailing "--kills"
// falls through to the last branch and is refused like an unknown word. The game path has no
// default and must be given.
bool Parse(int argc, char** argv, Arguments* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    try {
      if (arg == "--game" && hasValue) {
        out->game = std::filesystem::absolute(argv[++i]);
      } else if (arg == "--kills" && hasValue) {
        out->kills = std::stoi(argv[++i]);
      } else if (arg == "--seed" && hasValue) {
        out->seed = std::stoull(argv[++i]);
      } else if (arg == "--disk-full") {
        out->diskFull = true;
      } else if (arg == "--keep") {
        out->keep = true;
      } else {
        return false;
      }
    } catch (const std::exception&) {
      // stoi and stoull throw on text with no leading number and on values out of range; both
      // become a plain refusal, which main answers with the usage text.
      return false;
    }
  }
  return !out->game.empty() && out->kills > 0;
}

}  // namespace

// Exits with 2 when the arguments or the work folder fail, with 1 when a run throws, and otherwise
// with the code the run returned.
int main(int argc, char** argv) {
  Arguments args;
  if (!Parse(argc, argv, &args)) {
    std::cerr << kUsage;
    return 2;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "dukkan-harness-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
  // folder's real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "cannot make a work folder under " << std::filesystem::temp_directory_path()
              << "\n";
    return 2;
  }
  const std::filesystem::path work = std::filesystem::canonical(pattern);
  int code = 0;
  try {
    // The disk-full run takes no kill count, so --kills has no effect beside --disk-full.
    code = args.diskFull ? reliability::RunDiskFullTest(args.game, work, args.seed)
                         : reliability::RunCrashTest(args.game, work, args.kills, args.seed);
  } catch (const std::exception& error) {
    std::cout << "problem: " << error.what() << std::endl;
    code = 1;
  }
  if (args.keep) {
    std::cout << "kept the data folder and the game's log in " << work.string() << std::endl;
  } else {
    // With an error code the removal does not throw, and a failed clean-up leaves the exit code as
    // it was.
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
  }
  return code;
}
