/*
 * Draws the how-to-play pages as textures, each one a picture made of flat shapes with a caption
 * below it. Small prop helpers paint furniture, people, keys and signs onto a TutorialSketch, and
 * the page functions combine them over an indoor or outdoor backdrop. The kPages table pairs each
 * page function with its caption and sets the reading order. TutorialPages() walks that table once
 * and wraps each entry in a deferred texture, so a page function runs only when its texture's
 * pixels are needed. Later shapes replace earlier ones, so the order of calls inside a page
 * decides what stands in front.
 */
#include "content/GameLevel/TutorialPages.h"

#include <iterator>
#include <string>

#include "content/GameLevel/TutorialSketch.h"
#include "game/GameLevel/GameManager.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;
using namespace sketch;

// Page size in sketch pixels. Props and pages use fixed coordinates, so changing it crops or pads
// the pictures instead of scaling them.
constexpr int kWidth = 512;
constexpr int kHeight = 288;
constexpr float kCaptionHeight = 64.0f;  // the caption strip along the bottom
constexpr float kGround = 110.0f;        // where the floor or the street ends at the back

constexpr Color kWall{0.86f, 0.82f, 0.72f, 1.0f};
constexpr Color kFloor{0.62f, 0.52f, 0.40f, 1.0f};
constexpr Color kSky{0.55f, 0.75f, 0.95f, 1.0f};
constexpr Color kGrass{0.35f, 0.62f, 0.32f, 1.0f};
constexpr Color kRoad{0.35f, 0.35f, 0.38f, 1.0f};
constexpr Color kWood{0.55f, 0.36f, 0.20f, 1.0f};
constexpr Color kWoodDark{0.40f, 0.25f, 0.13f, 1.0f};
constexpr Color kMetal{0.62f, 0.65f, 0.70f, 1.0f};
constexpr Color kScreen{0.15f, 0.20f, 0.30f, 1.0f};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1.0f};
constexpr Color kWhite = Color::white;

// Backdrops.

void Indoors(TutorialSketch& s) {
  // The wall fills everything above the caption strip, then the floor repaints its lower part, y
  // 64 to 110. In the other order the wall would hide the floor.
  s.Rect(0, kCaptionHeight, kWidth, kHeight - kCaptionHeight, kWall);
  s.Rect(0, kCaptionHeight, kWidth, kGround - kCaptionHeight, kFloor);
}

void Outdoors(TutorialSketch& s) {
  s.Rect(0, kCaptionHeight, kWidth, kHeight - kCaptionHeight, kSky);
  s.Rect(0, kCaptionHeight, kWidth, kGround - kCaptionHeight, kGrass);
  // The road takes y 64 to 90 and leaves grass from 90 to 110, so a prop placed at y 90 stands on
  // the road's far edge.
  s.Rect(0, kCaptionHeight, kWidth, 26, kRoad);
}

// Props. (x, y) is the bottom-left corner unless a centre is asked for.

void Shelf(TutorialSketch& s, float x, float y, float w, float h, bool stocked,
           Color frame = kWood) {
  // Must stay at least 2, because the board spacing below divides by kBoards - 1.
  constexpr int kBoards = 3;
  s.Rect(x, y, 8, h, frame);
  s.Rect(x + w - 8, y, 8, h, frame);
  for (int b = 0; b < kBoards; ++b) {
    // Spreads the board centres evenly from y + 6 to y + h - 6. With y = 96 and h = 140 they lie
    // at 102, 166 and 230.
    const float boardY = y + 6 + (h - 12) * static_cast<float>(b) / (kBoards - 1);
    s.Rect(x, boardY - 3, w, 6, frame);
    // The top board stays empty even on a stocked shelf, since goods there would stick out above
    // the frame.
    if (!stocked || b == kBoards - 1) continue;
    // Each board starts two colours further on, so goods standing above one another differ.
    int colour = b * 2;
    // Goods are 12 wide with 6 between them and must end before the right post. A shelf 110 wide
    // gets 5 per board, one 200 wide gets 10.
    for (float ix = x + 14; ix + 12 < x + w - 8; ix += 18) {
      s.Rect(ix, boardY + 3, 12, 22, kGoods[colour++ % std::size(kGoods)]);
    }
  }
}

void Box(TutorialSketch& s, float x, float y, float size) {
  s.Rect(x, y, size, size, kCardboard);
  s.Rect(x + size * 0.42f, y, size * 0.16f, size, kTape);
  // The outline comes last so that it covers the ends of the tape.
  s.Frame(x, y, size, size, 2, kWoodDark);
}

void Register(TutorialSketch& s, float x, float y) {
  s.Rect(x, y, 120, 56, {0.35f, 0.40f, 0.50f, 1.0f});
  s.Rect(x, y + 50, 120, 8, kInk);
  s.Rect(x + 80, y + 58, 8, 18, kInk);
  // Starts 2 pixels below the top of the pole, so the two join without a gap.
  s.Rect(x + 66, y + 74, 40, 28, kScreen);
  s.Rect(x + 70, y + 78, 32, 20, kGreen);
  s.Rect(x + 12, y + 14, 50, 16, kInk);
}

// Here x is the middle of the body and y the feet. The figure is 90 high: legs to y + 30, shirt to
// y + 66, and the head from there to y + 90.
void Person(TutorialSketch& s, float x, float y, Color shirt) {
  s.Rect(x - 10, y, 8, 30, kInk);
  s.Rect(x + 2, y, 8, 30, kInk);
  s.Rect(x - 14, y + 30, 28, 36, shirt);
  s.Circle({x, y + 78}, 12, kSkin);
}

void Device(TutorialSketch& s, float x, float y, float w, float h) {
  s.Rect(x, y, w, h, kInk);
  s.Rect(x + 10, y + 10, w - 20, h - 20, kScreen);
}

void Stick(TutorialSketch& s, Vec2 centre, float radius) {
  s.Circle(centre, radius, {0.30f, 0.35f, 0.45f, 1.0f});
  s.Ring(centre, radius, 4, kWhite);
  // The knob sits above the centre, as if pushed forward. Its far edge reaches 0.35 + 0.4 = 0.75
  // of the radius, so at radius 44 it ends at 33, inside the ring's inner edge at 40.
  s.Circle(centre + Vec2(0, radius * 0.35f), radius * 0.4f, kWhite);
}

// A keycap `w` wide with its label; the arrow keys draw their arrow over a blank one.
void Key(TutorialSketch& s, float x, float y, float w, const char* label) {
  s.Rect(x, y, w, 40, {0.45f, 0.47f, 0.52f, 1.0f});
  // The lighter face leaves the lowest 5 pixels of the darker base showing, which gives the key
  // its depth.
  s.Rect(x, y + 5, w, 35, {0.94f, 0.94f, 0.96f, 1.0f});
  // At scale 2 the letters are 14 high, so they fill y + 16 to y + 30, about the middle of the
  // face.
  s.Text(x + w / 2, y + 30, label, 2, kInk);
}

void ArrowKey(TutorialSketch& s, float x, float y, Vec2 direction) {
  // An empty label makes Text() draw nothing, leaving the face free for the arrow.
  Key(s, x, y, 40, "");
  const Vec2 centre{x + 20, y + 22};
  // The direction turned a quarter to the left. It must have length 1, or the arrow grows with it.
  // For {0, 1} at key (216, 196) the tip is (236, 228) and the base runs from (226, 210) to (246,
  // 210).
  const Vec2 side{-direction.y, direction.x};
  s.Triangle(centre + direction * 10.0f, centre - direction * 8.0f + side * 10.0f,
             centre - direction * 8.0f - side * 10.0f, kInk);
}

// A mouse seen from above, its left button held.
void Mouse(TutorialSketch& s, Vec2 centre) {
  s.Rect(centre.x - 16, centre.y - 26, 32, 38, kWhite);
  // The circle's centre lies on the top edge of the body, so only its upper half adds to the shape
  // and rounds the front.
  s.Circle({centre.x, centre.y + 12}, 16, kWhite);
  s.Rect(centre.x - 14, centre.y + 6, 13, 18, kYellow);
  s.Line({centre.x, centre.y + 28}, {centre.x, centre.y + 4}, 2, kInk);
}

void Tag(TutorialSketch& s, Vec2 centre, const char* price, Color ink = kInk) {
  s.Rect(centre.x - 46, centre.y - 20, 92, 40, kWhite);
  s.Frame(centre.x - 46, centre.y - 20, 92, 40, 3, ink);
  // Text 14 high with its top at + 7 is centred on the tag. Seven characters are 82 wide and still
  // fit inside the frame; eight would be 94, wider than the tag.
  s.Text(centre.x, centre.y + 7, price, 2, ink);
}

void Coin(TutorialSketch& s, Vec2 centre, float radius) {
  s.Circle(centre, radius, kYellow);
  s.Ring(centre, radius * 0.7f, 2, {0.80f, 0.60f, 0.10f, 1.0f});
}

void Banknote(TutorialSketch& s, float x, float y) {
  s.Rect(x, y, 90, 46, {0.45f, 0.70f, 0.45f, 1.0f});
  s.Frame(x, y, 90, 46, 3, {0.25f, 0.45f, 0.25f, 1.0f});
  s.Circle({x + 45, y + 23}, 12, {0.30f, 0.55f, 0.30f, 1.0f});
}

void Card(TutorialSketch& s, float x, float y) {
  s.Rect(x, y, 100, 62, kBlue);
  s.Rect(x, y + 40, 100, 10, kInk);
  s.Rect(x + 12, y + 12, 20, 16, kYellow);
}

void Check(TutorialSketch& s, Vec2 centre) {
  s.Circle(centre, 26, kGreen);
  // Both strokes share the point (-3, -11), where their rounded ends make a smooth corner.
  s.Line(centre + Vec2(-13, 0), centre + Vec2(-3, -11), 7, kWhite);
  s.Line(centre + Vec2(-3, -11), centre + Vec2(14, 11), 7, kWhite);
}

// Draws a sign; the function of the same name in TutorialSketch.cpp is a separate, file-local
// piece of geometry.
void Cross(TutorialSketch& s, Vec2 centre) {
  s.Circle(centre, 26, kRed);
  s.Line(centre + Vec2(-11, -11), centre + Vec2(11, 11), 7, kWhite);
  s.Line(centre + Vec2(-11, 11), centre + Vec2(11, -11), 7, kWhite);
}

void Padlock(TutorialSketch& s, Vec2 centre) {
  // The body painted next reaches up to the ring's centre and hides its lower half, which leaves
  // the upper half as the shackle.
  s.Ring(centre + Vec2(0, 10), 13, 5, kYellow);
  s.Rect(centre.x - 17, centre.y - 16, 34, 26, kYellow);
}

void StoreFront(TutorialSketch& s, float x, float y, float w, float h, const char* sign,
                Color signColor) {
  s.Rect(x, y, w, h, {0.90f, 0.88f, 0.84f, 1.0f});
  // Stripes come in pairs 30 wide, and a pair that has begun is painted whole. The width should
  // therefore be a multiple of 30, or the awning runs past the wall; 240 gives 8 pairs.
  for (float ax = x; ax < x + w; ax += 30) {
    s.Rect(ax, y + h - 50, 15, 24, kRed);
    s.Rect(ax + 15, y + h - 50, 15, 24, kWhite);
  }
  s.Rect(x + 20, y + h - 22, w - 40, 22, signColor);
  s.Text(x + w / 2, y + h - 4, sign, 2, kWhite);
  s.Rect(x + w / 2 - 24, y, 48, 70, kWoodDark);
  // Both windows keep 16 pixels to the wall's edge and 16 to the door. At w = 240 they are 64
  // wide, and at 112 or less nothing is left of them.
  s.Rect(x + 16, y + 30, w / 2 - 56, 50, {0.70f, 0.85f, 0.95f, 1.0f});
  s.Rect(x + w / 2 + 40, y + 30, w / 2 - 56, 50, {0.70f, 0.85f, 0.95f, 1.0f});
}

void Truck(TutorialSketch& s, float x, float y) {
  s.Rect(x, y + 12, 120, 64, kWhite);
  s.Frame(x, y + 12, 120, 64, 3, kInk);
  s.Rect(x + 120, y + 12, 46, 44, kBlue);
  s.Rect(x + 132, y + 34, 24, 16, {0.70f, 0.85f, 0.95f, 1.0f});
  s.Circle({x + 30, y + 12}, 13, kInk);
  s.Circle({x + 140, y + 12}, 13, kInk);
}

// A row of menu buttons; covered ones sit under a lock.
void MenuButtons(TutorialSketch& s, float x, float y, int count, int lockedFrom) {
  // Buttons are 54 wide and 62 apart, which leaves gaps of 8.
  for (int i = 0; i < count; ++i) {
    const float bx = x + static_cast<float>(i) * 62;
    s.Rect(bx, y, 54, 54, kBlue);
    Shelf(s, bx + 10, y + 8, 34, 38, false, kWhite);
    // `lockedFrom` is the index of the first locked button, so passing `count` locks none. With 5
    // and 3, the last two are locked.
    if (i >= lockedFrom) {
      // Shapes overwrite without blending, so this cover hides the button completely and the
      // padlock has to follow it.
      s.Rect(bx, y, 54, 54, {0.05f, 0.05f, 0.07f, 1.0f});
      Padlock(s, {bx + 27, y + 24});
    }
  }
}

// The pages.

void Welcome(TutorialSketch& s) {
  Outdoors(s);
  StoreFront(s, 136, 90, 240, 160, "MY STORE", kBlue);
  Person(s, 420, 92, kGreen);
}

void KeysAndMouse(TutorialSketch& s) {
  Indoors(s);
  Key(s, 64, 196, 40, "W");
  Key(s, 18, 150, 40, "A");
  Key(s, 64, 150, 40, "S");
  Key(s, 110, 150, 40, "D");
  ArrowKey(s, 216, 196, {0, 1});
  ArrowKey(s, 170, 150, {-1, 0});
  ArrowKey(s, 216, 150, {0, -1});
  ArrowKey(s, 262, 150, {1, 0});
  Person(s, 150, 72, kGreen);
  s.Arrow({150, 168}, {150, 186}, 5, kYellow);
  // The screen, its right half where a drag turns the view.
  Device(s, 320, 76, 180, 190);
  // Starts at x 410, the middle of the device (320 + 180 / 2).
  s.Rect(410, 86, 80, 170, {0.25f, 0.30f, 0.40f, 1.0f});
  Mouse(s, {450, 150});
  s.Arrow({440, 216}, {414, 216}, 5, kYellow);
  s.Arrow({460, 216}, {486, 216}, 5, kYellow);
}

void MoreKeys(TutorialSketch& s) {
  Indoors(s);
  Key(s, 20, 210, 130, "SHIFT");
  Person(s, 70, 88, kGreen);
  for (int line = 0; line < 3; ++line) {
    const float y = 120.0f + 20.0f * static_cast<float>(line);
    s.Line({100, y}, {140, y}, 4, kYellow);
  }
  Key(s, 200, 210, 70, "ESC");
  s.Rect(212, 110, 16, 64, kInk);
  s.Rect(242, 110, 16, 64, kInk);
  // A button clicked with the pointer.
  s.Rect(320, 170, 160, 56, kBlue);
  s.Text(400, 206, "BUILD", 2, kWhite);
  // The pointer is painted after the button because its tip lies on it.
  s.Triangle({420, 180}, {420, 120}, {462, 140}, kInk);
  s.Line({430, 140}, {446, 106}, 7, kInk);
}

void TouchControls(TutorialSketch& s) {
  Indoors(s);
  Device(s, 46, 76, 420, 200);
  Stick(s, {130, 150}, 44);
  s.Arrow({130, 206}, {130, 250}, 6, kYellow);
  s.Rect(300, 96, 150, 160, {0.25f, 0.30f, 0.40f, 1.0f});
  s.Arrow({360, 176}, {310, 176}, 6, kYellow);
  s.Arrow({390, 176}, {440, 176}, 6, kYellow);
}

void TabletPages(TutorialSketch& s) {
  Indoors(s);
  Device(s, 96, 76, 320, 200);
  const Color tabs[] = {kBlue, kGreen, kYellow, kMetal};
  // Tabs run downwards from y 230 in steps of 38, since y grows upwards.
  for (int i = 0; i < 4; ++i) s.Rect(116, 230 - 38.0f * i, 60, 28, tabs[i]);
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) s.Rect(196 + 66.0f * c, 186 - 70.0f * r, 54, 54, kBlue);
  }
}

void BuildMenu(TutorialSketch& s) {
  Indoors(s);
  Device(s, 30, 90, 190, 170);
  MenuButtons(s, 50, 180, 2, 2);
  // Marks the first button: 2 pixels further out than its 54 x 54 square on each side.
  s.Frame(48, 178, 58, 58, 3, kYellow);
  s.Arrow({230, 175}, {290, 175}, 8, kYellow);
  Shelf(s, 310, 96, 130, 140, false);
  Coin(s, {470, 230}, 22);
}

void FreeOrBlocked(TutorialSketch& s) {
  Indoors(s);
  Person(s, 40, 88, kBlue);
  Shelf(s, 76, 90, 110, 130, false, kGreen);
  Check(s, {220, 236});
  Shelf(s, 284, 96, 110, 130, true);
  // Overlaps the stocked shelf from x 344 to 394 and is painted after it, so the blocked shelf
  // shows in front.
  Shelf(s, 344, 86, 110, 130, false, kRed);
  Cross(s, {480, 236});
}

void TurnAndPlace(TutorialSketch& s) {
  Indoors(s);
  Shelf(s, 190, 100, 130, 140, false, kGreen);
  s.Arrow({170, 250}, {110, 200}, 7, kYellow);
  s.Arrow({340, 250}, {400, 200}, 7, kYellow);
  s.Rect(196, 72, 120, 24, kGreen);
  s.Text(256, 90, "PLACE", 2, kWhite);
}

void NeedRegister(TutorialSketch& s) {
  Indoors(s);
  // The person comes before the register, so that the register covers the legs and the person
  // stands behind it.
  Person(s, 250, 120, kYellow);
  Register(s, 190, 84);
  Check(s, {420, 220});
}

void Locks(TutorialSketch& s) {
  Indoors(s);
  Device(s, 70, 80, 372, 190);
  MenuButtons(s, 100, 170, 5, 3);
  s.Text(256, 140, "6,000", 3, kYellow);
}

void Ordering(TutorialSketch& s) {
  Indoors(s);
  Device(s, 30, 80, 300, 196);
  for (int r = 0; r < 4; ++r) {
    const float y = 228 - 40.0f * r;
    s.Rect(52, y, 24, 24, kGoods[r]);
    s.Rect(86, y + 6, 120, 12, kMetal);
    s.Text(262, y + 19, "X20", 2, kWhite);
  }
  s.Arrow({340, 176}, {384, 176}, 8, kYellow);
  Box(s, 400, 140, 70);
}

void Wholesaler(TutorialSketch& s) {
  Outdoors(s);
  s.Rect(40, 90, 220, 150, {0.70f, 0.75f, 0.85f, 1.0f});
  s.Rect(40, 222, 220, 18, kBlue);
  s.Rect(120, 90, 60, 80, kMetal);
  Truck(s, 290, 90);
  s.Text(360, 250, "-25%", 4, kRed);
}

void Cargo(TutorialSketch& s) {
  Outdoors(s);
  Truck(s, 40, 90);
  Box(s, 260, 92, 54);
  Box(s, 318, 92, 54);
  // Centred over the two lower boxes and resting on their tops, 92 + 54 = 146.
  Box(s, 289, 146, 54);
  Person(s, 430, 92, kBlue);
}

void StockRack(TutorialSketch& s) {
  Indoors(s);
  Shelf(s, 60, 90, 160, 170, false, kMetal);
  // 99 is the top of the rack's lowest board: 90 + 6 for its centre, plus half its thickness.
  Box(s, 80, 99, 56);
  Box(s, 146, 99, 56);
  Box(s, 80, 180, 56);
  s.Arrow({240, 176}, {290, 176}, 8, kYellow);
  s.Rect(310, 160, 170, 34, kInk);
  s.Rect(314, 164, 60, 26, kGreen);
  s.Text(395, 226, "12/40", 3, kInk);
}

void Arranging(TutorialSketch& s) {
  Indoors(s);
  s.Rect(30, 76, 150, 200, {0.09f, 0.11f, 0.15f, 1.0f});
  for (int r = 0; r < 4; ++r) {
    const float y = 232 - 46.0f * r;
    s.Rect(40, y, 130, 36, {0.17f, 0.20f, 0.26f, 1.0f});
    s.Rect(48, y + 6, 24, 24, kGoods[r]);
    s.Text(140, y + 26, "X7", 2, kWhite);
  }
  // Surrounds the first row, which lies at (40, 232), with a margin of 2.
  s.Frame(38, 230, 134, 40, 3, kYellow);
  s.Arrow({190, 250}, {250, 220}, 7, kYellow);
  Shelf(s, 270, 90, 200, 170, true);
}

void Prices(TutorialSketch& s) {
  Indoors(s);
  Shelf(s, 40, 90, 200, 170, true);
  Tag(s, {360, 200}, "12.50");
  s.Rect(300, 130, 50, 40, kRed);
  s.Text(325, 160, "-", 3, kWhite);
  s.Rect(370, 130, 50, 40, kGreen);
  s.Text(395, 160, "+", 3, kWhite);
}

void TooExpensive(TutorialSketch& s) {
  Indoors(s);
  Shelf(s, 40, 90, 200, 170, true);
  Person(s, 300, 88, kGreen);
  Tag(s, {400, 230}, "99.00", kRed);
  Cross(s, {400, 160});
}

void OpenShop(TutorialSketch& s) {
  Outdoors(s);
  StoreFront(s, 60, 90, 240, 160, "OPEN", kGreen);
  Person(s, 370, 92, kBlue);
  Person(s, 440, 92, kYellow);
  s.Arrow({350, 200}, {300, 180}, 6, kYellow);
}

void Checkout(TutorialSketch& s) {
  Indoors(s);
  Register(s, 60, 84);
  // The register's top bar ends at 84 + 58 = 142, so the products stand on it.
  s.Rect(72, 142, 20, 26, kGoods[0]);
  s.Rect(98, 142, 20, 26, kGoods[2]);
  // The hand scanner and its beam on the first product.
  s.Rect(20, 210, 34, 18, kInk);
  s.Rect(24, 190, 12, 22, kInk);
  // Runs from the scanner's front to the middle of the first product's top edge, so it must move
  // with either of them.
  s.Line({54, 218}, {82, 168}, 3, kRed);
  Person(s, 260, 88, kGreen);
  Person(s, 330, 88, kBlue);
  Person(s, 400, 88, kYellow);
}

void Payment(TutorialSketch& s) {
  Indoors(s);
  Card(s, 16, 170);
  s.Rect(136, 80, 112, 196, kInk);
  s.Rect(144, 240, 96, 28, kGreen);
  s.Text(192, 261, "24.50", 2, kInk);
  // Keys in reading order, three to a row. The loop below relies on there being 12.
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "<"};
  for (int k = 0; k < 12; ++k) {
    // The remainder gives the column and the whole-number quotient the row. "0" is k = 10, so
    // column 1 and row 3, at (178, 92).
    const float x = 146 + 32.0f * static_cast<float>(k % 3);
    const float y = 200 - 36.0f * static_cast<float>(k / 3);
    s.Rect(x, y, 28, 30, kMetal);
    s.Text(x + 14, y + 22, keys[k], 2, kInk);
  }
  Banknote(s, 280, 200);
  Banknote(s, 300, 180);
  Coin(s, {420, 214}, 18);
  Coin(s, {456, 196}, 14);
  s.Text(390, 150, "50-37=13", 3, kInk);
}

void StaffAndAds(TutorialSketch& s) {
  Indoors(s);
  Person(s, 90, 88, kYellow);
  Person(s, 150, 88, kYellow);
  s.Triangle({290, 190}, {370, 240}, {370, 140}, kRed);
  // Painted over the triangle's tip, so that the two shapes join.
  s.Rect(260, 174, 34, 32, kRed);
  s.Text(440, 210, "+%", 4, kGreen);
}

// One page: its caption, with '\n' between lines, and the function that paints the picture above
// it. A plain function pointer lets the table be constexpr.
struct Page {
  const char* caption;
  void (*draw)(TutorialSketch&);
};

// The position in this table is the page's place in the viewer and gives its texture name. A
// caption line can hold 42 characters (42 * 12 - 2 = 502 of 512 pixels), and the strip has room
// for two lines. Only characters with a glyph in the sketch's font are drawn.
constexpr Page kPages[] = {
    {"WELCOME TO YOUR OWN STORE!\nRUN IT WELL AND WATCH IT GROW.", Welcome},
    {"WALK: W A S D OR THE ARROW KEYS.\nLOOK: DRAG ON THE SCREEN'S RIGHT HALF.", KeysAndMouse},
    {"LEFT SHIFT: RUN. ESC: PAUSE AND HELP.\nCLICK A BUTTON TO USE IT.", MoreKeys},
    {"ON A TOUCH SCREEN: THE LEFT STICK\nWALKS, THE RIGHT PAD LOOKS AROUND.", TouchControls},
    {"THE TABLET BUILDS, ORDERS,\nADVERTISES AND HOLDS THE SETTINGS.", TabletPages},
    {"PICK A SHELF IN THE BUILD MENU.\nYOU PAY WHEN YOU PLACE IT.", BuildMenu},
    {"CARRY IT TO A SPOT: GREEN IS FREE,\nRED IS BLOCKED: MOVE ON A LITTLE.", FreeOrBlocked},
    {"TURN IT LEFT OR RIGHT,\nTHEN PRESS PLACE.", TurnAndPlace},
    {"YOU NEED AT LEAST ONE CASH\nREGISTER TO OPEN THE SHOP.", NeedRegister},
    {"LOCKED OBJECTS AND GOODS\nCAN BE BOUGHT FOR GOOD.", Locks},
    {"ORDER GOODS ON THE TABLET.\nTHEY COME IN BOXES OF 20.", Ordering},
    {"AT THE WHOLESALER EVERYTHING\nCOSTS 25% LESS.", Wholesaler},
    {"DRIVE OR WAIT FOR THE DELIVERY,\nTHEN PICK UP THE CARGO BOXES.", Cargo},
    {"PUT BOXES ON A STOCK RACK:\nTHEY SET HOW MUCH YOU CAN SHOW.", StockRack},
    {"ARRANGE A SHELF AND TAP A\nPRODUCT TO PUT ONE UNIT ON IT.", Arranging},
    {"SET EACH PRODUCT'S PRICE\nON ITS PRICE TAG.", Prices},
    {"PRICED TOO HIGH, A CUSTOMER\nLEAVES THE PRODUCT ON THE SHELF.", TooExpensive},
    {"OPEN THE SHOP AND THE\nCUSTOMERS COME IN.", OpenShop},
    {"AT THE REGISTER, SCAN\nTHE CUSTOMER'S PRODUCTS.", Checkout},
    {"CARD: TYPE IN THE EXACT AMOUNT.\nCASH: HAND BACK THE EXACT CHANGE.", Payment},
    {"HIRE STAFF AND ADVERTISE\nFOR MORE CUSTOMERS EVERY DAY.", StaffAndAds},
};
// Adding or removing a page also means changing the game's constant, or the build stops here.
static_assert(std::size(kPages) == game::GameManager::kTutorialPages);

// kPages is static, so the page outlives the texture that draws it later.
engine::TextureRef Draw(const Page& page, int number) {
  // Names run from "TutorialPage1" upwards. The ink background shows wherever a page paints
  // nothing.
  return TutorialSketch::Deferred("TutorialPage" + std::to_string(number), kWidth, kHeight, kInk,
                                  [&page](TutorialSketch& sketch) {
                                    page.draw(sketch);
                                    // The strip is painted after the page, so it covers whatever
                                    // the page drew below y 64.
                                    sketch.Rect(0, 0, kWidth, kCaptionHeight, kInk);
                                    // The first line takes y 52 down to 38 and the second 32 down
                                    // to 18. A third would start at 12 and be cut off at the
                                    // bottom.
                                    sketch.Text(kWidth / 2.0f, kCaptionHeight - 12.0f, page.caption,
                                                2, kWhite);
                                  });
}

}  // namespace

const std::vector<engine::TextureRef>& TutorialPages() {
  // The static is initialised by the first call, even if several threads arrive together, and
  // later calls return the same vector. Building it only creates the deferred textures; it paints
  // no page.
  static const std::vector<engine::TextureRef> pages = [] {
    std::vector<engine::TextureRef> drawn;
    int number = 1;
    for (const Page& page : kPages) drawn.push_back(Draw(page, number++));
    return drawn;
  }();
  return pages;
}

}  // namespace content
