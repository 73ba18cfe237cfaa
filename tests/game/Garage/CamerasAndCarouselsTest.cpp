// The showroom's orbit camera and the snapping carousels, on small scenes of their own.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Scrollbar.h"
#include "game/Garage/CarBuyCamManager.h"
#include "game/Garage/Carousel.h"
#include "game/Garage/CarouselRules.h"
#include "game/Garage/CarouselSnap.h"
#include "game/Garage/MenuCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

// Gives each test one camera aimed at a target that stands off the origin, so a camera that
// circled the origin by mistake would fail the distance and direction checks. The first frame has
// already run when a test body begins, and the expected numbers below rest on the component's own
// default angles, speeds and limits.
class MenuCameraTest : public ::testing::Test {
 protected:
  MenuCameraTest() {
    engine::GameObject& centre = world_.scene().CreateObject("target");
    centre.transform().SetPosition({1.0f, 0.0f, 2.0f});
    camera_ = &world_.scene().CreateObject("MenuCamera").AddComponent<game::MenuCamera>();
    camera_->target = engine::Ref<engine::GameObject>(centre);
    world_.Step();  // Start
  }
  // Moves finger 0 by `delta` and runs the frame that sees it. The finger is never lifted, so a
  // second Drag goes on with the same touch, while a test that used touches of its own must end
  // them first.
  void Drag(Vec2 delta) {
    engine::Input& input = world_.app().input();
    const Vec2 at = input.touchCount() ? input.GetTouch(0).position : Vec2(500.0f, 300.0f);
    if (!input.touchCount()) {
      input.FeedTouch(0, at, TouchPhase::Began);
      // The touch gets a frame of its own as Began, so the move that follows arrives as a separate
      // event and GetTouch(0) has a position to add to.
      world_.Step();
    }
    input.FeedTouch(0, input.GetTouch(0).position + delta, TouchPhase::Moved);
    world_.Step();
  }
  testsupport::TestWorld world_;
  game::MenuCamera* camera_ = nullptr;
};

// velX and velY hold the angles aimed for, and x and y the angles reached so far. The targets are
// therefore exact after one frame, while the reached values are compared with a tolerance after
// ten seconds.
TEST_F(MenuCameraTest, OpensSwingingToItsAnglesWhileClosingIn) {
  EXPECT_FLOAT_EQ(camera_->velX, 55.0f);
  EXPECT_FLOAT_EQ(camera_->velY, 22.0f);
  world_.Wait(10.0f);
  EXPECT_NEAR(camera_->x, 55.0f, 0.01f);
  EXPECT_NEAR(camera_->y, 22.0f, 0.01f);
  EXPECT_NEAR(camera_->distance, 6.5f, 0.01f);
  const Vec3 centre{1.0f, 0.0f, 2.0f};
  EXPECT_NEAR(glm::distance(camera_->transform().position(), centre), 6.5f, 0.01f);
  // It looks at the centre.
  const Vec3 forward = camera_->transform().rotation() * Vec3(0.0f, 0.0f, 1.0f);
  // Both vectors have length one, so a dot product of 1 means that the camera's local +z points
  // straight at the target.
  EXPECT_NEAR(glm::dot(glm::normalize(centre - camera_->transform().position()), forward), 1.0f,
              1e-4f);
}

TEST_F(MenuCameraTest, AOneFingerDragTurnsItAndThePitchStaysInItsLimits) {
  Drag({10.0f, 0.0f});
  // Each pixel turns the target angle by 120 * 0.02 = 2.4 degrees, so ten pixels add 24 and the
  // aim goes from 55 to 79.
  EXPECT_FLOAT_EQ(camera_->velX, 55.0f + 10.0f * 120.0f * 0.02f);
  Drag({0.0f, 100.0f});  // far down: the target pitch is pulled back in the same frame
  EXPECT_FLOAT_EQ(camera_->velY, -20.0f);
  // A positive y lowers the target pitch and a negative one raises it, so these two drags meet the
  // two ends of the range, -20 and 80.
  Drag({0.0f, -500.0f});
  EXPECT_FLOAT_EQ(camera_->velY, 80.0f);
  // The reached pitch follows a target that is already limited, so even after a long wait it must
  // not pass 80.
  world_.Wait(20.0f);
  EXPECT_LE(camera_->y, 80.0f);
}

TEST_F(MenuCameraTest, TwoFingersOrALockStopTheOrbitButNotTheEasing) {
  engine::Input& input = world_.app().input();
  input.FeedTouch(0, {400.0f, 300.0f}, TouchPhase::Began);
  input.FeedTouch(1, {600.0f, 300.0f}, TouchPhase::Began);
  world_.Step();
  input.FeedTouch(0, {380.0f, 300.0f}, TouchPhase::Moved);
  input.FeedTouch(1, {620.0f, 300.0f}, TouchPhase::Moved);
  world_.Step();
  EXPECT_FALSE(camera_->orbit);
  EXPECT_FLOAT_EQ(camera_->velX, 55.0f);
  // The fingers were 200 pixels apart and are now 240, so the distance aimed for shrinks by 40 *
  // 0.02 = 0.8, to 5.7.
  EXPECT_NEAR(camera_->newDistance, 6.5f - 40.0f * 0.02f, 1e-4f) << "a pinch zooms in";
  input.FeedTouch(0, {380.0f, 300.0f}, TouchPhase::Ended);
  input.FeedTouch(1, {620.0f, 300.0f}, TouchPhase::Ended);
  // Both touches must be gone before Drag is used, as it would otherwise carry on with finger 0
  // instead of starting a new touch.
  world_.Step(2);
  // Taken before the locked drag. The aim stays at 55 throughout, so a larger x afterwards can
  // only come from easing towards it.
  const float x = camera_->x;
  camera_->Kilit(false);
  Drag({30.0f, 0.0f});
  EXPECT_FLOAT_EQ(camera_->velX, 55.0f) << "touch orbiting is locked";
  EXPECT_GT(camera_->x, x) << "still easing";
  camera_->allowTouchOrbit = false;
  // Orbiting by mouse needs the button held as well as the axis. One unit of the axis counts like
  // one pixel of a drag, 2.4 degrees, so the aim becomes 57.4.
  input.SetKey("Fire2", true);
  input.SetAxis("Mouse X", 1.0f);
  world_.Step();
  EXPECT_FLOAT_EQ(camera_->velX, 55.0f + 120.0f * 0.02f) << "the lock is for touches only";
}

TEST_F(MenuCameraTest, ZoomTargetsAreHeldInsideTheLimitsBeforeTheyAreUsed) {
  // SetZoom takes 30 as it is given, and the next frame brings the aim down to the limit of 15.
  // The reached distance then eases towards 15, not 30.
  camera_->SetZoom(30.0f);
  world_.Step();
  EXPECT_FLOAT_EQ(camera_->newDistance, 15.0f);
  world_.Wait(20.0f);
  EXPECT_NEAR(camera_->distance, 15.0f, 0.01f);
  // One unit of the wheel takes 8 off the distance aimed for, from 15 to 7.
  world_.app().input().SetAxis("Mouse ScrollWheel", 1.0f);
  world_.Step();
  EXPECT_FLOAT_EQ(camera_->newDistance, 7.0f) << "the wheel's change comes after the limits";
}

TEST_F(MenuCameraTest, WithoutATargetNothingMoves) {
  camera_->target = {};
  const Vec3 at = camera_->transform().position();
  // New angles are still stored while there is no target, so velX reads 120 although the transform
  // stays exactly where it was.
  camera_->SetValues(120.0f, 40.0f);
  world_.Wait(2.0f);
  EXPECT_EQ(camera_->transform().position(), at);
  EXPECT_FLOAT_EQ(camera_->velX, 120.0f);
}

TEST(CarouselRulesTest, SnapsToTheItemWhoseRangeHoldsTheScroll) {
  // The items share the scroll range 0 to 1 evenly, the first at 0 and the last at 1. Item i of
  // five therefore sits at i / 4, and item 3 at 0.75.
  const auto five = game::carousel::SnapPositions(5);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_FLOAT_EQ(five[3], 0.75f);
  struct Case {
    float scroll;
    int centred;
  };
  // With five items the gap is 0.25, and each item holds the scroll within half of that on either
  // side. Both ends are left out, so 0.125, midway between items 0 and 1, belongs to neither and
  // gives -1, as does 1.2, which lies past the last item's range.
  for (const Case c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.125f, -1}, Case{0.13f, 1},
                       Case{0.74f, 3}, Case{1.0f, 4}, Case{1.2f, -1}}) {
    EXPECT_EQ(game::carousel::Centred(five, c.scroll), c.centred) << c.scroll;
  }
  // A single item has no neighbour to measure a gap from and an empty strip has nothing to centre,
  // so both give -1 even at scroll 0. Callers must expect that value.
  EXPECT_EQ(game::carousel::Centred(game::carousel::SnapPositions(1), 0.0f), -1);
  EXPECT_EQ(game::carousel::Centred(game::carousel::SnapPositions(0), 0.0f), -1);
  // A tenth of the gap between 0.3 and 0.35 is 0.005, which gives 0.305. The goal has only x and
  // y, and z comes out as 0 whatever it was before.
  const Vec3 s = game::carousel::TenthOfTheWay({0.3f, 0.3f, 1.0f}, {0.35f, 0.35f});
  EXPECT_FLOAT_EQ(s.x, 0.305f);
  EXPECT_FLOAT_EQ(s.z, 0.0f);
}

TEST(CarouselRulesTest, ComesToRestOnTheNearestStop) {
  namespace c = game::carousel;
  struct Case {
    int count, stride;
    float scroll;
    int stop;
  };
  // Four vehicles, every item a stop; seven level items, the even ones stops.
  for (const Case k :
       {Case{4, 1, 0.0f, 0}, Case{4, 1, 0.16f, 0}, Case{4, 1, 0.17f, 1}, Case{4, 1, 1.0f, 3},
        Case{4, 1, 7.0f, 3}, Case{4, 1, -1.0f, 0}, Case{4, 1, NAN, 0}, Case{7, 2, 0.16f, 0},
        Case{7, 2, 0.18f, 2}, Case{7, 2, 0.9f, 6}, Case{6, 2, 1.0f, 4}, Case{1, 1, 0.5f, -1},
        Case{4, 0, 0.5f, -1}}) {
    EXPECT_EQ(c::NearestStop(k.count, k.stride, k.scroll), k.stop)
        << k.count << " items, stride " << k.stride << ", at " << k.scroll;
  }
  struct Step {
    int count, stride, item, steps;
    int stop;
  };
  // An item between stops counts as the stop below it, so item 3 with stride 2 and no steps gives
  // 2. An item past the end is first held to the last stop, which is why 99 and one step back
  // gives 2 of four. The largest int as a step count must end at the last stop without overflowing
  // on the way.
  for (const Step k : {Step{4, 1, 1, 1, 2}, Step{4, 1, 3, 1, 3}, Step{4, 1, 0, -1, 0},
                       Step{7, 2, 2, 1, 4}, Step{7, 2, 6, -2, 2}, Step{7, 2, 3, 0, 2},
                       Step{4, 1, 2, 2147483647, 3}, Step{4, 1, 99, -1, 2}, Step{1, 1, 0, 1, -1}}) {
    EXPECT_EQ(c::StopAfter(k.count, k.stride, k.item, k.steps), k.stop)
        << "item " << k.item << ", " << k.steps << " stops on";
  }
  // The share of the gap closed in a frame is 1 - exp(-rate * time), here 1 - exp(-1), about 0.63.
  // No time or a negative rate closes nothing, and an infinite rate closes the whole gap, so the
  // share stays within 0..1.
  EXPECT_NEAR(c::SettleShare(10.0f, 0.1f), 1.0f - std::exp(-1.0f), 1e-6f);
  EXPECT_EQ(c::SettleShare(10.0f, 0.0f), 0.0f);
  EXPECT_EQ(c::SettleShare(-1.0f, 0.1f), 0.0f);
  EXPECT_EQ(c::SettleShare(INFINITY, 0.1f), 1.0f);
}

// Builds a strip of items and its scrollbar for either kind of carousel. Both the strip and the
// bar belong to the scene in `world_`, and `bar_` is null until Build has run.
class CarouselTest : public ::testing::Test {
 protected:
  // The items become the strip's children in order, before the carousel is added, so child i is
  // item i for Scale. The scrollbar is assigned before the one frame that is run here, which is
  // the first the carousel sees.
  template <class C>
  C& Build(int items) {
    engine::GameObject& bar = world_.scene().CreateObject("Scrollbar");
    bar_ = &bar.AddComponent<engine::Scrollbar>();
    engine::GameObject& strip = world_.scene().CreateObject("Strip");
    for (int i = 0; i < items; ++i) {
      world_.scene().CreateObject("Item" + std::to_string(i), &strip.transform());
    }
    C& carousel = strip.AddComponent<C>();
    carousel.scrollbar = engine::Ref<engine::GameObject>(bar);
    world_.Step();
    return carousel;
  }
  Vec3 Scale(game::Carousel& c, int i) {
    return c.transform().GetChild(static_cast<std::size_t>(i)).localScale();
  }
  testsupport::TestWorld world_;
  engine::Scrollbar* bar_ = nullptr;
};

TEST_F(CarouselTest, TheCarCarouselGrowsTheCentredItemAndFocusesOnRequest) {
  auto& cars = Build<game::swipeCar>(4);
  cars.ModiyFocus(2);
  // The bar is moved inside the call itself, with no frame between: item 2 of four sits at 2 / 3.
  EXPECT_FLOAT_EQ(bar_->value(), 2.0f / 3.0f);
  // Scales approach their goal bit by bit. At a tenth of the gap per frame, as in TenthOfTheWay,
  // 120 frames leave about three millionths of it, far inside the tolerance.
  world_.Step(120);
  EXPECT_EQ(cars.Sayac, 2);
  EXPECT_NEAR(Scale(cars, 2).x, 0.35f, 1e-3f);
  EXPECT_NEAR(Scale(cars, 0).y, 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(Scale(cars, 1).z, 0.0f);
  EXPECT_FLOAT_EQ(bar_->size(), 0.2f);
}

TEST_F(CarouselTest, TheLevelCarouselCentresEvenItemsAndMirrorsOddOnes) {
  auto& levels = Build<game::swipeMenu>(5);
  bar_->SetValue(0.25f);  // item 1, a gap: nothing is chosen, all are arranged
  world_.Step(120);
  EXPECT_EQ(levels.Sayac, 0);
  // An odd item settles at a negative x, which mirrors it. Even ones settle at 1.5, or at 2.0
  // while they are centred.
  EXPECT_NEAR(Scale(levels, 1).x, -0.5f, 1e-3f);
  EXPECT_NEAR(Scale(levels, 2).x, 1.5f, 1e-3f);
  levels.ModiyFocus(4);
  world_.Step(120);
  EXPECT_EQ(levels.Sayac, 4);
  EXPECT_NEAR(Scale(levels, 4).x, 2.0f, 1e-3f);
  EXPECT_NEAR(Scale(levels, 0).x, 1.5f, 1e-3f);
}

TEST_F(CarouselTest, TheLevelCarouselLogsEachCentredItemOnce) {
  auto& levels = Build<game::swipeMenu>(5);
  world_.Step(1);
  levels.ModiyFocus(2);
  // The first frame may already have logged the item the strip opened on. Clearing here leaves
  // just the lines of the 120 frames in which item 2 stays centred, so logging it every frame
  // would fail the comparison.
  engine::Log::Clear();
  world_.Step(120);
  std::vector<std::string> lines;
  for (const engine::LogLine& line : engine::Log::TakeNew()) {
    if (line.text.starts_with("Current Selected Level")) lines.push_back(line.text);
  }
  EXPECT_EQ(lines, std::vector<std::string>{"Current Selected Level2"});
}

// A strip brought to rest: what the garage shows is `shown`, and a choice passed on lands there
// unless the garage refuses it.
class CarouselSnapTest : public CarouselTest {
 protected:
  // The bar and strip have had one frame from Build, but the snap component has had none when this
  // returns. Tests rely on that to see what its first frame does. `shown` and `choose` deal in
  // choices, not items: with stride 2, choice 1 is item 2.
  template <class C>
  game::CarouselSnap& Snap(int items, int stride) {
    C& strip = Build<C>(items);
    game::CarouselSnap& snap =
        world_.scene().CreateObject("View").AddComponent<game::CarouselSnap>();
    snap.carousel = engine::Ref<game::Carousel>(strip);
    snap.stride = stride;
    snap.shown = [this] { return shown_; };
    snap.choose = [this](int choice) {
      chosen_.push_back(choice);
      // A refusal is played by leaving `shown_` alone. The snap learns of it only by asking
      // `shown` again, as no result is passed back.
      if (!refuses_) shown_ = choice;
    };
    return snap;
  }
  int shown_ = 2;
  bool refuses_ = false;
  std::vector<int> chosen_;
};

TEST_F(CarouselSnapTest, FollowsTheGarageAndPassesOnWhereThePlayerLeavesIt) {
  game::CarouselSnap& snap = Snap<game::swipeCar>(4, 1);
  world_.Step();
  EXPECT_FLOAT_EQ(bar_->value(), 2.0f / 3.0f) << "it opens on the shown vehicle at once";
  // The change comes from outside the strip, so the strip has to follow it. After five frames the
  // bar must be under way between 2 / 3 and 1, and after sixty more exactly at the end.
  shown_ = 3;  // the arrow button
  world_.Step(5);
  EXPECT_GT(bar_->value(), 2.0f / 3.0f);
  EXPECT_LT(bar_->value(), 1.0f) << "it eases there";
  world_.Step(60);
  EXPECT_FLOAT_EQ(bar_->value(), 1.0f);
  EXPECT_TRUE(chosen_.empty()) << "following passes nothing on";

  snap.Pick(0);  // a tap on the first picture
  world_.Step(60);
  EXPECT_FLOAT_EQ(bar_->value(), 0.0f);
  EXPECT_EQ(chosen_, std::vector<int>{0});
  EXPECT_EQ(snap.carousel->Sayac, 0);

  // One whole notch and two halves add up to two steps, from item 0 to item 2. The halves must be
  // summed, and only the place where the strip comes to rest is passed on, so 1 never appears in
  // `chosen_`.
  snap.OnScroll(-1.0f);  // towards the player: on to the next
  snap.OnScroll(-0.5f);
  snap.OnScroll(-0.5f);
  world_.Step(90);
  EXPECT_EQ(chosen_, (std::vector<int>{0, 2}));
  snap.OnScroll(50.0f);  // far back: held to the first
  world_.Step(90);
  EXPECT_EQ(chosen_, (std::vector<int>{0, 2, 0}));

  const engine::PointerEvent drag;
  // The event carries no movement of its own; SetValue plays the finger's part. Until OnEndDrag
  // the strip heads nowhere, which Heading reports as -1.
  snap.OnBeginDrag(drag);
  bar_->SetValue(0.4f);  // where the finger took the strip
  world_.Step(30);
  EXPECT_FLOAT_EQ(bar_->value(), 0.4f) << "nothing snaps under the finger";
  EXPECT_EQ(snap.Heading(), -1);
  snap.OnEndDrag(drag);
  world_.Step(90);
  // 0.4 * 3 = 1.2 rounds to item 1, whose place on the bar is 1 / 3.
  EXPECT_EQ(chosen_, (std::vector<int>{0, 2, 0, 1})) << "let go nearest the second";
  EXPECT_FLOAT_EQ(bar_->value(), 1.0f / 3.0f);
}

TEST_F(CarouselSnapTest, AChoiceTheGarageRefusesIsFollowedBack) {
  game::CarouselSnap& snap = Snap<game::swipeCar>(4, 1);
  world_.Step();
  refuses_ = true;
  snap.Pick(1);
  // Long enough for the strip to reach item 1, pass the choice on and come back to item 2, which
  // is still the one shown. The refused choice must be offered once, not again each time the strip
  // rests.
  world_.Step(120);
  EXPECT_EQ(chosen_, std::vector<int>{1});
  EXPECT_FLOAT_EQ(bar_->value(), 2.0f / 3.0f);
  // Four items with stride 1 allow the choices 0 to 3, so these lie just below, just above and far
  // beyond the range. Each is dropped before it reaches `choose`.
  for (int bad : {-1, 4, 99}) {
    snap.Pick(bad);
    world_.Step(30);
  }
  EXPECT_EQ(chosen_, std::vector<int>{1}) << "no such choice";
}

// Seven items with stride 2 rest on items 0, 2, 4 and 6, which are the choices 0 to 3. `shown_`,
// `chosen_` and Pick count choices, while Sayac and the bar's position go by items.
TEST_F(CarouselSnapTest, TheLevelStripRestsOnlyOnItsEvenItems) {
  shown_ = 1;
  game::CarouselSnap& snap = Snap<game::swipeMenu>(7, 2);
  world_.Step();
  EXPECT_FLOAT_EQ(bar_->value(), 2.0f / 6.0f);
  const engine::PointerEvent drag;
  snap.OnBeginDrag(drag);
  // 0.5 * 6 is item 3, and 3 / 2 = 1.5 stops rounds up to choice 2, which is item 4.
  bar_->SetValue(0.5f);  // on the gap between the second and the third
  snap.OnEndDrag(drag);
  world_.Step(120);
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0], 2) << "half way rounds on";
  EXPECT_EQ(snap.carousel->Sayac, 4);
  snap.Pick(3);
  world_.Step(120);
  EXPECT_FLOAT_EQ(bar_->value(), 1.0f);
  EXPECT_EQ(chosen_.back(), 3);
}

TEST(CarBuyCamManagerTest, OpeningThePanelStartsTheShowAndItsEndFinishesIt) {
  testsupport::TestWorld world;
  engine::GameObject& panel = world.scene().CreateObject("AracAlCamPanel");
  // Hidden before the component is added, so that adding it does not already count as an opening.
  panel.SetActive(false);
  auto& show = panel.AddComponent<game::CarBuyCamManager>();
  int started = 0, ended = 0;
  show.AnimBasla.AddListener([&] { ++started; });
  show.AnimBitir.AddListener([&] { ++ended; });
  world.Step();
  EXPECT_EQ(started, 0) << "nothing at scene start while hidden";
  // The listener runs within SetActive, so the count is right without another frame.
  panel.SetActive(true);
  EXPECT_EQ(started, 1);
  // The end of the show is reported by calling this method; here the test calls it in place of the
  // animation.
  show.AnimSonu();
  EXPECT_EQ(ended, 1);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(started, 2);
}

}  // namespace
