/*
 * Starts the game in one of three ways chosen on the command line: a script without a window,
 * plain play in a window, or a script in a window. All three get their application from the same
 * factory, so scenes and options are set up alike. A bad command line or an unreadable script ends
 * with 2, a window that cannot open with 1.
 */
#include <fstream>
#include <functional>
#include <iostream>

#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/storage/DataFolder.h"
#include "tools/console/CommandLine.h"
#include "tools/console/Console.h"
#include "tools/console/ScriptRunner.h"
#include "tools/window/WindowedGame.h"

namespace {

// Runs `run` on the script the command line names; 2 when it cannot be read.
int WithScript(const std::string& script, const std::function<int(std::istream&)>& run) {
  if (script == "-") return run(std::cin);
  std::ifstream file(script);
  if (!file) {
    std::cerr << "dukkan: cannot read the script '" << script << "'\n";
    return 2;
  }
  return run(file);
}

}  // namespace

int main(int argc, char** argv) {
  std::string why;
  const auto line = console::ParseCommandLine({argv + 1, argv + argc}, &why);
  if (!line) {
    std::cerr << "dukkan: " << why << "\n" << console::kUsage;
    return 2;
  }
  if (line->help) {
    std::cout << console::kUsage;
    return 0;
  }
  // Without a window there is nobody to play, so a script is required.
  if (line->headless && line->script.empty()) {
    std::cerr << "dukkan: --headless needs a --script to run\n" << console::kUsage;
    return 2;
  }

  engine::ApplicationOptions options;
  options.dataFolder = line->dataFolder.empty() ? engine::PersistentDataPath()
                                                : engine::EnsureDataFolder(line->dataFolder);
  options.seed = line->seed;
  options.frameTime = line->frameTime;
  // Builds a complete new application on each call, with its own scene registry, because the
  // registry is moved into it. The captures are references to locals of main, which outlive the
  // consoles that hold this factory.
  const auto makeApp = [&] {
    engine::SceneRegistry scenes = content::BuildScenes();
    // A negative number means no scene was chosen. The registry must be asked before the move
    // below.
    const int first = line->scene >= 0 ? line->scene : scenes.firstBuildIndex();
    auto app = std::make_unique<engine::Application>(std::move(scenes), options);
    app->LoadScene(first);
    return app;
  };

  if (line->headless) {
    console::Console console(makeApp);
    return WithScript(line->script,
                      [&](std::istream& in) { return console::RunScript(console, in, std::cout); });
  }

  engine::WindowOptions window;
  // The width alone decides whether a size was given; the height is then taken along with it.
  if (line->windowWidth > 0) {
    window.width = line->windowWidth;
    window.height = line->windowHeight;
  }
  // Declared before the application and the console below, so it is destroyed after them.
  const std::unique_ptr<desktop::WindowedGame> game = desktop::WindowedGame::Open(window);
  if (!game) {
    std::cerr << "dukkan: cannot open the game window (see above); --headless runs without one\n";
    return 1;
  }
  if (line->script.empty()) {
    const std::unique_ptr<engine::Application> app = makeApp();
    game->Attach(*app);
    game->Play(*app);
    return 0;
  }
  // The factory is wrapped so that an application the console asks for is attached to the window
  // before the console gets it.
  console::Console console([&] {
    std::unique_ptr<engine::Application> app = makeApp();
    game->Attach(*app);
    return app;
  });
  return WithScript(line->script,
                    [&](std::istream& in) { return game->RunScript(console, in, std::cout); });
}
