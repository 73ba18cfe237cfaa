/*
 * Walks a capsule character into floors, walls, ledges, ramps and boxes and checks where it ends
 * up. In most tests a Walker component calls SimpleMove from Update, once a frame and after that
 * frame's fixed steps, so a test sets a velocity, runs frames and reads the position and grounded
 * flag. The later tests call Move themselves and look at the flags it returns. The floor and wall
 * from SetUp stand in every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;

// Walks its character at a set velocity every frame, as the touch controls do.
class Walker : public engine::Component {
 public:
  // Needs a controller on the same object; Player adds it before the Walker, so the pointer is set
  // by the first Update.
  void Update() override { grounded = GetComponent()->SimpleMove(velocity); }
  CharacterController* GetComponent() { return gameObject().GetComponent<CharacterController>(); }

  // Zero still means one SimpleMove call a frame, and that call is what brings a standing
  // character down in the falling test.
  Vec3 velocity{0.0f};
  bool grounded = false;
};

// The wall's face toward the character is at x = 2; the floor's top at y = 0.
constexpr float kWallFace = 2.0f;
constexpr float kWallThickness = 0.2f;

class CharacterControllerTest : public PhysicsFixture {
 protected:
  // The floor is 1 m thick and centred at y = -0.5, which puts its top at 0. The wall is centred
  // at x = 2.1 and fills 2.0 to 2.2, from the floor up to 3 m.
  void SetUp() override {
    Box("Floor", Vec3(0.0f, -0.5f, 0.0f), Vec3(40.0f, 1.0f, 40.0f));
    Box("Wall", Vec3(kWallFace + kWallThickness * 0.5f, 1.5f, 0.0f),
        Vec3(kWallThickness, 3.0f, 40.0f));
  }

  // A 2 m tall capsule of radius 0.5 whose feet are at the object's position.
  Walker& Player(Vec3 feet) {
    GameObject& player = Object("Player", feet, "PlayerHuman");
    auto& controller = player.AddComponent<CharacterController>();
    // Lifts the capsule's middle by half its height, so the object's origin is at the feet and a
    // standing character reads y = 0.
    controller.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
    return player.AddComponent<Walker>();
  }
  // Must equal the controller's default radius, as Player sets none. The wall limits come from it:
  // the centre stops at 2 - 0.5 = 1.5.
  static float Radius() { return 0.5f; }
};

TEST_F(CharacterControllerTest, StandsOnTheFloor) {
  Walker& player = Player(Vec3(0.0f));
  Frame(100);
  EXPECT_NEAR(player.transform().position().y, 0.0f, 0.02f);
  EXPECT_TRUE(player.grounded);
  EXPECT_TRUE(player.GetComponent()->isGrounded());
}

TEST_F(CharacterControllerTest, FallsOntoTheFloor) {
  Walker& player = Player(Vec3(0.0f, 3.0f, 0.0f));
  // Two frames of fall are too short to cover 3 m, so the flag must still be false here.
  Frame(2);
  EXPECT_FALSE(player.grounded);
  Frame(100);
  EXPECT_NEAR(player.transform().position().y, 0.0f, 0.02f);
  EXPECT_TRUE(player.grounded);
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
  Walker& player = Player(Vec3(0.0f));
  player.velocity = Vec3(5.0f, 0.0f, 5.0f);
  // A fixed step is 0.02 s, so 60 frames are 1.2 s and 5 m/s along z gives 6 m; the check for more
  // than 5.5 m leaves little room for drag from the wall.
  Frame(60);
  const Vec3 at = player.transform().position();
  EXPECT_LE(at.x, kWallFace - Radius() + 1e-3f);
  EXPECT_GT(at.x, kWallFace - Radius() - 0.05f) << "pressed against the wall";
  EXPECT_GT(at.z, 5.5f) << "keeps walking along it";
  EXPECT_NEAR(at.y, 0.0f, 0.02f);
  EXPECT_TRUE(player.grounded);
  EXPECT_TRUE(HasAny(player.GetComponent()->collisionFlags(), CollisionFlags::Sides));
}

struct RunCase {
  const char* name;
  float speed;
  float frameSeconds;
};

class RunIntoWallTest : public CharacterControllerTest,
                        public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunIntoWallTest, NeverPassesThroughTheWall) {
  const RunCase& c = GetParam();
  Walker& player = Player(Vec3(0.0f));
  player.velocity = Vec3(c.speed, 0.0f, 0.0f);
  for (float t = 0.0f; t < 2.0f; t += c.frameSeconds) {
    Frame(1, c.frameSeconds);
    // Asserted after each frame, so the loop stops at the first frame that ends inside or beyond
    // the wall.
    ASSERT_LE(player.transform().position().x, kWallFace - Radius() + 1e-3f) << "at " << t << " s";
    ASSERT_GT(player.transform().position().y, -0.02f) << "at " << t << " s";
  }
  // The character must also have arrived; without this, one that stopped far short of the wall
  // would pass.
  EXPECT_GT(player.transform().position().x, kWallFace - Radius() - 0.05f);
}

// The distance asked for in one frame is about 0.08 m, 1.67 m, 0.67 m and 3.33 m. The last is more
// than the whole way from the start to beyond the wall's far side, so checking only the end point
// of a move would miss the wall.
INSTANTIATE_TEST_SUITE_P(Speeds, RunIntoWallTest,
                         ::testing::Values(RunCase{"Walking", 5.0f, 1.0f / 60.0f},
                                           RunCase{"WalkingAtALowFrameRate", 5.0f, 1.0f / 3.0f},
                                           RunCase{"Sprinting", 20.0f, 1.0f / 30.0f},
                                           RunCase{"Flung", 200.0f, 1.0f / 60.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// One of the two sizes is zero in each case; a slope above zero selects the ramp, otherwise the
// ledge is built.
struct TerrainCase {
  const char* name;
  float ledgeHeight;   // a ledge starting at x = -2, or
  float slopeDegrees;  // a ramp rising from x = -2 toward -x
  bool climbs;
};

class TerrainTest : public CharacterControllerTest,
                    public ::testing::WithParamInterface<TerrainCase> {};

TEST_P(TerrainTest, ClimbsLowLedgesAndGentleSlopesOnly) {
  const TerrainCase& c = GetParam();
  if (c.slopeDegrees > 0.0f) {
    const float angle = glm::radians(c.slopeDegrees);
    // The ramp is 20 m long, so its centre lies 10 m up the slope from x = -2, lowered by half its
    // thickness to bring the top face near the floor at the foot. At 30 degrees that is x =
    // -10.66, y = 4.9.
    auto& ramp =
        Box("Ramp", Vec3(-2.0f - 10.0f * std::cos(angle), 10.0f * std::sin(angle) - 0.1f, 0),
            Vec3(20.0f, 0.2f, 4.0f));
    ramp.transform().SetRotation(engine::AngleAxis(-c.slopeDegrees, engine::kForward));
  } else {
    // Spans x = -8 to -2 and stands on the floor, its centre being at half its height.
    Box("Ledge", Vec3(-5.0f, c.ledgeHeight * 0.5f, 0.0f), Vec3(6.0f, c.ledgeHeight, 4.0f));
  }
  Walker& player = Player(Vec3(0.0f));
  player.velocity = Vec3(-2.0f, 0.0f, 0.0f);
  // Two seconds at 2 m/s is 4 m, which ends on top of the ledge at about x = -4 if nothing holds
  // the character.
  Frame(100);
  const Vec3 at = player.transform().position();
  if (!c.climbs) {
    EXPECT_GT(at.x, -2.0f) << "held at its foot";
    EXPECT_LT(at.y, 0.05f);
    return;
  }
  EXPECT_LT(at.x, -3.0f);
  EXPECT_TRUE(player.grounded);
  if (c.ledgeHeight > 0.0f) {
    EXPECT_NEAR(at.y, c.ledgeHeight, 0.02f) << "standing on the ledge";
  } else {
    // Past x = -3 a 30 degree ramp is at least tan(30) = 0.58 m high.
    EXPECT_GT(at.y, 0.5f) << "up the ramp";
  }
}

// The cases bracket the controller's default limits: a step between 0.25 and 0.5 m, a slope
// between 30 and 60 degrees.
INSTANTIATE_TEST_SUITE_P(Obstacles, TerrainTest,
                         ::testing::Values(TerrainCase{"Sill", 0.1f, 0.0f, true},
                                           TerrainCase{"Curb", 0.25f, 0.0f, true},
                                           TerrainCase{"Crate", 0.5f, 0.0f, false},
                                           TerrainCase{"Ramp", 0.0f, 30.0f, true},
                                           TerrainCase{"SteepBank", 0.0f, 60.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterControllerTest, MoveReportsWhereItTouched) {
  Walker& player = Player(Vec3(0.0f));
  CharacterController& controller = *player.GetComponent();
  Frame();
  EXPECT_EQ(controller.Move(Vec3(0.0f, -0.5f, 0.0f)), CollisionFlags::Below);
  EXPECT_TRUE(controller.isGrounded());
  // Only Sides is reported although the character stands on the floor, so isGrounded cannot be
  // read off this move's flags alone.
  EXPECT_EQ(controller.Move(Vec3(3.0f, 0.0f, 0.0f)), CollisionFlags::Sides);
  EXPECT_TRUE(controller.isGrounded()) << "still standing on the floor";
  EXPECT_EQ(controller.Move(Vec3(0.0f, 0.5f, 0.0f)), CollisionFlags::None);
  EXPECT_FALSE(controller.isGrounded());
}

TEST_F(CharacterControllerTest, IsPushedOutOfWhatMovedIntoIt) {
  Walker& player = Player(Vec3(0.0f));
  Frame();
  Box("Crate", Vec3(-0.8f, 0.5f, 0.0f), Vec3(1.0f));  // overlaps the capsule by 0.2 m
  // No frame runs after the crate is added, so Move itself has to notice it, and a zero move still
  // has to resolve the overlap.
  player.GetComponent()->Move(Vec3(0.0f));
  EXPECT_GE(player.transform().position().x, -0.8f + 0.5f + Radius() - 1e-3f);
}

TEST_F(CharacterControllerTest, BlocksDynamicBodiesAndStaysUpright) {
  Walker& player = Player(Vec3(0.0f));
  GameObject& crate = Object("Crate", Vec3(0.0f, 4.0f, 0.0f));
  crate.AddComponent<engine::BoxCollider>();
  crate.AddComponent<engine::Rigidbody>();
  Frame(100);
  // The capsule's top is at 2 m, so a box 1 m high at rest on it has its centre at 2.5.
  EXPECT_GT(crate.transform().position().y, 2.4f) << "the box rests on the player's head";
  EXPECT_NEAR(player.transform().position().y, 0.0f, 0.02f);
}

TEST_F(CharacterControllerTest, MoveWhileInactiveIsRefused) {
  Walker& player = Player(Vec3(0.0f));
  CharacterController& controller = *player.GetComponent();
  controller.SetEnabled(false);
  // Emptied first, so the text found below can only come from the refused Move.
  engine::Log::Clear();
  EXPECT_EQ(controller.Move(Vec3(1.0f, 0.0f, 0.0f)), CollisionFlags::None);
  EXPECT_TRUE(engine::Log::Contains("not active"));
  EXPECT_EQ(player.transform().position(), Vec3(0.0f));
}

}  // namespace
}  // namespace physicstest
