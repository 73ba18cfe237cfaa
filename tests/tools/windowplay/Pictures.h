#pragma once

#include <stb/stb_image.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "content/GameLevel/GameLevelScene.h"
#include "content/Scenes.h"
#include "engine/app/Application.h"
#include "tools/console/Console.h"
#include "tools/window/WindowedGame.h"

namespace windowplay {

// A PNG read back as RGB.
struct Picture {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

  // Screen points have their origin at the bottom left; image rows run from the top.
  const unsigned char* At(int x, int screenY) const {
    const int row = height - 1 - screenY;
    return pixels.get() + (static_cast<std::size_t>(row) * width + x) * 3;
  }
};

inline Picture Load(const std::filesystem::path& path) {
  Picture picture;
  int channels = 0;
  picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3));
  return picture;
}

inline constexpr int kWidth = 1280;
inline constexpr int kHeight = 720;

// A 1280x720 window without vsync, or nullptr without a display.
inline std::unique_ptr<desktop::WindowedGame> OpenWindow() {
  engine::WindowOptions window;
  window.width = kWidth;
  window.height = kHeight;
  window.vsync = false;
  return desktop::WindowedGame::Open(window);
}

// The game level in `game`'s window, on the data folder `data`, driven by its console.
inline std::unique_ptr<console::Console> OpenConsole(desktop::WindowedGame& game,
                                                     const std::filesystem::path& data) {
  auto console = std::make_unique<console::Console>([&game, data] {
    engine::ApplicationOptions options;
    options.dataFolder = data;
    engine::SceneRegistry scenes = content::BuildScenes();
    const int first = content::kGameLevelBuildIndex;
    auto app = std::make_unique<engine::Application>(std::move(scenes), options);
    game.Attach(*app);
    app->LoadScene(first);
    return app;
  });
  console->SetWindow(&game);
  return console;
}

}  // namespace windowplay
