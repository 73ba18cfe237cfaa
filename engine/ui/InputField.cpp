/*
 * Filters typed or assigned text one UTF-8 character at a time and keeps the label and placeholder
 * in step with the result. SetText and the key handling both build a new string through Append,
 * which asks Accepts about each character, and hand it to Assign, which stores, shows and
 * announces it. Focus is not stored here: the scene's UiEventSystem holds it, and the field asks
 * it or requests a change.
 */
#include "engine/ui/InputField.h"

#include <cstddef>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

DK_REFLECT(InputField) {
  DK_FIELD(contentType);
  DK_FIELD(characterLimit);
  DK_OP(text);
  DK_OP(SetText);
  DK_OP(isFocused);
  DK_OP(ActivateInputField);
  DK_OP(DeactivateInputField);
}

namespace {

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the UTF-8 character starting at `at`; 0 for a malformed one.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. `at` must lie inside
  // the text.
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[at + i])) return 0;
  }
  return length;
}

// Counts the bytes that start a character, so "é1" is three bytes but two characters.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// Applies to Standard fields too, so a newline or tab in the typed text never enters the field.
bool IsControl(std::string_view character) {
  const auto c = static_cast<unsigned char>(character[0]);
  return character.size() == 1 && (c < 0x20 || c == 0x7F);
}

bool IsDigit(std::string_view character) {
  return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace

bool InputField::Accepts(const std::string& text, std::string_view character) const {
  if (IsControl(character)) return false;
  // Checked against the text built so far, so a refused character uses up no room: with limit 3,
  // "12a34" in an integer field becomes "123".
  if (characterLimit > 0 && CharacterCount(text) >= static_cast<std::size_t>(characterLimit)) {
    return false;
  }
  // The caret is always at the end, so a sign can only come first.
  const bool sign = character == "-" && text.empty();
  switch (contentType) {
    case ContentType::Standard:
      return true;
    case ContentType::IntegerNumber:
      return IsDigit(character) || sign;
    // Only the next character is judged, so unfinished numbers such as "-" or a lone separator are
    // accepted.
    case ContentType::DecimalNumber:
      return IsDigit(character) || sign ||
             (character == culture.decimalSeparator() &&
              text.find(culture.decimalSeparator()) == std::string::npos);
  }
  return false;
}

// Only `typed` is checked; what `text` already holds is kept even if the content type or limit has
// changed since.
std::string InputField::Append(std::string text, std::string_view typed) const {
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t length = CharacterLength(typed, at);
    if (length == 0) {
      ++at;  // a stray byte is not a character
      continue;
    }
    const std::string_view character = typed.substr(at, length);
    if (Accepts(text, character)) text += character;
    at += length;
  }
  return text;
}

std::string InputField::Filtered(std::string_view text) const {
  return Append({}, text);
}

// Equal text stops here, so a listener that sets the same text again does not loop. The text is
// stored and shown before listeners run, so they read the new value.
void InputField::Assign(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

Text* InputField::textComponent() const {
  return textComponent_.get();
}

Graphic* InputField::placeholder() const {
  return placeholder_.get();
}

void InputField::SetTextComponent(Text* label) {
  textComponent_ = Ref<Text>(label);
  // Typed "<b>" is just text.
  if (label) label->SetSupportRichText(false);
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = Ref<Graphic>(placeholder);
  Show();
}

void InputField::Show() {
  if (Text* label = textComponent_.get()) label->SetText(text_);
  if (Graphic* placeholder = placeholder_.get()) placeholder->SetEnabled(text_.empty());
}

bool InputField::isFocused() const {
  const auto* events = scene().FindSystem<UiEventSystem>();
  return events && events->focusedField() == this;
}

void InputField::ActivateInputField() {
  if (IsInteractable()) scene().System<UiEventSystem>().Focus(this);
}

void InputField::DeactivateInputField() {
  if (isFocused()) scene().System<UiEventSystem>().Focus(nullptr);
}

void InputField::EndEdit() {
  onEndEdit.Invoke(text_);
}

void InputField::ProcessKeys(const Input& input) {
  if (!isFocused()) return;
  std::string edited = text_;
  if (input.GetKeyDown("backspace")) {
    // Bytes come off the end until a lead byte has gone, which removes a whole character: "é"
    // takes two passes.
    while (!edited.empty()) {
      const char last = edited.back();
      edited.pop_back();
      if (!IsContinuation(last)) break;
    }
  }
  // Backspace is applied before the typed text, so a full field can swap its last character in one
  // frame, and listeners hear of the net change once.
  Assign(Append(std::move(edited), input.typedText()), true);
  // Enter comes last, so text typed in the same frame belongs to the edit it ends.
  if (input.GetKeyDown("return") || input.GetKeyDown("enter") || input.GetKeyDown("keypad enter")) {
    DeactivateInputField();
  }
}

void InputField::OnPointerClick(const PointerEvent&) {
  ActivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // No onEndEdit from here: the field may be on its way out with its whole panel.
  if (auto* events = scene().FindSystem<UiEventSystem>()) events->DropFocus(*this);
}

}  // namespace engine
