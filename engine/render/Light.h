#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Color.h"

namespace engine {

enum class LightType { Directional, Point };

// A light the renderer shades with: directional lights shine along their object's forward
// axis, point lights from its position out to `range`.
class Light : public Component {
  DK_COMPONENT(Light, Component)
 public:
  LightType lightType = LightType::Directional;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;  // world units, point lights only
  bool castShadows = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
