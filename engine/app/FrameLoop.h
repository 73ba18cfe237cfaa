#pragma once

// One frame, on the main thread, always in this order:
//
//  1. Input: the window or the console has fed touches, keys and axes; the scene systems' input
//     hook runs (the UI event system turns pointer events into presses, drags, releases and
//     clicks on controls).
//  2. Fixed steps at 50 Hz of scaled time, as many as the accumulated time needs: FixedUpdate,
//     then the systems' fixed-step hook (the physics step and its trigger reports: enter, stay
//     once per step per pair, exit). Then, every frame, the systems' after-fixed-steps hook
//     with how far the frame's time is past the last step (interpolated bodies are posed
//     between their last two steps for the frame to draw).
//  3. Start for components enabled since the last frame, Update on every active one, then the
//     systems' update hook (walkers walk).
//  4. Timed routines whose wait is over resume; delayed calls that are due run; work posted
//     to the main-thread queue runs.
//  5. LateUpdate, then the systems' late-update hook.
//  6. Render (windowed runs only): the UI's layer is brought up to date, the 3D scene is drawn
//     through each camera, and the UI's layer is laid over it.
//  7. End of frame: routines waiting for the end of the frame resume; the systems' end-of-frame
//     hook runs; destroyed objects are removed; the frame's settings writes are committed;
//     audio playback advances; a requested scene change happens; input edges are cleared for
//     the next frame.
//
// Systems run each hook in the order they were created (SceneSystem in engine/core/Scene.h).
//
// deltaTime is the real frame time times the time scale; headless runs use a fixed frame time.

namespace engine {

class Application;

// Runs one frame of `app` as documented above; `render` is step 6 (may be empty).
void RunFrame(Application& app, float realDeltaSeconds);

}  // namespace engine
