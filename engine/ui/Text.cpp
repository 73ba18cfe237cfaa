/*
 * Keeps the text as set together with the runs and plain text derived from it, which Parse
 * rebuilds whenever the text or the rich text switch really changes.
 */
#include "engine/ui/Text.h"

namespace engine {

DK_REFLECT(Text) {
  DK_FIELD(fontSize);
  DK_FIELD(alignment);
  DK_OP(text);
  DK_OP(SetText);
  DK_OP(plainText);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Parse();
}

void Text::SetSupportRichText(bool support) {
  if (support == supportRichText_) return;
  supportRichText_ = support;
  Parse();
}

Color Text::ColorOf(const TextRun& run) const {
  if (!run.color) return color;
  return Color{run.color->r, run.color->g, run.color->b, run.color->a};
}

void Text::Parse() {
  runs_.clear();
  if (!supportRichText_) {
    if (!text_.empty()) {
      // The single run sets no colour, so ColorOf falls back to the label's; empty text gives no
      // run at all.
      TextRun run;
      run.text = text_;
      runs_.push_back(std::move(run));
    }
  } else {
    runs_ = ParseRichText(text_);
  }
  plainText_.clear();
  for (const TextRun& run : runs_) plainText_ += run.text;
}

}  // namespace engine
