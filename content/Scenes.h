#pragma once

#include "engine/app/SceneRegistry.h"

namespace content {

// Every scene of the game by build index.
engine::SceneRegistry BuildScenes();

}  // namespace content
