/*
 * Runs the scene's hooks for one frame, then the work that belongs to the app as a whole:
 * settings, audio, a scene change, background loading and input. The clock must take the frame's
 * time first, since the fixed steps and the audio both read from it. With no scene, the clock's
 * steps and the main-thread queue are still drained.
 */
#include "engine/app/FrameLoop.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

void RunFrame(Application& app, float realDeltaSeconds) {
  Clock& clock = app.clock();
  clock.BeginFrame(realDeltaSeconds);
  app.inFrame_ = true;
  if (Scene* scene = app.scene()) {
    // 1. Input.
    scene->RunSystems([](SceneSystem& system) { system.OnInput(); });

    // 2. Fixed steps.
    while (clock.TakeFixedStep()) {
      // The flag covers both the components' fixed updates and the systems' hook, and is lowered
      // again before the next step is taken.
      clock.SetInFixedStep(true);
      scene->RunFixedUpdates();
      const float dt = clock.fixedDeltaTime();
      scene->RunSystems([dt](SceneSystem& system) { system.OnFixedStep(dt); });
      clock.SetInFixedStep(false);
    }
    const float fraction = clock.fixedStepFraction();
    scene->RunSystems([fraction](SceneSystem& system) { system.OnFixedStepsDone(fraction); });

    // 3. Start, Update.
    scene->RunStarts();
    scene->RunUpdates();
    scene->RunSystems([](SceneSystem& system) { system.OnUpdate(); });

    // 4. Routines, delayed calls, posted work.
    scene->routines().ResumeDue();
    scene->invokes().RunDue();
    app.mainThreadQueue().RunPending();

    // 5. LateUpdate.
    scene->RunLateUpdates();
    scene->RunSystems([](SceneSystem& system) { system.OnLateUpdate(); });

    // 6. Render.
    if (app.render_) app.render_(*scene);

    // 7. End of frame.
    scene->routines().ResumeEndOfFrame();
    scene->RunSystems([](SceneSystem& system) { system.OnEndOfFrame(); });
    scene->FlushDestroyed();
  } else {
    // Steps are taken and dropped here, so time that passes without a scene does not pile up and
    // burst out in the next one.
    while (clock.TakeFixedStep()) {
    }
    app.mainThreadQueue().RunPending();
  }
  app.settings().Commit();
  app.audio().Advance(clock.unscaledDeltaTime());
  app.inFrame_ = false;
  if (app.pendingScene_ >= 0) {
    // Copied and cleared before the switch, so a request stored while SwitchScene runs survives
    // until the next frame. Negative means no request; 0 is a valid index.
    const int next = app.pendingScene_;
    app.pendingScene_ = -1;
    app.SwitchScene(next);
  }
  app.AdvanceBackgroundLoad();
  app.input().BeginFrame();
}

}  // namespace engine
