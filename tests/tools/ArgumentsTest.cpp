#include <gtest/gtest.h>

#include "tools/console/Arguments.h"
#include "tools/console/ValueFormat.h"

namespace console {
namespace {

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
  };
  for (const Case& c : cases) {
    const auto words = SplitArguments(c.line);
    ASSERT_TRUE(words) << c.line;
    EXPECT_EQ(*words, c.words) << c.line;
  }
  EXPECT_FALSE(SplitArguments("type Field \"open"));
}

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
