#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/text/Culture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Input;
class Text;

// A one-line text box. A click focuses it; while focused it takes the frame's typed text,
// Backspace deletes the last character and Enter ends the edit, as does pressing anything
// else. Number fields take only what can become a number, typed left to right.
class InputField : public Selectable, public PointerClickHandler {
  DK_COMPONENT(InputField, Selectable)
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber };

  // These apply to text set or typed from then on.
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // characters (not bytes); 0 for no limit
  // A decimal field takes this culture's decimal separator.
  Culture culture = Culture::Invariant();

  // Fires with the new text whenever it changes, by typing or by SetText.
  UiEvent<std::string> onValueChanged;
  // Fires with the text when an edit ends.
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // What the content type or the limit refuses is dropped, as when typed.
  void SetText(std::string_view text) { Assign(Filtered(text), true); }
  void SetTextWithoutNotify(std::string_view text) { Assign(Filtered(text), false); }
  // The text the field would hold if `text` were typed into it empty.
  std::string Filtered(std::string_view text) const;

  // The label showing the text (its rich text is turned off), and the graphic shown while the
  // text is empty.
  Text* textComponent() const;
  void SetTextComponent(Text* label);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const;
  // Focus by code; refused while not interactable.
  void ActivateInputField();
  // Ends the edit if focused.
  void DeactivateInputField();

  // The UI event system passes the frame's keys to the focused field.
  void ProcessKeys(const Input& input);

  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 private:
  friend class UiEventSystem;
  // The edit ends once the focus has moved away.
  void EndEdit();
  void Assign(std::string text, bool notify);
  // `text` with `typed` appended character by character, dropping what is refused.
  std::string Append(std::string text, std::string_view typed) const;
  bool Accepts(const std::string& text, std::string_view character) const;
  void Show();

  std::string text_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine
