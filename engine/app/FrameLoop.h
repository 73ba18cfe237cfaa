#pragma once

// One frame, on the main thread, always in this order:
//
//  1. Input: the window or the console has fed touches, keys and axes; the UI event system
//     turns pointer events into presses, drags, releases and clicks on controls.
//  2. Fixed steps at 50 Hz of scaled time, as many as the accumulated time needs: FixedUpdate,
//     the physics step, then its trigger reports (enter, stay once per step per pair, exit).
//  3. Start for components enabled since the last frame, then Update on every active one.
//  4. Timed routines whose wait is over resume; delayed calls that are due run; work posted
//     to the main-thread queue runs.
//  5. LateUpdate.
//  6. Render (windowed runs only): the 3D scene through each camera, then the UI.
//  7. End of frame: routines waiting for the end of the frame resume; destroyed objects are
//     removed; the frame's settings writes are committed; audio playback advances; a
//     requested scene change happens; input edges are cleared for the next frame.
//
// deltaTime is the real frame time times the time scale; headless runs use a fixed frame time.

namespace engine {

class Application;

// Runs one frame of `app` as documented above; `render` is step 6 (may be empty).
void RunFrame(Application& app, float realDeltaSeconds);

}  // namespace engine
