#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace game {

// What a store object is and where its shelf sections are. The flags come with the template;
// the two register flags change while the game runs.
class RafKontrol final : public engine::Component {
  DK_COMPONENT(RafKontrol, engine::Component)
 public:
  int rafSinir = 0;  // product items per section
  bool StokDepoMu = false;
  bool KasaMi = false;
  bool KasiyerVarMi = false;
  bool KasadaMusteriVarMi = false;
  bool FashionMu = false;
  bool KutuRafMi = false;
  std::vector<engine::Ref<engine::GameObject>> Raflar;  // section 0 is selected first
};

}  // namespace game
