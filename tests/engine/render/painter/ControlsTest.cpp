/*
 * Paints UI controls into an offscreen target and judges them by the colours that come out. A test
 * builds a control from panels and texts on one canvas, changes its state, calls Paint, and then
 * samples with At, Coverage or BoundsOf. Those read the pixels of the last Paint, so each change
 * of state needs a new one. Positions are in canvas units, two to a pixel here.
 */
#include <cstdlib>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/render/painter/PainterFixture.h"

namespace engine::paintertest {
namespace {

constexpr Color kButtonBlue{0.2f, 0.4f, 0.9f, 1.0f};

bool IsWhite(Rgba8 p) {
  return p.r > 230 && p.g > 230 && p.b > 230;
}

// Black has equal channels as well, so it is ruled out first; otherwise an unpainted spot would
// pass as grey.
bool IsGrey(Rgba8 p) {
  return !IsBlack(p) && std::abs(p.r - p.g) < 6 && std::abs(p.g - p.b) < 6;
}

class ControlsTest : public PainterTest {
 protected:
  GameObject& canvas() { return canvas_.gameObject(); }
  // Made while the fixture is constructed, after the base class has its scene, so derived
  // constructors can already add objects to it.
  Canvas& canvas_ = MakeCanvas("Canvas");
};

TEST_F(ControlsTest, ButtonShowsPressedAndNotInteractableStates) {
  Image& face = Panel("Button", canvas(), Vec2(400.0f), Vec2(600.0f, 200.0f), kButtonBlue);
  Button& button = face.gameObject().AddComponent<Button>();
  Text& caption = Box("Caption", face.gameObject(), Vec2(0.0f), Vec2(200.0f)).AddComponent<Text>();
  caption.color = Color::yellow;
  caption.SetText("OK");
  // The middle of the button, which spans 400 to 1000 by 400 to 600. The caption ends at x 600, so
  // its letters cannot disturb the sample.
  const Vec2 inside(700.0f, 500.0f);
  Paint();
  const Rgba8 normal = At(inside);
  EXPECT_GT(normal.b, normal.r + 100);

  button.OnPointerDown(PointerEvent{});
  Paint();
  const Rgba8 pressed = At(inside);
  EXPECT_LT(pressed.b, normal.b - 30);
  // Pressed is a darker shade of the same blue, not the grey of a disabled button.
  EXPECT_GT(pressed.b, pressed.r + 60);
  // Released before it is disabled, so the grey below comes from the disabled state alone.
  button.OnPointerUp(PointerEvent{});

  button.interactable = false;
  Paint();
  EXPECT_TRUE(IsGrey(At(inside)));
  // Its caption greys with it: no yellow left anywhere.
  EXPECT_FLOAT_EQ(Coverage(Vec2(400.0f), Vec2(200.0f), [](Rgba8 p) { return p.r > p.b + 40; }),
                  0.0f);
}

TEST_F(ControlsTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
  Image& background = Panel("Toggle", canvas(), Vec2(400.0f), Vec2(200.0f), Color::grey);
  Toggle& toggle = background.gameObject().AddComponent<Toggle>();
  Image& mark =
      Panel("Checkmark", background.gameObject(), Vec2(20.0f), Vec2(160.0f), Color::white);
  toggle.SetGraphic(&mark);
  toggle.SetIsOn(true);
  Paint();
  // The mark's box is 80 by 80 pixels, so the limits below allow between 640 and 3840 white ones.
  const float onCover = Coverage(Vec2(420.0f), Vec2(160.0f), IsWhite);
  // A tick, not a filled square.
  EXPECT_GT(onCover, 0.1f);
  EXPECT_LT(onCover, 0.6f);
  toggle.SetIsOn(false);
  Paint();
  EXPECT_FLOAT_EQ(Coverage(Vec2(420.0f), Vec2(160.0f), IsWhite), 0.0f);
}

TEST_F(ControlsTest, SliderFillFollowsTheValue) {
  Image& track = Panel("Slider", canvas(), Vec2(400.0f), Vec2(800.0f, 100.0f), Color::grey);
  Slider& slider = track.gameObject().AddComponent<Slider>();
  Image& fill = Panel("Fill", track.gameObject(), Vec2(0.0f), Vec2(0.0f), Color::red);
  // Anchored from corner to corner with no size of its own, the fill takes its extent from its
  // anchors within the track.
  fill.rectTransform().SetAnchors(Vec2(0.0f), Vec2(1.0f));
  slider.SetFillRect(&fill.rectTransform());
  const auto isRed = [](Rgba8 p) { return p.r > 200 && p.g < 40; };
  for (const float value : {0.25f, 0.75f}) {
    slider.SetValue(value);
    Paint();
    // The track is 400 pixels wide, so a value of 0.25 should redden about 100 columns; the
    // tolerance is worth 12.
    EXPECT_NEAR(Coverage(Vec2(400.0f), Vec2(800.0f, 100.0f), isRed), value, 0.03f) << value;
  }
}

class InputFieldTest : public ControlsTest {
 protected:
  InputFieldTest() {
    Image& box = Panel("Field", canvas(), Vec2(400.0f), Vec2(800.0f, 120.0f), Color::black);
    field = &box.gameObject().AddComponent<InputField>();
    label = &Box("Text", box.gameObject(), Vec2(20.0f, 0.0f), Vec2(760.0f, 120.0f))
                 .AddComponent<Text>();
    label->fontSize = 60;
    label->alignment = TextAlignment::MiddleLeft;
    Text& hint = Box("Placeholder", box.gameObject(), Vec2(20.0f, 0.0f), Vec2(760.0f, 120.0f))
                     .AddComponent<Text>();
    hint.fontSize = 60;
    // Green comes out near 153 with no red, so the placeholder can be told from both the white
    // text and the black field.
    hint.color = Color{0.0f, 0.6f, 0.0f, 1.0f};
    hint.SetText("Name");
    field->SetTextComponent(label);
    field->SetPlaceholder(&hint);
  }
  // In an empty field only the caret is white, so white pixels here mean a visible caret. With
  // text in the field this would count letters too.
  float CaretCover() { return Coverage(Vec2(400.0f), Vec2(800.0f, 120.0f), IsWhite); }
  void Wait(int tenthsOfASecond) {
    for (int i = 0; i < tenthsOfASecond; ++i) clock.BeginFrame(0.1f);
  }

  InputField* field = nullptr;
  Text* label = nullptr;
};

TEST_F(InputFieldTest, FocusedEmptyFieldBlinksItsCaretOverThePlaceholder) {
  const auto isPlaceholder = [](Rgba8 p) { return p.g > 100 && p.r < 30; };
  Paint();
  EXPECT_GT(Coverage(Vec2(400.0f), Vec2(800.0f, 120.0f), isPlaceholder), 0.0f);
  EXPECT_FLOAT_EQ(CaretCover(), 0.0f);

  field->ActivateInputField();
  Paint();
  EXPECT_GT(CaretCover(), 0.0f);
  // The caret shows at once on focus, is gone after 0.6 seconds and is back after 1.1. The waits
  // stop between the changes, so small rounding in the clock does not matter.
  Wait(6);
  Paint();
  EXPECT_FLOAT_EQ(CaretCover(), 0.0f);
  Wait(5);
  Paint();
  EXPECT_GT(CaretCover(), 0.0f);

  field->DeactivateInputField();
  Paint();
  EXPECT_FLOAT_EQ(CaretCover(), 0.0f);
}

TEST_F(InputFieldTest, CaretFollowsTheTypedText) {
  field->SetText("Hello");
  Paint();
  EXPECT_FLOAT_EQ(
      Coverage(Vec2(400.0f), Vec2(800.0f, 120.0f), [](Rgba8 p) { return p.g > 100 && p.r < 30; }),
      0.0f);
  // Measured before the field has focus, so this is the right edge of the letters alone.
  const int textEnd = BoundsOf(IsWhite).maxX;
  field->ActivateInputField();
  Paint();
  const int caretEnd = BoundsOf(IsWhite).maxX;
  EXPECT_GT(caretEnd, textEnd);
  // The caret may widen the white area by less than 12 pixels, so it stands right after the last
  // letter and not at the field's end.
  EXPECT_LT(caretEnd, textEnd + 12);
}

}  // namespace
}  // namespace engine::paintertest
