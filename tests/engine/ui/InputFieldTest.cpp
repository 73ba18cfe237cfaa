/*
 * Drives a text field with typed text, keys and touches, and checks its focus, filtering and
 * notifications. The fixture's listeners write changes and ends of edits into one log, so a test
 * can check their order as well as their number. Typed text and keys reach the field when a frame
 * runs, and it must hold the focus to take them. Text set by code and TypeText are checked without
 * running a frame.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputFields : public UiTest {
 protected:
  InputFields() {
    field.onValueChanged.AddListener(
        [this](const std::string& t) { log.push_back("changed " + t); });
    field.onEndEdit.AddListener([this](const std::string& t) { log.push_back("end " + t); });
  }

  // The key goes up after the frame has seen it down, so the next call counts as a fresh press:
  // three calls in a row delete three characters.
  void Key(const char* name) {
    input.SetKey(name, true);
    Frame();
    input.SetKey(name, false);
  }
  void Type(const char* text) {
    input.FeedText(text);
    Frame();
  }

  Canvas& canvas = MakeCanvas("Hud");
  InputField& field = Make<InputField>("Amount", canvas.gameObject(), {100, 100}, {400, 80});
  std::vector<std::string> log;
};

TEST_F(InputFields, TypingGoesToTheFocusedFieldUntilEnter) {
  Type("lost");
  EXPECT_TRUE(events().Click(field.gameObject()));
  EXPECT_TRUE(field.isFocused());
  Type("çay");
  Key("backspace");
  Key("backspace");
  Key("backspace");  // the two bytes of 'ç' go together
  Type("ğ1");
  Key("return");
  EXPECT_FALSE(field.isFocused());
  Type("x");
  EXPECT_EQ(field.text(), "ğ1");
  // One feed gives one notification however many characters it holds, so "ğ1" is logged once.
  // "lost" and "x" were typed without the focus and leave no trace.
  EXPECT_THAT(log, ElementsAre("changed çay", "changed ça", "changed ç", "changed ", "changed ğ1",
                               "end ğ1"));
}

TEST_F(InputFields, PressingAnythingElseEndsTheEdit) {
  Button& other = Make<Button>("Other", canvas.gameObject(), {1000, 100}, {200, 100});
  field.ActivateInputField();
  Type("5");
  Tap(CenterOf(field.gameObject()));
  EXPECT_TRUE(field.isFocused()) << "pressing the field itself keeps it";
  Tap(CenterOf(other.gameObject()));
  EXPECT_FALSE(field.isFocused());
  field.ActivateInputField();
  Tap(Vec2(900.0f, 500.0f));  // on no UI at all
  EXPECT_FALSE(field.isFocused());
  // Tapping the field itself logged no end, and taking the focus again logged nothing, so the two
  // ends come from the button and the empty spot.
  EXPECT_THAT(log, ElementsAre("changed 5", "end 5", "end 5"));
}

TEST_F(InputFields, AFieldGoingInactiveLosesTheFocusQuietly) {
  field.ActivateInputField();
  // Hiding the canvas makes the field inactive through its parent. The focus goes without an
  // onEndEdit call and does not return with the canvas.
  canvas.gameObject().SetActive(false);
  EXPECT_FALSE(field.isFocused());
  canvas.gameObject().SetActive(true);
  EXPECT_FALSE(field.isFocused());
  Type("1");
  EXPECT_THAT(log, IsEmpty());

  field.interactable = false;
  field.ActivateInputField();
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFields, ContentTypeAndLimitFilterWhatIsTyped) {
  using Content = InputField::ContentType;
  struct Case {
    Content type;
    int limit;
    const char* decimalSeparator;
    const char* typed;
    const char* text;
  };
  // A limit of 0 means no limit. In "1-2.5" the minus goes because it is not first and the point
  // because the type is an integer, leaving 125. The separator counts towards the limit: "12.345"
  // held to 4 is "12.3".
  const Case cases[] = {
      {Content::Standard, 0, ".", "Dükkan <b>1</b>", "Dükkan <b>1</b>"},
      {Content::Standard, 0, ".", "a\tb\nc", "abc"},
      {Content::Standard, 3, ".", "çöğü", "çöğ"},  // characters, not bytes
      {Content::IntegerNumber, 0, ".", "-12a3", "-123"},
      {Content::IntegerNumber, 0, ".", "1-2.5", "125"},
      {Content::DecimalNumber, 0, ".", "-3.1.4", "-3.14"},
      {Content::DecimalNumber, 0, ",", "3,5.2", "3,52"},
      {Content::DecimalNumber, 4, ".", "12.345", "12.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts from an empty field, so that what the case before left can't use up the limit or mix
    // with the typed text.
    field.SetTextWithoutNotify("");
    field.contentType = c.type;
    field.characterLimit = c.limit;
    field.culture = Culture(c.decimalSeparator, " ");
    field.ActivateInputField();
    Type(c.typed);
    EXPECT_EQ(field.text(), c.text);
    field.SetText(c.typed);
    EXPECT_EQ(field.text(), c.text) << "text set by code is held to the same rules";
  }
}

TEST_F(InputFields, TypeTextReplacesTheTextAndEndsTheEdit) {
  field.contentType = InputField::ContentType::DecimalNumber;
  field.SetTextWithoutNotify("7");
  EXPECT_TRUE(events().TypeText(field.gameObject(), "12.50"));
  EXPECT_EQ(field.text(), "12.50");
  EXPECT_FALSE(field.isFocused());
  EXPECT_THAT(log, ElementsAre("changed 12.50", "end 12.50"));

  log.clear();
  const UiActionResult refused = events().TypeText(field.gameObject(), "12,5");
  // Filtering would drop the comma and leave 125, a different number. The call is refused before
  // it touches the field, so the old text stays and the log remains empty.
  EXPECT_EQ(refused.why, "'Amount' would read \"125\", not \"12,5\"");
  EXPECT_EQ(field.text(), "12.50");
  field.interactable = false;
  EXPECT_EQ(events().TypeText(field.gameObject(), "1").why, "'Amount' is not interactable");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputFields, TheLabelShowsTheTextAsTypedAndThePlaceholderWhileEmpty) {
  Text& label = Panel("Label", field.gameObject(), {0, 0}, {400, 80}).AddComponent<Text>();
  Text& hint = Panel("Hint", field.gameObject(), {0, 0}, {400, 80}).AddComponent<Text>();
  field.SetTextComponent(&label);
  field.SetPlaceholder(&hint);
  EXPECT_TRUE(hint.enabled());
  field.SetText("<b>5</b>");
  EXPECT_EQ(label.plainText(), "<b>5</b>");
  EXPECT_FALSE(hint.enabled());
  field.SetText("");
  EXPECT_TRUE(hint.enabled());
}

}  // namespace
}  // namespace engine::uitest
