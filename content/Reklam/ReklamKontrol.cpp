/*
 * Makes a new object and controller on each call, without looking for one already in the scene.
 */
#include "content/Reklam/ReklamKontrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Reklam/reklamkontrol.h"

namespace content {

game::reklamkontrol& AddReklamKontrol(engine::Scene& scene) {
  return scene.CreateObject("reklamkontrol").AddComponent<game::reklamkontrol>();
}

}  // namespace content
