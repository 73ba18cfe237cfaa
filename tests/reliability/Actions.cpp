#include "tests/reliability/Actions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tests/reliability/Answers.h"
#include "tests/reliability/CargoActions.h"
#include "tests/reliability/Effects.h"
#include "tests/reliability/Fixtures.h"
#include "tests/reliability/FloorPlan.h"

namespace reliability {

namespace {

const Fixture& FixtureOf(int type) {
  return Fixtures()[static_cast<std::size_t>(type)];
}

std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Indices of the placed objects that pass `keep`.
template <class Keep>
std::vector<std::size_t> ObjectsWhere(const StoreState& state, Keep keep) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < state.objects.size(); ++i) {
    if (keep(state.objects[i])) found.push_back(i);
  }
  return found;
}

void SetDisplayCapacity(Session& s, Rng& rng) {
  static constexpr float kCapacities[] = {2.5f, 6.0f, 15.5f, 80.0f, 400.0f};
  const float value = kCapacities[rng.Below(5)];
  s.Change("pref set float KutuUrunBolum " + Text(value),
           [value](StoreState& state) { state.capacity = value; });
  s.Step();
}

// Where the carried object stands, checked to be of `type`, on a free spot, at `spot`.
Vec3Answer CarriedObjectAt(Session& s, int type, FloorSpot spot) {
  const ObjectAnswer carried =
      AnswerObject(s.Ask("get field GameManager.SanalNesne"), "the carried object");
  if (carried.name != FixtureOf(type).name) {
    throw DriverError("carrying " + carried.name + " instead of " +
                      std::string(FixtureOf(type).name));
  }
  Expect(s, "get field GameManager.KonumTemizMi", "true");
  const Vec3Answer at = AnswerVec3(s.Ask("get pos " + carried.id), "the carried object");
  if (std::fabs(at.x - spot.x) > 0.05f || std::fabs(at.z - spot.z) > 0.05f ||
      std::fabs(at.y) > 0.05f) {
    throw DriverError(carried.name + " is carried at " + Text(at.x) + " " + Text(at.z) +
                      ", not at " + Text(spot.x) + " " + Text(spot.z));
  }
  return at;
}

// Walks up to a placed object, touching nothing else on the way, and checks it is selected.
void WalkUpTo(Session& s, const PlacedObject& object) {
  s.Do(StandInEntrance());
  s.Step(2);
  s.Do(StandInFrontOf(object));
  s.Step(2);
  const ObjectAnswer selected =
      AnswerObject(s.Ask("get field GameManager.SanalNesne"), "the selected object");
  const Vec3Answer at = AnswerVec3(s.Ask("get pos " + selected.id), "the selected object");
  if (selected.name != FixtureOf(object.type).name || !SameFloat(at.x, object.x) ||
      !SameFloat(at.z, object.z)) {
    throw DriverError("walking up to " + std::string(FixtureOf(object.type).name) + " at " +
                      Text(object.x) + " " + Text(object.z) + " selected " + selected.name +
                      " at " + Text(at.x) + " " + Text(at.z));
  }
  Expect(s, "get shown NesneDuzenlemePanel", "true");
}

bool MoveObject(Session& s, Rng& rng) {
  const StoreState& now = s.expected();
  if (now.objects.empty()) return false;
  const auto index = static_cast<std::size_t>(rng.Below(static_cast<int>(now.objects.size())));
  const PlacedObject target = now.objects[index];
  const std::optional<FloorSpot> spot = FindFreeSpot(now.objects, target.type, index, rng);
  if (!spot) return false;
  WalkUpTo(s, target);
  s.Do("click NesneDuzenleBtn");
  s.Do(StandToPlace(*spot));
  s.Step(3);
  // Saved while carried, it must still stand where it stood.
  if (rng.Percent(40)) s.Pause();
  const Vec3Answer at = CarriedObjectAt(s, target.type, *spot);
  s.Change("click NesneUretimOnaylaBtn", [index, at](StoreState& state) {
    PlacedObject& moved = state.objects[index];
    moved.x = at.x;
    moved.y = at.y;
    moved.z = at.z;
  });
  s.Step();
  return true;
}

bool DeleteObject(Session& s, Rng& rng, const Prices& prices) {
  // Objects with items cannot be deleted; one deleted inside the store is not refunded.
  const auto empty =
      ObjectsWhere(s.expected(), [](const PlacedObject& o) { return ItemsOnShelves({o}) == 0; });
  if (empty.empty()) return false;
  const std::size_t index =
      empty[static_cast<std::size_t>(rng.Below(static_cast<int>(empty.size())))];
  const PlacedObject target = s.expected().objects[index];
  const int price = prices.objects[static_cast<std::size_t>(target.type)];
  WalkUpTo(s, target);
  s.Do("click NesneDuzenleBtn");
  s.Change("click NesneYokEtBtn", [index, price](StoreState& state) {
    state.paidIn -= price;
    state.objects.erase(state.objects.begin() + static_cast<std::ptrdiff_t>(index));
  });
  s.Step();
  return true;
}

void RestartGame(Session& s) {
  s.Restart();
  WaitForStartUp(s);
}

}  // namespace

void SetMoney(Session& s, Rng& rng) {
  const int value = 250 * rng.Between(0, 240);
  s.Change("pref set int Para " + std::to_string(value), [value](StoreState& state) {
    state.paidIn += value - state.para;
    state.para = value;
  });
  s.Step();
}

void HandOutStock(Session& s, Rng& rng) {
  const auto slot = static_cast<std::size_t>(rng.Below(static_cast<int>(kProducts.size())));
  const int value = rng.Between(0, 12);
  s.Change("pref set int StokUrun" + std::to_string(kProducts[slot]) + " " + std::to_string(value),
           [slot, value](StoreState& state) {
             state.handedOut[slot] += value - state.stock[slot];
             state.stock[slot] = value;
           });
  s.Step();
}

bool BuyAndPlace(Session& s, Rng& rng, const Prices& prices) {
  const int type = rng.Below(static_cast<int>(Fixtures().size()));
  const StoreState& now = s.expected();
  if (now.para < prices.objects[static_cast<std::size_t>(type)]) return false;
  const std::optional<FloorSpot> spot = FindFreeSpot(now.objects, type, std::nullopt, rng);
  if (!spot) return false;
  s.Do(StandToPlace(*spot));
  s.Step(2);
  Expect(s, "get field GameManager.MarketMi", "true");
  // The first five are on the build menu from the start; the others are bought by name.
  if (type < 5 && rng.Percent(50)) {
    s.Do("click TabletAcBtn");
    s.Do("click NesneMenuBtn");  // the tablet opens on the page it was left on
    s.Do("click MagazaNesneUretBtn[" + std::to_string(type) + "]");
  } else {
    s.Do("call GameManager.MagazaNesneUret " + std::to_string(type));
  }
  s.Step(3);
  const Vec3Answer at = CarriedObjectAt(s, type, *spot);
  PlacedObject placed{type, at.x, at.y, at.z, {}};
  placed.sections.resize(static_cast<std::size_t>(FixtureOf(type).sections));
  const int price = prices.objects[static_cast<std::size_t>(type)];
  s.Change("click NesneUretimOnaylaBtn", [placed, price](StoreState& state) {
    state.para -= price;
    state.objects.push_back(placed);
  });
  s.Step();
  return true;
}

// What the stock list offers to put on the object being arranged: cargo boxes on a stock rack,
// goods elsewhere, and only what is in stock.
std::vector<int> Offered(const StoreState& state, const Fixture& fixture) {
  if (fixture.kind == ShelfKind::Rack) {
    return state.cargoBoxes > 0 ? std::vector<int>{kCargoBox} : std::vector<int>{};
  }
  std::vector<int> offered;
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    if (state.stock[slot] > 0) offered.push_back(kProducts[slot]);
  }
  return offered;
}

// The stock list's window shows a few lines at a time: the player scrolls the one wanted into
// view with the list's bar first, an earlier line towards the top, a later one towards the end.
void ScrollToLine(Session& s, const std::vector<int>& offered, int product) {
  if (offered.size() <= 3) return;
  const auto before = std::count_if(offered.begin(), offered.end(),
                                    [product](int other) { return other < product; });
  const float position = 1.0f - static_cast<float>(before) / static_cast<float>(offered.size() - 1);
  s.Step();  // the list fits the lines the last tap left
  s.Do("call @StokDepoListe ScrollRect.SetVerticalNormalizedPosition " + Text(position));
}

bool Arrange(Session& s, Rng& rng) {
  const auto shelves = ObjectsWhere(
      s.expected(), [](const PlacedObject& o) { return Arrangeable(FixtureOf(o.type)); });
  if (shelves.empty()) return false;
  const std::size_t index =
      shelves[static_cast<std::size_t>(rng.Below(static_cast<int>(shelves.size())))];
  const PlacedObject target = s.expected().objects[index];
  const Fixture& fixture = FixtureOf(target.type);
  WalkUpTo(s, target);
  s.Do("click RafDuzenleBtn");
  Expect(s, "get field GameManager.rafSutunSinir", std::to_string(fixture.sections - 1));
  Expect(s, "get field GameManager.rafsinir", std::to_string(fixture.perSection));
  int section = 0;
  const int moves = rng.Between(1, 10);
  for (int move = 0; move < moves; ++move) {
    const int roll = rng.Below(10);
    if (roll < 2) {
      const int way = rng.Percent(50) ? 1 : -1;
      s.Do(way > 0 ? "click rafYonetIleriBtn" : "click rafYonetGeriBtn");
      section = std::clamp(section + way, 0, fixture.sections - 1);
    } else if (roll < 4) {
      s.Change("click RafNesneKaldirBtn",
               [index, section](StoreState& state) { TakeBack(state, index, section); });
    } else if (roll < 5) {
      s.Step();  // a frame while arranging: the layout is saved with it
    } else {
      const std::vector<int> offered = Offered(s.expected(), fixture);
      if (offered.empty()) continue;
      const int product =
          offered[static_cast<std::size_t>(rng.Below(static_cast<int>(offered.size())))];
      const int perSection = fixture.perSection;
      ScrollToLine(s, offered, product);
      s.Change("click RafNesneUretBtn[" + std::to_string(product) + "]",
               [index, section, product, perSection](StoreState& state) {
                 PutOn(state, index, section, product, perSection);
               });
    }
  }
  s.Do("click StokeBitirBtn");
  s.Step();
  return true;
}

void WaitForStartUp(Session& s) {
  s.Step();      // the start-up runs on the first frame
  s.Wait(1.2f);  // the black fade covers the buttons for a second
  if (s.Ask("get shown KarsilamaPanel") == "true") s.Do("click KarsilamaPanelKapatBtn");
}

void PlayOneAction(Session& session, Rng& rng, const Prices& prices) {
  // Rolls again when the store does not allow the chosen action (nothing to arrange, no room).
  while (true) {
    const int roll = rng.Below(100);
    if (roll < 8) return SetMoney(session, rng);
    if (roll < 18) return HandOutStock(session, rng);
    if (roll < 21) return SetDisplayCapacity(session, rng);
    if (roll < 38) {
      if (BuyAndPlace(session, rng, prices)) return;
    } else if (roll < 60) {
      if (Arrange(session, rng)) return;
    } else if (roll < 66) {
      if (MoveObject(session, rng)) return;
    } else if (roll < 70) {
      if (DeleteObject(session, rng, prices)) return;
    } else if (roll < 77) {
      if (OrderGoods(session, rng, prices)) return;
    } else if (roll < 83) {
      if (CollectOrder(session, rng)) return;
    } else if (roll < 87) {
      return SellUnits(session, rng);
    } else if (roll < 90) {
      session.Pause();
      return session.Step();
    } else if (roll < 96) {
      return RestartGame(session);
    } else {
      session.Quit();
    }
  }
}

}  // namespace reliability
