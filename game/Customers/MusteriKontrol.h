#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A customer's state: its route, its bag and what it holds. It has no behaviour of its own;
// the target points, the shelf visits and the register act on these fields.
class MusteriKontrol final : public engine::Component {
  DK_COMPONENT(MusteriKontrol, engine::Component)

 public:
  std::vector<engine::Ref<engine::GameObject>> GidilcekKonum;  // the route
  std::vector<int> PosetUrun;             // one product index per unit taken, in the order taken
  int KacinciKonum = 0;                   // the next route entry to walk to
  engine::Ref<engine::GameObject> Poset;  // the bag, shown once it holds something
  std::vector<engine::Ref<engine::GameObject>> OdemeYontem;  // 0 the card, 1 the cash
  bool FaturasiKesildiMi = false;  // reached its register or has nothing to pay: only walks out
  engine::Ref<engine::Text> MusteriText;  // remarks above its head
  bool OdediMi = false;  // has paid at the register (not credited again when the game quits)
};

}  // namespace game
