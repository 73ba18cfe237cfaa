/*
 * Feeds markup strings to ParseRichText and compares the list of runs it returns with the expected
 * one, then checks that StripRichText gives the text alone. Recognised tags vanish and style the
 * text that follows them, while malformed, unknown or unmatched tags stay in the text literally.
 * PrintTo lets GoogleTest show the runs in readable form when a comparison fails.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {

// Readable failure messages for run lists.
void PrintTo(const TextRun& run, std::ostream* out) {
  *out << '"' << run.text << '"';
  // An absent colour prints nothing, so a failure tells a run without a colour from one that is
  // explicitly white.
  if (run.color) {
    *out << " rgba(" << run.color->r << ',' << run.color->g << ',' << run.color->b << ','
         << run.color->a << ')';
  }
  if (run.bold) *out << " bold";
  if (run.italic) *out << " italic";
}

namespace {

const Rgba kWhite{1, 1, 1, 1};
const Rgba kRed{1, 0, 0, 1};
const Rgba kBlue{0, 0, 1, 1};
const Rgba kYellow{1, 1, 0, 1};

TextRun Plain(const char* text) {
  return TextRun{text, std::nullopt, false, false};
}
TextRun Colored(const char* text, Rgba color) {
  return TextRun{text, color, false, false};
}

TEST(RichText, SplitsIntoStyledRuns) {
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  // Closing a colour returns to the one around it, so the c after the blue b is red again.
  // Neighbours of equal style merge: grey and gray give the single run xy, and the dropped size
  // tags leave one plain run. Tags may close out of order, and the hex alpha 80 is 128 of 255.
  const Case cases[] = {
      {"", {}},
      {"plain", {Plain("plain")}},
      {"<color=white>abc</color>", {Colored("abc", kWhite)}},
      {"a<color=#FF0000>b</color>c", {Plain("a"), Colored("b", kRed), Plain("c")}},
      {"<color=#0000ff80>x", {Colored("x", Rgba{0, 0, 1, 128.0f / 255.0f})}},
      {"<COLOR=Yellow>x</Color>", {Colored("x", kYellow)}},
      {"<color=\"red\">x</color>", {Colored("x", kRed)}},
      {"<color=grey>x<color=gray>y",
       {Colored("xy", Rgba{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1})}},
      {"<color=red>a<color=blue>b</color>c</color>d",
       {Colored("a", kRed), Colored("b", kBlue), Colored("c", kRed), Plain("d")}},
      {"<b>x</b><i>y</i><b><i>z</i></b>",
       {TextRun{"x", std::nullopt, true, false}, TextRun{"y", std::nullopt, false, true},
        TextRun{"z", std::nullopt, true, true}}},
      {"<b><color=red>a</b>b</color>", {TextRun{"a", kRed, true, false}, Colored("b", kRed)}},
      {"<size=20>big</size> and <size=1.5>small</size>", {Plain("big and small")}},
      {"<b></b>x<i></i>", {Plain("x")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(ParseRichText(c.markup), c.runs);
  }
}

TEST(RichText, MalformedOrUnknownTagsStayAsText) {
  const char* literals[] = {
      "<color=nosuch>x</color>",
      "<color=#12345>x",
      "<color=#GGGGGG>x",
      "<color=#-12345>x",
      "<color=>x",
      "<color = red>x",
      "<colour=red>x",
      "<size=abc>x</size>",
      "<size=1.>x",
      "<size=>x",
      "</b>x",
      "</color>x",
      "<b",
      "a < b > c",
      "<>",
      "<u>x</u>",
  };
  for (const char* text : literals) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseRichText(text), std::vector<TextRun>{Plain(text)});
  }
  // The first < stays text, yet the tag right behind it still works. The parentheses keep the
  // macro from splitting the braced list at its commas.
  EXPECT_EQ(ParseRichText("<<b>x>"),
            (std::vector<TextRun>{Plain("<"), TextRun{"x>", std::nullopt, true, false}}));
}

TEST(RichText, StripGivesThePlainText) {
  struct Case {
    const char* markup;
    const char* plain;
  };
  const Case cases[] = {
      {"<color=#00FF00>+15,00</color> TL", "+15,00 TL"},
      {"<b>Raf</b> <i><size=12>3</size></i>", "Raf 3"},
      {"5 < 6 </color>", "5 < 6 </color>"},
      {"<color=red>unclosed", "unclosed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(StripRichText(c.markup), c.plain);
  }
}

}  // namespace
}  // namespace engine
