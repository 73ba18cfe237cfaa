#include "content/GameLevel/MapPictures.h"

#include <cmath>
#include <string>

#include "content/GameLevel/TutorialSketch.h"

namespace content {

namespace {

using engine::Color;
using engine::Vec2;

// Drawn at about twice the size they show at on a full-HD screen; the mipmaps smooth them.
constexpr int kSize = 64;
constexpr Vec2 kCentre{kSize / 2.0f, kSize / 2.0f};
constexpr int kArrowHeadings = 32;

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kOutline{0.08f, 0.09f, 0.11f, 1.0f};
constexpr Color kArrowFill{1.0f, 0.86f, 0.22f, 1.0f};
constexpr Color kCarton{0.82f, 0.62f, 0.36f, 1.0f};
constexpr Color kTape{0.62f, 0.44f, 0.24f, 1.0f};
constexpr Color kParkingBlue{0.15f, 0.40f, 0.85f, 1.0f};
constexpr Color kFuelRed{0.85f, 0.16f, 0.14f, 1.0f};
constexpr Color kVehicleBody{0.20f, 0.78f, 0.48f, 1.0f};
constexpr Color kGlass{0.72f, 0.88f, 0.96f, 1.0f};
constexpr Color kTyre{0.30f, 0.31f, 0.33f, 1.0f};

// A rounded square of side `2 * half` about the centre.
void RoundedSquare(TutorialSketch& sketch, float half, float radius, Color color) {
  const float inner = half - radius;
  sketch.Rect(kCentre.x - half, kCentre.y - inner, 2 * half, 2 * inner, color);
  sketch.Rect(kCentre.x - inner, kCentre.y - half, 2 * inner, 2 * half, color);
  for (float x : {-inner, inner}) {
    for (float y : {-inner, inner}) sketch.Circle(kCentre + Vec2(x, y), radius, color);
  }
}

// An arrowhead with a notched back, `scale` times the standard size, pointing along `forward`.
void Arrowhead(TutorialSketch& sketch, Vec2 forward, float scale, Color color) {
  const Vec2 right{forward.y, -forward.x};
  const Vec2 tip = kCentre + forward * (25.0f * scale);
  const Vec2 notch = kCentre - forward * (9.0f * scale);
  const Vec2 back = kCentre - forward * (19.0f * scale);
  const Vec2 left = back - right * (18.0f * scale);
  const Vec2 rightCorner = back + right * (18.0f * scale);
  sketch.Triangle(tip, left, notch, color);
  sketch.Triangle(tip, notch, rightCorner, color);
}

engine::TextureRef DrawArrow(int index) {
  const float heading = 2.0f * 3.14159265f * static_cast<float>(index) / kArrowHeadings;
  const Vec2 forward{std::sin(heading), std::cos(heading)};
  TutorialSketch sketch(kSize, kSize, kClear);
  Arrowhead(sketch, forward, 1.22f, kOutline);
  Arrowhead(sketch, forward, 1.0f, kArrowFill);
  return sketch.ToTexture("Map arrow " + std::to_string(index));
}

// A carton with a strip of tape down its middle.
void Carton(TutorialSketch& sketch, float x, float y, float side) {
  sketch.Rect(x - 2, y - 2, side + 4, side + 4, kOutline);
  sketch.Rect(x, y, side, side, kCarton);
  sketch.Rect(x + side / 2 - 2, y, 4, side, kTape);
}

}  // namespace

engine::TextureRef MapStorePicture() {
  static const engine::TextureRef picture = [] {
    // A shop front: a white awning over a white front with a dark door.
    TutorialSketch sketch(kSize, kSize, kClear);
    sketch.Rect(9, 5, 46, 50, kOutline);
    sketch.Rect(13, 9, 38, 30, Color::white);
    sketch.Rect(13, 41, 38, 10, Color::white);
    for (float x = 17.0f; x < 50.0f; x += 10.0f) sketch.Circle({x, 41.0f}, 5.0f, Color::white);
    sketch.Rect(27, 9, 11, 20, kOutline);
    return sketch.ToTexture("Map store");
  }();
  return picture;
}

engine::TextureRef MapWholesalerPicture() {
  static const engine::TextureRef picture = [] {
    TutorialSketch sketch(kSize, kSize, kClear);
    Carton(sketch, 7, 7, 24);
    Carton(sketch, 33, 7, 24);
    Carton(sketch, 20, 33, 24);
    return sketch.ToTexture("Map wholesaler");
  }();
  return picture;
}

engine::TextureRef MapParkingPicture() {
  static const engine::TextureRef picture = [] {
    TutorialSketch sketch(kSize, kSize, kClear);
    RoundedSquare(sketch, 30.0f, 9.0f, Color::white);
    RoundedSquare(sketch, 26.0f, 7.0f, kParkingBlue);
    sketch.Text(kCentre.x, 53.0f, "P", 6, Color::white);
    return sketch.ToTexture("Map parking");
  }();
  return picture;
}

engine::TextureRef MapFuelPicture() {
  static const engine::TextureRef picture = [] {
    // A pump: its body with a window, a hose curling down from the side to the nozzle.
    TutorialSketch sketch(kSize, kSize, kClear);
    sketch.Rect(12, 5, 30, 54, kOutline);
    sketch.Rect(15, 8, 24, 48, kFuelRed);
    sketch.Rect(19, 38, 16, 13, Color::white);
    sketch.Line({41.0f, 46.0f}, {52.0f, 42.0f}, 5.0f, kOutline);
    sketch.Line({52.0f, 42.0f}, {52.0f, 16.0f}, 5.0f, kOutline);
    sketch.Rect(47, 10, 10, 8, kOutline);
    return sketch.ToTexture("Map fuel");
  }();
  return picture;
}

engine::TextureRef MapVehiclePicture() {
  static const engine::TextureRef picture = [] {
    // Outlined first, then filled: the body, the cabin on it with two windows, two wheels.
    TutorialSketch sketch(kSize, kSize, kClear);
    sketch.Rect(3, 15, 58, 22, kOutline);
    sketch.Rect(15, 35, 32, 16, kOutline);
    sketch.Rect(5, 17, 54, 18, kVehicleBody);
    sketch.Rect(17, 35, 28, 14, kVehicleBody);
    sketch.Rect(20, 36, 10, 10, kGlass);
    sketch.Rect(33, 36, 9, 10, kGlass);
    for (float x : {17.0f, 47.0f}) {
      sketch.Circle({x, 15.0f}, 10.0f, kOutline);
      sketch.Circle({x, 15.0f}, 6.0f, kTyre);
    }
    return sketch.ToTexture("Map vehicle");
  }();
  return picture;
}

const std::vector<engine::TextureRef>& MapArrowPictures() {
  static const std::vector<engine::TextureRef> pictures = [] {
    std::vector<engine::TextureRef> drawn;
    for (int i = 0; i < kArrowHeadings; ++i) drawn.push_back(DrawArrow(i));
    return drawn;
  }();
  return pictures;
}

}  // namespace content
