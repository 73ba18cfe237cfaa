/*
 * Checks how the console's text goes in and out: splitting a script line into words, printing
 * values on one line and parsing numbers. The splitting and escaping tests run tables of cases,
 * and the escaping test also feeds printed text back through the splitter to prove the two agree.
 */
#include <gtest/gtest.h>

#include "tools/console/Arguments.h"
#include "tools/console/ValueFormat.h"

namespace console {
namespace {

// A '#' starts a comment only when it begins a word and a space follows: "Price#3" and "#12" stay
// words, while "# by id" is dropped. A backslash before an unknown letter disappears, and one at
// the very end of the line stays.
TEST(SplitArguments, SplitsLikeAShell) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"step 5", {"step", "5"}},
      {"  type  Field\t\"Ali Baba\"  ", {"type", "Field", "Ali Baba"}},
      {"pref set text plaka '34 ABC 12'", {"pref", "set", "text", "plaka", "34 ABC 12"}},
      {"click Door # the shop door", {"click", "Door"}},
      {"get text Price#3", {"get", "text", "Price#3"}},
      {"get name #12 # by id", {"get", "name", "#12"}},
      {R"(type Field "say \"hi\"")", {"type", "Field", "say \"hi\""}},
      {R"(type Field a\ b)", {"type", "Field", "a b"}},
      {"type Field \"\"", {"type", "Field", ""}},
      // The escapes the console prints read back the same inside double quotes and outside
      // quotes; single quotes keep a backslash.
      {R"(expect == "Limit \n4 boxes")", {"expect", "==", "Limit \n4 boxes"}},
      {R"(type Field two\nlines)", {"type", "Field", "two\nlines"}},
      {R"(type Field "a\rb")", {"type", "Field", "a\rb"}},
      {R"(type Field "C:\\dir" C:\\dir)", {"type", "Field", "C:\\dir", "C:\\dir"}},
      {R"(type Field 'C:\dir\n')", {"type", "Field", "C:\\dir\\n"}},
      {R"(type Field "\q" \q)", {"type", "Field", "q", "q"}},
      {R"(type Field end\)", {"type", "Field", "end\\"}},
  };
  for (const Case& c : cases) {
    const auto words = SplitArguments(c.line);
    // A blank or comment line still gives a result, an empty list; only a failed split gives none.
    ASSERT_TRUE(words) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  EXPECT_FALSE(SplitArguments("type Field \"open"));
}

TEST(ValueFormat, OneLineEscapesLineBreaksAndBackslashes) {
  struct Case {
    const char* value;
    const char* printed;
  };
  const Case cases[] = {
      {"", ""},
      {"x10", "x10"},
      {"Max CargoBox Limit \n4 CargoBox!", R"(Max CargoBox Limit \n4 CargoBox!)"},
      {"C:\\dir\\", R"(C:\\dir\\)"},
      {"dos\r\n", R"(dos\r\n)"},
      {"\\n", R"(\\n)"},  // a backslash then n, not a line break
      {"tab\tand \"quote\"", "tab\tand \"quote\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OneLine(c.value), c.printed) << c.value;
    // What the console prints, put in double quotes, reads back as the value.
    if (std::string(c.value).find('"') == std::string::npos) {
      // Values with a double quote are left out because OneLine does not escape it, so it would
      // close the added quotes early.
      const auto words = SplitArguments("\"" + OneLine(c.value) + "\"");
      ASSERT_TRUE(words && words->size() == 1) << c.value;
      EXPECT_EQ(words->front(), c.value);
    }
  }
}

// A float prints in its own shortest form, 0.1 and not the longer digits of its double, and
// negative zero loses its sign. Parsing must use up the whole text, so "12abc" fails.
TEST(ValueFormat, NumbersPrintShortestWithAPoint) {
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(15000.0), "15000");
  EXPECT_EQ(FormatNumber(-0.0), "0");
  EXPECT_EQ(FormatNumber(2.5f), "2.5");
  EXPECT_EQ(FormatVector({1, 0.5f, -2}), "1 0.5 -2");
  EXPECT_EQ(FormatValue(engine::Value(true)), "true");
  EXPECT_EQ(FormatValue(engine::Value()), "none");
  EXPECT_EQ(ParseNumber("1e3"), 1000.0);
  EXPECT_FALSE(ParseNumber("12abc"));
  EXPECT_FALSE(ParseNumber("nan"));
  EXPECT_FALSE(ParseInt("1.5"));
  EXPECT_EQ(ParseInt("+7"), 7);
}

}  // namespace
}  // namespace console
