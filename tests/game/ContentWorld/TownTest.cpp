/*
 * Builds the whole town anew for each test and checks that stores, doors, points, vehicle lane and
 * player fit together. Most tests put the player at a store's start point, step the physics and
 * then read what the manager or a collider query reports. Stores face low z: the avenue runs along
 * x around z 0, the sidewalk lies between it and the doors, and the store's inside begins beyond
 * its door's z. Moving the player or switching doors has to be followed by a physics step before
 * the result is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/Customers/MusteriSpawner.h"
#include "game/GameLevel/GameManager.h"
#include "game/GameLevel/MarketKapi.h"
#include "game/GameLevel/NesneKontrol.h"
#include "tests/game/ContentWorld/ContentWorld.h"

namespace contentworld {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using game::ObjectList;

constexpr int kStores = game::GameManager::kStoreCount;
// Half of the body's height of 1.8, so the root is at mid-body when the feet touch the floor.
constexpr float kRootAboveFloor = 0.9f;

// Indexed("Magazalar", 2) gives "Magazalar[2]", the form in which the town names the objects held
// in the manager's lists.
std::string Indexed(const std::string& field, int i) {
  return field + "[" + std::to_string(i) + "]";
}

class TownTest : public ::testing::Test {
 protected:
  void SetUp() override { world.BuildTown(); }

  game::GameManager& m() { return world.manager(); }

  // The step lets the zones at the new place take effect, so that MarketMi and KonumTemizMi can be
  // read straight afterwards.
  void PutPlayer(Vec3 position, Quat rotation) {
    world.Player().transform().SetPositionAndRotation(position, rotation);
    world.StepPhysics();
  }
  void PutPlayerAtStart(int store) {
    const engine::Transform& start = m().PlayerSpawnKonumlar.at(store)->transform();
    PutPlayer(start.position(), start.rotation());
  }
  // What the game does when a store is selected.
  void OpenStore(int store) {
    // Closed and open doors are separate objects, and exactly one of the two is active per store.
    m().MagazaKapaliKapilar.at(store)->SetActive(false);
    m().MagazaAcikKapilar.at(store)->SetActive(true);
  }
  // A new object carried in front of the player, as the build menu makes one.
  GameObject& Carry(const engine::Template& recipe, float yaw) {
    // The object becomes a child of the carry point and takes over its direction, with yaw added
    // as a turn around the vertical.
    engine::Transform& carry = m().NesneUretKonum->transform();
    GameObject& object = world.Spawn(recipe, &carry, carry.position(),
                                     carry.rotation() * engine::AngleAxis(yaw, engine::kUp));
    // Reset before stepping, so that a false value afterwards comes from this object and not from
    // one carried earlier.
    m().KonumTemizMi = true;
    world.StepPhysics(2);
    return object;
  }
  void Discard(GameObject& object) {
    // Flushed at once so that the next carried object does not meet this one in the same spot.
    world.scene().Destroy(object);
    world.scene().FlushDestroyed();
  }
  // Colliders in the box, the player's own left out.
  std::vector<engine::Collider*> Around(Vec3 center, Vec3 half, Quat rotation) {
    std::vector<engine::Collider*> found;
    // The last argument takes in trigger volumes as well; callers decide which of them matter.
    for (engine::Collider* c : world.physics().OverlapBox(center, half, rotation, true)) {
      if (!IsWithin(c->gameObject(), world.Player())) found.push_back(c);
    }
    return found;
  }

  ContentWorld world;
};

TEST_F(TownTest, ManagerArraysHoldEveryStoreNamedAfterTheirField) {
  const std::pair<const char*, const ObjectList*> arrays[] = {
      {"Magazalar", &m().Magazalar},
      {"PlayerSpawnKonumlar", &m().PlayerSpawnKonumlar},
      {"AracSpawnKonumlar", &m().AracSpawnKonumlar},
      {"TeslimKonumlar", &m().TeslimKonumlar},
      {"MusteriSpawnerKonumlar", &m().MusteriSpawnerKonumlar},
      {"MagazaKapaliKapilar", &m().MagazaKapaliKapilar},
      {"MagazaAcikKapilar", &m().MagazaAcikKapilar},
      {"PlayerAktif", &m().PlayerAktif},
      {"AracAktif", &m().AracAktif},
  };
  for (const auto& [field, list] : arrays) {
    const std::string name(field);
    // There is one delivery point more than there are stores, while the two player states have a
    // single object each.
    const std::size_t expected = name == "TeslimKonumlar"                       ? kStores + 1u
                                 : name == "PlayerAktif" || name == "AracAktif" ? 1u
                                                                                : kStores;
    // Stops the test on a wrong size, because the code below indexes into these lists.
    ASSERT_EQ(list->size(), expected) << name;
    for (std::size_t i = 0; i < list->size(); ++i) {
      ASSERT_TRUE((*list)[i]) << name << " " << i;
      EXPECT_EQ((*list)[i]->name(), Indexed(name, static_cast<int>(i)));
      // Looking the name up must lead to the very object in the list, so a second object of that
      // name found first would fail. Passing true is needed for those switched off at the start,
      // such as the open doors and the vehicle.
      EXPECT_EQ(world.scene().Find(Indexed(name, static_cast<int>(i)), true), (*list)[i].get());
    }
  }
  EXPECT_FALSE(m().AracAktif[0]->activeSelf()) << "the player starts on foot";
  ASSERT_TRUE(m().NesneUretKonum);
  EXPECT_EQ(m().NesneUretKonum->name(), "NesneUretKonum");
  ASSERT_TRUE(m().PAracKonum);
  EXPECT_EQ(m().PAracKonum->name(), "PAracKonum");
  // The walker's eye and the driving camera both follow the quality's far clip.
  ASSERT_EQ(m().MainCam.size(), 2u);
  ASSERT_TRUE(m().MainCam[0] && m().MainCam[1]);
  EXPECT_EQ(m().MainCam[0]->gameObject().name(), "MainCam[0]");
  // The driving camera is a component of the vehicle object itself, so it is switched on and off
  // together with it.
  EXPECT_EQ(&m().MainCam[1]->gameObject(), m().AracAktif[0].get());
}

// OpenStore and the tests using it start from this state.
TEST_F(TownTest, StoresStartClosed) {
  for (int i = 0; i < kStores; ++i) {
    EXPECT_TRUE(m().MagazaKapaliKapilar[i]->activeSelf());
    EXPECT_FALSE(m().MagazaAcikKapilar[i]->activeSelf());
  }
}

TEST_F(TownTest, OnlyAnOpenedStoreCanBeWalkedInto) {
  for (int i = 0; i < kStores; ++i) {
    const Vec3 door = m().MagazaKapaliKapilar[i]->transform().position();
    // The ray starts 1 above the door's foot and 2 in front of it, pointing into the store. It
    // first meets the closed door about 2 away; once opened it must travel over 3, which is more
    // than 1 past the door line.
    const Vec3 outside = door + Vec3(0.0f, 1.0f, -2.0f);
    engine::RaycastHit hit;
    ASSERT_TRUE(world.physics().Raycast(outside, engine::kForward, 50.0f, &hit));
    EXPECT_TRUE(IsWithin(hit.collider->gameObject(), *m().MagazaKapaliKapilar[i]));
    OpenStore(i);
    world.StepPhysics();
    ASSERT_TRUE(world.physics().Raycast(outside, engine::kForward, 50.0f, &hit));
    EXPECT_FALSE(IsWithin(hit.collider->gameObject(), *m().MagazaKapaliKapilar[i]));
    EXPECT_GT(hit.distance, 3.0f) << "through the doorway into store " << i;
  }
}

// Each round goes in and out again, so MarketMi must be both set and cleared, and one store's
// result cannot carry over to the next.
TEST_F(TownTest, StartPointsAreInsideTheirStore) {
  for (int i = 0; i < kStores; ++i) {
    PutPlayerAtStart(i);
    EXPECT_TRUE(m().MarketMi) << "store " << i;
    const Vec3 sidewalk = m().MagazaKapaliKapilar[i]->transform().position() + Vec3(0, 1, -3);
    PutPlayer(sidewalk, Quat(1, 0, 0, 0));
    EXPECT_FALSE(m().MarketMi) << "store " << i;
  }
}

TEST_F(TownTest, PlayerWalksOutOfAnOpenStoreOntoTheSidewalk) {
  auto& body = *world.Player().GetComponent<engine::CharacterController>();
  for (int i = 0; i < kStores; ++i) {
    OpenStore(i);
    const engine::Transform& start = m().PlayerSpawnKonumlar[i]->transform();
    // Start points face into the store, so the half turn points the player at the door.
    PutPlayer(start.position(), start.rotation() * engine::AngleAxis(180.0f, engine::kUp));
    EXPECT_TRUE(m().MarketMi);
    // 40 moves of 0.2 make 8 metres. As the player has to end 2 in front of the door line, a start
    // point may lie at most 6 behind it.
    for (int step = 0; step < 40; ++step) {
      body.Move(world.Player().transform().forward() * 0.2f);
      world.StepPhysics();
    }
    const float front = m().MagazaKapaliKapilar[i]->transform().position().z;
    EXPECT_LT(world.Player().transform().position().z, front - 2.0f) << "out of store " << i;
    EXPECT_FALSE(m().MarketMi);
  }
}

TEST_F(TownTest, PlayerStandsOnTheFloorAtEveryStart) {
  auto& body = *world.Player().GetComponent<engine::CharacterController>();
  for (int i = 0; i < kStores; ++i) {
    PutPlayerAtStart(i);
    // Grounding is found by a move, so the body is pushed down slightly. A start point hanging
    // well above the floor would leave it in the air.
    body.Move({0.0f, -0.05f, 0.0f});
    EXPECT_TRUE(body.isGrounded()) << "store " << i;
    EXPECT_NEAR(world.Player().transform().position().y, kRootAboveFloor, 0.02f);
  }
}

TEST_F(TownTest, FourMetresOfFreeFloorAheadOfEveryStart) {
  for (int i = 0; i < kStores; ++i) {
    PutPlayerAtStart(i);
    const engine::Transform& player = world.Player().transform();
    // The box reaches 2.0 either way from a centre 2.5 ahead, so it covers 0.5 to 4.5 metres, over
    // a width of 6. In height it spans 0.9 + 0.2 ± 0.9, that is 0.2 to 2.0, which keeps the floor
    // itself out of the result.
    const Vec3 ahead = player.position() + player.forward() * 2.5f + Vec3(0.0f, 0.2f, 0.0f);
    for (engine::Collider* c : Around(ahead, {3.0f, 0.9f, 2.0f}, player.rotation())) {
      // Zones the player stands in are no obstacle; walls and obstacle volumes are.
      if (c->isTrigger() && !c->gameObject().CompareTag("EngelArea")) continue;
      ADD_FAILURE() << "store " << i << ": " << c->gameObject().name() << " in the way";
    }
  }
}

TEST_F(TownTest, EveryObjectCanBePlacedRightAtTheStart) {
  for (int i = 0; i < kStores; ++i) {
    PutPlayerAtStart(i);
    for (const engine::Template* recipe : m().MagazaNesne) {
      // Tries a long fixture both across and along the player's view.
      for (float yaw : {0.0f, 90.0f}) {
        GameObject& carried = Carry(*recipe, yaw);
        EXPECT_TRUE(m().KonumTemizMi) << recipe->name() << " turned " << yaw << " in store " << i;
        Discard(carried);
      }
    }
  }
}

// Uses the same spot as the placing test above, but with the player turned to the door, so the
// carry point lies on the way in.
TEST_F(TownTest, TheEntranceIsKeptClear) {
  PutPlayerAtStart(0);
  const engine::Transform& start = m().PlayerSpawnKonumlar[0]->transform();
  PutPlayer(start.position(), start.rotation() * engine::AngleAxis(180.0f, engine::kUp));
  GameObject& carried = Carry(*m().MagazaNesne.at(0), 0.0f);
  EXPECT_FALSE(m().KonumTemizMi) << "a shelf facing the door would block the way in";
  Discard(carried);
}

TEST_F(TownTest, WalkingUpToAPlacedFixtureSelectsItWhileItsBodyStopsThePlayer) {
  OpenStore(0);
  PutPlayerAtStart(0);
  engine::Transform& player = world.Player().transform();
  // The target is 4 ahead, lowered from the player's root to the floor, where a fixture's own root
  // belongs.
  const Vec3 at = player.position() + player.forward() * 4.0f - Vec3(0, kRootAboveFloor, 0);
  GameObject& shelf =
      world.Spawn(*m().MagazaNesne.at(0), &m().Magazalar[0]->transform(), at, player.rotation());
  shelf.SetTag("KayitNesne");
  // Spawned objects come in placement appearance, so the switch to a placed fixture is done by
  // hand: placement visual off, both normal visuals on.
  shelf.child(0).SetActive(false);
  shelf.child(1).SetActive(true);
  shelf.child(2).SetActive(true);
  world.StepPhysics();

  auto& body = *world.Player().GetComponent<engine::CharacterController>();
  // 60 moves of 0.1 make 6 metres, more than the 4 to the shelf, so the player ends up held by its
  // solid box and not by running out of steps.
  for (int step = 0; step < 60; ++step) {
    body.Move(player.forward() * 0.1f);
    world.StepPhysics();
  }
  const float front = Footprint(shelf).extents.z;
  // Measured along the view from the player's root to the shelf's front. With a body radius of
  // 0.35 the limits of 0.3 and 0.45 leave a little room for the controller's stopping distance.
  const float gap = glm::dot(at - player.position(), player.forward()) - front;
  EXPECT_GE(gap, 0.3f) << "the player stopped at the shelf";
  EXPECT_LE(gap, 0.45f);
  // The frame's update after the step picks what the player touches and faces.
  world.Player().GetComponentInChildren<game::NesneKontrol>()->Update();
  EXPECT_EQ(m().SanalNesne.get(), &shelf) << "and selected it";
}

TEST_F(TownTest, PlayerIsTheWalkingCharacter) {
  GameObject& player = world.Player();
  EXPECT_EQ(player.tag(), "PlayerHuman");
  const auto* body = player.GetComponent<engine::CharacterController>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->radius(), 0.35f);
  EXPECT_FLOAT_EQ(body->height(), 1.8f);

  PutPlayerAtStart(1);
  const engine::Transform& t = player.transform();
  const engine::Camera& camera = *m().MainCam[0];
  EXPECT_TRUE(camera.gameObject().transform().IsChildOf(t));
  // The root's 0.9 plus a camera 0.7 above it, the same offset that StoreTemplatesTest adds to
  // each fixture's viewpoint.
  EXPECT_NEAR(camera.transform().position().y, 1.6f, 1e-3f) << "eye height";
  EXPECT_EQ(engine::Camera::main(world.scene()), &camera);

  const Vec3 carry = m().NesneUretKonum->transform().position();
  EXPECT_TRUE(m().NesneUretKonum->transform().IsChildOf(t));
  EXPECT_NEAR(carry.y, 0.0f, 1e-3f) << "on the floor";
  // The carry point is at the middle of the stretch that FourMetresOfFreeFloorAheadOfEveryStart
  // keeps free.
  EXPECT_NEAR(glm::dot(carry - t.position(), t.forward()), 2.5f, 1e-3f);

  const GameObject* trigger = nullptr;
  // The player can have several box colliders below it, so the selection zone is picked by its
  // tag.
  for (const auto* c : player.GetComponentsInChildren<engine::BoxCollider>()) {
    if (c->gameObject().CompareTag("HumanTrigger")) trigger = &c->gameObject();
  }
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->GetComponent<engine::BoxCollider>()->isTrigger());
  const auto* selection = trigger->GetComponent<game::NesneKontrol>();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->gameManager.get(), &m());
}

TEST_F(TownTest, TheStorePointsStandOnTheSidewalkOrJustInsideTheDoor) {
  for (int i = 0; i < kStores; ++i) {
    const Vec3 door = m().MagazaKapaliKapilar[i]->transform().position();
    const Vec3 car = m().AracSpawnKonumlar[i]->transform().position();
    EXPECT_LT(std::abs(car.z), 6.0f) << "the vehicle starts on the avenue";
    EXPECT_NEAR(car.y, 0.0f, 1e-4f);
    // Collects the store's delivery point and its customers' spawn points, as both must lie
    // between the avenue's edge at z 6 and the door.
    ObjectList onTheSidewalk{m().TeslimKonumlar[i]};
    const auto* spawner = m().MusteriSpawnerKonumlar[i]->GetComponent<game::MusteriSpawner>();
    ASSERT_NE(spawner, nullptr);
    onTheSidewalk.insert(onTheSidewalk.end(), spawner->SpawnKonumlar.begin(),
                         spawner->SpawnKonumlar.end());
    for (const game::ObjectRef& point : onTheSidewalk) {
      const Vec3 p = point->transform().position();
      EXPECT_LT(p.z, door.z) << point->name() << " lies on the sidewalk";
      EXPECT_GT(p.z, 6.0f) << point->name() << " lies on the sidewalk";
    }
    // Customers walk out past the spawner object: it stands just inside the door.
    const Vec3 inside = m().MusteriSpawnerKonumlar[i]->transform().position();
    EXPECT_NEAR(inside.x, door.x, 1.0f);
    EXPECT_GT(inside.z, door.z + 1.0f);
    EXPECT_LT(inside.z, door.z + 3.0f);
  }
}

// Each store's vehicle starts in the avenue's lane heading west and drives along it: the cars
// parked at the kerbs leave that lane free its whole length.
TEST_F(TownTest, ParkedCarsLeaveTheVehiclesLaneFree) {
  constexpr float kLaneHalfWidth = 1.5f;
  std::vector<engine::Bounds> parked;
  for (const auto& object : world.scene().objects()) {
    // Parked cars are recognised by name alone. If they were renamed the list would stay empty,
    // which the check after the loop turns into a failure.
    if (object->name() == "Parked car") parked.push_back(RenderedBounds(*object));
  }
  ASSERT_FALSE(parked.empty());
  for (int i = 0; i < kStores; ++i) {
    const float lane = m().AracSpawnKonumlar[i]->transform().position().z;
    for (const engine::Bounds& car : parked) {
      // Only z counts, since the lane runs along x for its whole length. For a lane at z -2 a car
      // must lie wholly below -3.5 or above -0.5.
      EXPECT_TRUE(car.max().z < lane - kLaneHalfWidth || car.min().z > lane + kLaneHalfWidth)
          << "a car parked at x " << car.center.x << " z " << car.center.z << " stands in store "
          << i << "'s lane";
    }
  }
}

// The delivery lays boxes out a tenth of their size, 0.03 apart, in the pick-up point's space.
TEST_F(TownTest, PickUpPointsLayOutBoxesFullSizeInTheirZone) {
  const engine::Template& box = *m().Urunler.at(33);
  for (const auto& point : m().TeslimKonumlar) {
    EXPECT_EQ(point->transform().childCount(), 0u) << point->name() << " holds only boxes";
    std::vector<engine::Bounds> laid;
    // Counts the boxes in the second row, because k continues from the first.
    int back = 0;
    for (int k = 0; k < 10; ++k) {
      GameObject& b = world.Spawn(box, &point->transform());
      b.transform().SetLocalScale(Vec3(0.1f));
      // Boxes 0 to 7 go from x 0 to -0.21 in the row at z 0.03; boxes 8 and 9 start again at x 0
      // and -0.03 in the row at z -0.03.
      b.transform().SetLocalPosition(k <= 7 ? Vec3(-0.03f * k, 0.0f, 0.03f)
                                            : Vec3(-0.03f * back++, 0.0f, -0.03f));
      laid.push_back(RenderedBounds(b));
    }
    world.StepPhysics();
    for (std::size_t a = 0; a < laid.size(); ++a) {
      EXPECT_NEAR(laid[a].min().y, 0.0f, 1e-3f) << "on the ground";
      EXPECT_GT(laid[a].size().y, 0.2f) << "full size";
      for (std::size_t b = a + 1; b < laid.size(); ++b) {
        // A negative value means the boxes overlap on that axis. They are apart if x or z is not
        // negative: centres 0.3 apart with extents of 0.15 each give 0, and the tolerance lets
        // such touching boxes pass.
        const Vec3 apart =
            glm::abs(laid[a].center - laid[b].center) - (laid[a].extents + laid[b].extents);
        EXPECT_TRUE(apart.x > -1e-4f || apart.z > -1e-4f) << point->name() << " boxes overlap";
      }
      bool zoned = false;
      for (engine::Collider* c :
           world.physics().OverlapBox(laid[a].center, Vec3(0.05f), Quat(1, 0, 0, 0), true)) {
        // Boxes are children of the point, so their own triggers are left out; the hit must come
        // from a zone that exists without them.
        zoned = zoned || (c->isTrigger() && !IsWithin(c->gameObject(), *point));
      }
      EXPECT_TRUE(zoned) << point->name() << " box " << a << " lies in the collect zone";
    }
  }
}

TEST_F(TownTest, TheTownIsLitAndDrawn) {
  bool sun = false;
  for (const auto* light : world.scene().FindObjectsOfType<engine::Light>()) {
    sun = sun || light->lightType == engine::LightType::Directional;
  }
  EXPECT_TRUE(sun);
  for (int i = 0; i < kStores; ++i) {
    // The count guards against a store that exists but is nearly empty, not against a particular
    // missing part.
    EXPECT_GT(m().Magazalar[i]->GetComponentsInChildren<engine::MeshRenderer>().size(), 20u);
    for (const ObjectList* doors : {&m().MagazaKapaliKapilar, &m().MagazaAcikKapilar}) {
      EXPECT_FALSE((*doors)[i]->GetComponentsInChildren<engine::MeshRenderer>(true).empty());
    }
    EXPECT_NE(m().Magazalar[i]->GetComponentInChildren<game::MarketKapi>(), nullptr);
  }
}

}  // namespace
}  // namespace contentworld
