#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A label. Its text may carry colour, bold and italic tags (engine/text/RichText.h), kept as
// styled runs for the painter; a run without a colour uses the label's own.
class Text final : public Graphic {
  DK_COMPONENT(Text, Graphic)
 public:
  int fontSize = 32;
  TextAlignment alignment = TextAlignment::UpperLeft;

  // As set, tags included.
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  // What the player reads.
  const std::string& plainText() const { return plainText_; }
  const std::vector<TextRun>& runs() const { return runs_; }
  // What a run is drawn in: its own colour, or the label's.
  Color ColorOf(const TextRun& run) const;

  // Off for text the player typed, where "<b>" is just text.
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool support);

 private:
  void Parse();

  std::string text_;
  std::string plainText_;
  std::vector<TextRun> runs_;
  bool supportRichText_ = true;
};

}  // namespace engine
