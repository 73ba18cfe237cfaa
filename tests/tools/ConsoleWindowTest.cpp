// The console run in a window: frames go through the window, screenshots need one.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "tests/tools/ConsoleFixture.h"
#include "tools/console/Console.h"
#include "tools/console/ScriptRunner.h"

namespace {

// Runs the frames it is asked for headless, as a window would with drawing, and keeps a list.
class FakeWindow final : public console::ConsoleWindow {
 public:
  // Records the size of each request, not single frames, so a test can see how a command was
  // handed over. It must also step the application, or the clock would stand still.
  void RunFrames(engine::Application& app, int frames) override {
    frameRuns.push_back(frames);
    app.Step(frames);
  }
  // Success depends only on the name's ending; no file is written. The path is recorded first, so
  // refused shots are listed too.
  bool SaveScreenshot(engine::Application&, const std::string& path, std::string* why) override {
    shots.push_back(path);
    if (path.ends_with(".png")) return true;
    *why = "cannot write " + path;
    return false;
  }

  std::vector<int> frameRuns;
  std::vector<std::string> shots;
};

TEST(ConsoleWindowTest, HeadlessScreenshotsAnswerThatThereIsNoWindow) {
  auto console = consoletest::MakeConsole();
  EXPECT_EQ(console->Execute("screenshot shot.png", 1),
            "error: line 1: screenshot needs a window; this run has no window");
  // A missing file name is reported as wrong usage even though there is no window either.
  EXPECT_EQ(console->Execute("screenshot", 2), "error: line 2: usage: screenshot FILE");
  EXPECT_EQ(console->failed(), 2);
}

TEST(ConsoleWindowTest, StepsAndWaitsRunTheirFramesThroughTheWindow) {
  auto console = consoletest::MakeConsole();
  FakeWindow window;
  console->SetWindow(&window);
  EXPECT_EQ(console->Execute("step 3", 1), "ok");
  EXPECT_EQ(console->Execute("wait 0.5", 2), "ok");
  EXPECT_EQ(console->Execute("step", 3), "ok");
  // Half a second at 60 frames a second is one request for 30 frames.
  EXPECT_EQ(window.frameRuns, (std::vector<int>{3, 30, 1}));
  EXPECT_EQ(console->app().clock().frameCount(), 34u);

  EXPECT_EQ(console->Execute("screenshot \"my shot.png\"", 4), "ok");
  EXPECT_EQ(console->Execute("screenshot /dev/null/x", 5),
            "error: line 5: cannot write /dev/null/x");
  EXPECT_EQ(window.shots, (std::vector<std::string>{"my shot.png", "/dev/null/x"}));

  // Without a window the console steps the application itself: the clock moves from 34 to 36 while
  // the window's list stays at three.
  console->SetWindow(nullptr);
  EXPECT_EQ(console->Execute("step 2", 6), "ok");
  EXPECT_EQ(window.frameRuns.size(), 3u);
  EXPECT_EQ(console->app().clock().frameCount(), 36u);
}

// The callback is asked before each command. Its third call returns false, so two steps answer,
// the other two never run, and the summary is still printed.
TEST(ConsoleWindowTest, TheScriptRunsOneCommandAfterEachCallBetweenThem) {
  auto console = consoletest::MakeConsole();
  std::istringstream script("step\nstep\nstep\nstep\n");
  std::ostringstream out;
  int calls = 0;
  // The window closes after two commands.
  EXPECT_EQ(console::RunScript(*console, script, out, [&] { return ++calls <= 2; }), 0);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(out.str(), "ok\nok\n0 passed, 0 failed\n");
}

}  // namespace
