/*
 * Holds the usage text and turns the program's arguments into a CommandLine, starting from the
 * struct's defaults and overwriting what each option names. One pass reads left to right: an
 * option with a value takes the next argument through a shared lambda, and numbers go through
 * ParseNumber before their range is tested. The first bad argument ends the pass with a reason in
 * `why`. Options are not checked against one another here.
 */
#include "tools/console/CommandLine.h"

#include "tools/console/ValueFormat.h"

namespace console {

const char* const kUsage =
    "usage: dukkan [--headless] [--data-dir DIR] [--seed N] [--dt SECONDS] [--scene N]\n"
    "              [--window WIDTHxHEIGHT] [--script FILE|-]\n"
    "  (no --headless)  play in a window; with --script the commands run in the window,\n"
    "                   one per drawn frame\n"
    "  --headless       run without a window, audio device or GPU (needs --script)\n"
    "  --data-dir DIR   keep settings, saves and screenshots in DIR (default:\n"
    "                   $DUKKAN_DATA_DIR, $XDG_DATA_HOME/dukkan or ~/.local/share/dukkan)\n"
    "  --seed N         seed of the random source (default 1)\n"
    "  --dt SECONDS     frame time of the frames a script steps (default 1/60)\n"
    "  --scene N        start in scene N (default: the first, the garage)\n"
    "  --window WxH     open the window W by H (default 1280x720)\n"
    "  --script FILE    automation commands, one per line; - reads standard input\n"
    "In the window: WASD or arrows walk, a mouse drag on the right half looks, Left Shift\n"
    "runs, Esc pauses, F11 or Alt+Enter toggles fullscreen, F12 saves a screenshot.\n";

// `why` must not be null, as failures write through it. A repeated option overwrites the earlier
// value, so the last one wins.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* why) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves `i` on to the value, so the loop does not read it again as an option. The value is
    // taken whatever it looks like: `--data-dir --headless` sets the folder to `--headless`.
    auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        *why = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      line.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option after --help still fails.
      line.help = true;
    } else if (a == "--data-dir") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      line.dataFolder = *v;
    } else if (a == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto seed = ParseNumber(*v);
      if (!seed || *seed < 0 || *seed != static_cast<double>(static_cast<std::uint64_t>(*seed))) {
        *why = "--seed takes a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      line.seed = static_cast<std::uint64_t>(*seed);
    } else if (a == "--dt") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto dt = ParseNumber(*v);
      // Zero is refused, while 0.25 itself is accepted.
      if (!dt || *dt <= 0 || *dt > 0.25) {
        *why = "--dt takes seconds between 0 and 0.25, not '" + *v + "'";
        return std::nullopt;
      }
      line.frameTime = static_cast<float>(*dt);
    } else if (a == "--scene") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const auto scene = ParseNumber(*v);
      // The range is tested first, so the cast sees only values an int can hold. The cast then
      // exposes fractions: 2.5 comes back as 2 and is refused.
      if (!scene || *scene < 0 || *scene > 1000 ||
          *scene != static_cast<double>(static_cast<int>(*scene))) {
        *why = "--scene takes a scene's build index, not '" + *v + "'";
        return std::nullopt;
      }
      line.scene = static_cast<int>(*scene);
    } else if (a == "--window") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      const std::size_t x = v->find('x');
      // Returns 0 for anything but a whole number from 64 to 16384; 0 lies outside that range, so
      // it can stand for failure.
      const auto pixels = [&](std::string_view part) {
        const auto n = ParseNumber(part);
        return n && *n >= 64 && *n <= 16384 && *n == static_cast<double>(static_cast<int>(*n))
                   ? static_cast<int>(*n)
                   : 0;
      };
      // For `800x600`, `x` is 3, so the parts are `800` and `600`. Without an 'x', substr takes
      // the whole text and the height becomes 0, which refuses the option.
      const int width = pixels(std::string_view(*v).substr(0, x));
      const int height = x == std::string::npos ? 0 : pixels(std::string_view(*v).substr(x + 1));
      if (width == 0 || height == 0) {
        *why = "--window takes WIDTHxHEIGHT in pixels (64 to 16384), not '" + *v + "'";
        return std::nullopt;
      }
      line.windowWidth = width;
      line.windowHeight = height;
    } else if (a == "--script") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      line.script = *v;
    } else {
      *why = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace console
