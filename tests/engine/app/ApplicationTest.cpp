/*
 * Steps a real Application by hand and checks what happens in a frame, and in which order. Small
 * components and a scene system append a line to the shared `events` list from each callback, and
 * the tests compare that list, or the application's state, after each Step. The fixture empties
 * the list before every test. Scene changes, background loading, pausing, quitting, settings
 * writes and posted work are covered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Routine.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Shared by all the recorders here, including those in scenes the application builds itself, so a
// test clears it again wherever it wants to look at later steps alone.
std::vector<std::string> events;

// Writes "name.callback" lines, so two scenes' probes can be told apart. The three per-frame
// callbacks are noted only the first time, which keeps the list short however many frames run.
struct Probe : Component {
  explicit Probe(std::string name) : name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void Start() override {
    Note("Start");
    StartRoutine(Resumes());
  }
  void FixedUpdate() override {
    if (!sawFixed_) Note("FixedUpdate");
    sawFixed_ = true;
  }
  void Update() override {
    if (!sawUpdate_) Note("Update");
    sawUpdate_ = true;
  }
  void LateUpdate() override {
    if (!sawLate_) Note("LateUpdate");
    sawLate_ = true;
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

  Routine Resumes() {
    co_await NextFrame{};
    Note("Routine");
    co_await EndOfFrame{};
    Note("EndOfFrame");
  }

 private:
  void Note(const char* what) { events.push_back(name_ + "." + what); }
  std::string name_;
  bool sawFixed_ = false;
  bool sawUpdate_ = false;
  bool sawLate_ = false;
};

// The numbers are the build indices LoadScene takes. Each builder runs when its scene is made, so
// a probe's Awake marks the moment the scene came up.
SceneRegistry TwoScenes() {
  SceneRegistry registry;
  registry.Add(0, "Garage", [](Scene& s) { s.CreateObject("a").AddComponent<Probe>("garage"); });
  registry.Add(1, "Town", [](Scene& s) { s.CreateObject("b").AddComponent<Probe>("town"); });
  return registry;
}

class Apps : public ::testing::Test {
 protected:
  void SetUp() override { events.clear(); }
};

// Notes every callback it hears, each time, and drives the steps a frame has: a routine, a
// delayed call, posted work, a destroyed object, a settings write and a scene change.
class Stage : public Component {
  DK_COMPONENT(Stage, Component)

 public:
  void Start() override {
    events.push_back("Start");
    StartRoutine(Waits());
    // The method is given by name, which is why Called is listed in DK_REFLECT(Stage) below.
    Invoke("Called", 0.0f);
  }
  void FixedUpdate() override { events.push_back("FixedUpdate"); }
  void Update() override {
    events.push_back("Update");
    // The first frame stays free of requests, so it shows the plain order. The second makes them
    // all at once, and the log shows how late in the frame each takes effect.
    if (++updates_ < 2) return;
    services().app->mainThreadQueue().Post([] { events.push_back("posted"); });
    services().settings->SetInt("Para", 1);
    // Find's result is used unchecked, so "doomed" must still exist. It does, because the scene
    // change asked for next means this Stage gets no third Update.
    scene().Destroy(*scene().Find("doomed"));
    services().app->LoadScene(1);
  }
  void LateUpdate() override { events.push_back("LateUpdate"); }
  void OnDestroy() override { events.push_back("Stage.OnDestroy"); }
  void Called() { events.push_back("invoked"); }

 private:
  Routine Waits() {
    co_await NextFrame{};
    events.push_back("routine.NextFrame");
    co_await EndOfFrame{};
    events.push_back("routine.EndOfFrame");
  }
  int updates_ = 0;
};

DK_REFLECT(Stage) {
  DK_OP(Called);
}

struct Doomed : Component {
  void OnDestroy() override { events.push_back("doomed.OnDestroy"); }
};

// Records the hooks a scene system gets, to place them among the component callbacks. The
// constructor takes the Scene because the scene makes the system itself, through
// System<HookRecorder>().
struct HookRecorder : SceneSystem {
  explicit HookRecorder(Scene&) {}
  void OnInput() override { events.push_back("system.Input"); }
  void OnFixedStep(float) override { events.push_back("system.FixedStep"); }
  void OnFixedStepsDone(float) override { events.push_back("system.FixedStepsDone"); }
  void OnUpdate() override { events.push_back("system.Update"); }
  void OnLateUpdate() override { events.push_back("system.LateUpdate"); }
  void OnEndOfFrame() override { events.push_back("system.EndOfFrame"); }
};

TEST_F(Apps, FrameRunsEveryStepInTheDocumentedOrder) {
  SceneRegistry scenes;
  scenes.Add(0, "Stage", [](Scene& s) {
    s.System<HookRecorder>();
    s.CreateObject("stage").AddComponent<Stage>();
    s.CreateObject("doomed").AddComponent<Doomed>();
  });
  // This builder adds no objects; it only reports what state the settings and the key press are in
  // while the next scene is being built.
  scenes.Add(1, "Next", [](Scene& s) {
    const Services& services = s.services();
    events.push_back(std::string("next scene: settings ") +
                     (services.settings->HasPendingWrites() ? "pending" : "committed") +
                     ", key edge " + (services.input->GetKeyDown("space") ? "kept" : "cleared"));
  });
  ApplicationOptions options;
  // Without a fixed frame time the number of physics steps in a frame would depend on how fast the
  // test runs, and the exact lists below could not hold.
  options.frameTime = Clock::kFixedDeltaTime;  // one fixed step per frame
  Application app(std::move(scenes), options);
  app.SetRenderHook([&app](Scene&) {
    events.push_back(app.settings().HasPendingWrites() ? "render, settings pending" : "render");
  });
  app.LoadScene(0);
  app.Step();
  // Start runs after the fixed step, so Stage has no FixedUpdate entry yet. The call delayed by 0
  // seconds still comes in the same frame, after Update, while the routine's NextFrame has to wait
  // for the following one.
  const std::vector<std::string> firstFrame{
      "system.Input",
      "system.FixedStep",  // nothing has started before the fixed step
      "system.FixedStepsDone", "Start",   "Update",
      "system.Update",         "invoked", "LateUpdate",
      "system.LateUpdate",     "render",  "system.EndOfFrame"};
  EXPECT_EQ(events, firstFrame);

  events.clear();
  // Pressed between frames, so the second frame is the one that sees the key go down.
  app.input().SetKey("space", true);
  app.Step();
  // The four requests made in Update land at different points: the posted work before LateUpdate,
  // the settings write still pending at render, the destroyed object after the end-of-frame hooks,
  // and the scene change last. By then the settings are committed, but the key press is not yet
  // cleared.
  const std::vector<std::string> secondFrame{"system.Input",
                                             "FixedUpdate",
                                             "system.FixedStep",
                                             "system.FixedStepsDone",
                                             "Update",
                                             "system.Update",
                                             "routine.NextFrame",
                                             "posted",
                                             "LateUpdate",
                                             "system.LateUpdate",
                                             "render, settings pending",
                                             "routine.EndOfFrame",
                                             "system.EndOfFrame",
                                             "doomed.OnDestroy",
                                             "Stage.OnDestroy",
                                             "next scene: settings committed, key edge kept"};
  EXPECT_EQ(events, secondFrame);
  // The next scene's builder could still see the press; once Step returns it has been used up.
  EXPECT_FALSE(app.input().GetKeyDown("space"));
}

TEST_F(Apps, SceneChangeDuringAFrameHappensAtItsEnd) {
  Application app(TwoScenes(), {});
  app.LoadScene(0);
  struct Changer : Component {
    void Update() override { services().app->LoadScene(1); }
  };
  app.scene()->CreateObject("changer").AddComponent<Changer>();
  // Drops garage.Awake, which LoadScene has already caused, so the list starts with what Step
  // does.
  events.clear();
  app.Step();
  EXPECT_EQ(app.scene()->buildIndex(), 1);
  EXPECT_EQ(events.front(), "garage.Start");
  // The old scene is torn down before the new one is built, and the new one only wakes: town.Start
  // is not in this frame.
  EXPECT_EQ(events[events.size() - 2], "garage.OnDestroy");
  EXPECT_EQ(events.back(), "town.Awake");
  // No scene has index 7, so the request is refused with false.
  EXPECT_FALSE(app.LoadScene(7));
}

TEST_F(Apps, BackgroundLoadRisesOverSeveralFramesAndReplacesTheSceneAFrameAfterItIsFull) {
  Application app(TwoScenes(), {});
  app.LoadScene(0);
  auto load = app.LoadSceneAsync(1);
  std::vector<float> seen;
  // Progress is read before each Step, so `seen` holds one reading for every frame the old scene
  // still runs.
  while (app.scene()->buildIndex() == 0) {
    seen.push_back(load->progress());
    app.Step();
  }
  // The extra reading is the frame in which the load is already full but the old scene runs once
  // more. The one before it must be below 1, so full is seen exactly once.
  EXPECT_EQ(static_cast<int>(seen.size()), Application::kBackgroundLoadFrames + 1);
  EXPECT_FLOAT_EQ(seen.front(), 0.0f);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f) << "the old scene's last frame sees it full";
  EXPECT_LT(seen[seen.size() - 2], 1.0f);
  EXPECT_TRUE(load->isDone());
}

TEST_F(Apps, QuitAndPauseReachComponentsAndCommitSettings) {
  testsupport::TempDir dir;
  {
    // The inner block destroys the application before the settings file is opened again below.
    ApplicationOptions options;
    options.dataFolder = dir.path();
    Application app(TwoScenes(), options);
    app.LoadScene(0);
    app.Step();
    app.settings().SetInt("Para", 15000);
    // No Step follows the write, so it must be Pause itself that commits it.
    app.Pause(true);
    EXPECT_FALSE(app.settings().HasPendingWrites());
    app.Pause(false);
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
  }
  EXPECT_NE(std::find(events.begin(), events.end(), "garage.Pause"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "garage.Resume"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "garage.Quit"), events.end());
  // Opens the file anew, so the value has to come from disk and not from the first store's memory.
  auto reopened = SettingsStore::Open(dir.path() / "settings.db");
  EXPECT_EQ(reopened->GetInt("Para"), 15000);
}

TEST_F(Apps, EveryFrameCommitsItsSettingsWrites) {
  Application app(TwoScenes(), {});
  app.LoadScene(0);
  app.settings().SetInt("Para", 1);
  // Shows the write really was waiting; otherwise the check after Step would pass without proving
  // a commit.
  EXPECT_TRUE(app.settings().HasPendingWrites());
  app.Step();
  EXPECT_FALSE(app.settings().HasPendingWrites());
}

TEST_F(Apps, PostedWorkRunsOnTheMainThreadDuringTheFrame) {
  Application app(TwoScenes(), {});
  app.LoadScene(0);
  int ran = 0;
  app.mainThreadQueue().Post([&] { ++ran; });
  // Post only queues the work; it must not run it on the spot. After one Step the count has to be
  // exactly 1.
  EXPECT_EQ(ran, 0);
  app.Step();
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace engine
