#include <fstream>
#include <iostream>

#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "tools/console/CommandLine.h"
#include "tools/console/Console.h"
#include "tools/console/ScriptRunner.h"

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
  if (!line->headless || line->script.empty()) {
    std::cerr << "dukkan: this build runs headless only: give --headless and --script\n"
              << console::kUsage;
    return 2;
  }

  engine::ApplicationOptions options;
  options.dataFolder = line->dataFolder.empty() ? engine::PersistentDataPath()
                                                : std::filesystem::path(line->dataFolder);
  options.seed = line->seed;
  options.frameTime = line->frameTime;
  console::Console console([&] {
    engine::SceneRegistry scenes = content::BuildScenes();
    const int first = scenes.firstBuildIndex();
    auto app = std::make_unique<engine::Application>(std::move(scenes), options);
    app->LoadScene(first);
    return app;
  });

  if (line->script == "-") return console::RunScript(console, std::cin, std::cout);
  std::ifstream file(line->script);
  if (!file) {
    std::cerr << "dukkan: cannot read the script '" << line->script << "'\n";
    return 2;
  }
  return console::RunScript(console, file, std::cout);
}
