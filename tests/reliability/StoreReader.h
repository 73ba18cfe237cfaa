#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/reliability/Session.h"
#include "tests/reliability/StoreState.h"

namespace reliability {

// How the running game shows the order under way and the boxes, besides its settings.
struct CargoSigns {
  bool underWay = false;  // GameManager.BekleyenKargoVar
  int storePadBoxes = 0;  // boxes waiting on each pick-up point
  int wholesalerPadBoxes = 0;
  int savedUnits = 0;   // "BekleyenKargoUrunAdet"
  int taggedBoxes = 0;  // cargo boxes the game counts on its racks
  int objectCount = 0;  // placed store objects it counts
};

// What the running game shows: its settings as a state (the order under way with its saved
// seconds), and the signs above. `state.objects` is filled by StoreReader only.
struct GameView {
  StoreState state;
  CargoSigns signs;
};

// The settings and signs, without the layout.
GameView ReadSettings(Session& session);

// The settings and signs, and the store objects standing in the first store with the items on
// their sections, in the order the store holds them. Objects are addressed by their place under
// the store, since names repeat; where each type keeps its sections is learnt once.
class StoreReader {
 public:
  GameView Read(Session& session);

 private:
  const std::vector<int>& SectionChildren(Session& session, int type, const std::string& body);

  std::map<int, std::vector<int>> sectionChildren_;  // by object type: child indices of its body
};

}  // namespace reliability
