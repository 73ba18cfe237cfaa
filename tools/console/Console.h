#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Application;
class GameObject;
class Scene;
}  // namespace engine

namespace console {

// What a window adds to the console; headless runs have none. Frames the commands step run
// through it, so the window keeps drawing while a script waits.
class ConsoleWindow {
 public:
  virtual ~ConsoleWindow() = default;
  // Runs up to `frames` frames of `app` at its fixed frame time (fewer if the app quits).
  virtual void RunFrames(engine::Application& app, int frames) = 0;
  // Writes the current frame as a PNG; false with the reason when it cannot.
  virtual bool SaveScreenshot(engine::Application& app, const std::string& path,
                              std::string* why) = 0;
};

// The automation console: one command in, one line out. The commands and their output are
// a stable interface, documented in docs/automation.md.
class Console {
 public:
  // One command runs at most an hour of frames at the default 1/60 s, so a mistyped count
  // answers with an error instead of holding the script for hours.
  static constexpr int kMaxFramesPerCommand = 60 * 60 * 60;
  static constexpr double kMaxWaitSeconds = 3600.0;

  // Makes a fresh application on the same data folder with the build's first scene loaded, as
  // a launch of the game does: at the start and for the `restart` command.
  using AppFactory = std::function<std::unique_ptr<engine::Application>()>;

  explicit Console(AppFactory makeApp);
  ~Console();

  // Runs one line; returns the line to print, or nothing for a blank or comment line.
  std::optional<std::string> Execute(std::string_view line, int lineNumber);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  bool finished() const { return finished_; }
  engine::Application& app() { return *app_; }
  // Null goes back to stepping frames headless. The window must outlive its use here.
  void SetWindow(ConsoleWindow* window) { window_ = window; }

 private:
  using Words = std::vector<std::string>;
  using Handler = std::string (Console::*)(const Words&);

  engine::Scene& scene();
  engine::GameObject& Object(const std::string& path);
  static void Need(const Words& w, std::size_t least, std::size_t most, std::string_view usage);

  std::string Query(const Words& w, std::size_t from);
  std::string Expect(const Words& w);

  std::string SceneCommand(const Words& w);
  std::string StepCommand(const Words& w);
  std::string WaitCommand(const Words& w);
  std::string CallCommand(const Words& w);
  std::string ClickCommand(const Words& w);
  std::string TypeCommand(const Words& w);
  std::string SlideCommand(const Words& w);
  std::string ToggleCommand(const Words& w);
  std::string PressCommand(const Words& w);
  std::string DragCommand(const Words& w);
  std::string ReleaseCommand(const Words& w);
  std::string WheelCommand(const Words& w);
  std::string TouchCommand(const Words& w);
  std::string KeyCommand(const Words& w);
  std::string AxisCommand(const Words& w);
  std::string MoveCommand(const Words& w);
  std::string ShiftCommand(const Words& w);
  std::string TurnCommand(const Words& w);
  std::string PrefCommand(const Words& w);
  std::string GetCommand(const Words& w);
  std::string TimeScaleCommand(const Words& w);
  std::string SeedCommand(const Words& w);
  std::string QuitCommand(const Words& w);
  std::string RestartCommand(const Words& w);
  std::string PauseCommand(const Words& w);
  std::string ScreenshotCommand(const Words& w);

  void RunFrames(int frames);

  std::string GetField(const Words& w, std::size_t from);
  std::string GetPref(const std::string& key);

  AppFactory makeApp_;
  ConsoleWindow* window_ = nullptr;
  std::unique_ptr<engine::Application> app_;
  std::map<std::string, Handler, std::less<>> commands_;
  int passed_ = 0;
  int failed_ = 0;
  bool finished_ = false;
};

}  // namespace console
