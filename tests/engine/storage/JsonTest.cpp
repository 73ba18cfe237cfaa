/*
 * Checks parsing and printing of JSON: key order survives a round trip, errors name their place,
 * and bad UTF-8 does not make printing throw.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, RoundTripKeepsKeyOrder) {
  const std::string text = "{\"zebra\":1,\"apple\":[true,null],\"mid\":{\"b\":\"x\",\"a\":2.5}}";
  // Filled beforehand to show that a successful parse leaves the message alone.
  std::string error = "untouched";
  const auto json = ParseJson(text, &error);
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ(error, "untouched");
  EXPECT_EQ(DumpJsonIndented(*json, 2),
            "{\n"
            "  \"zebra\": 1,\n"
            "  \"apple\": [\n"
            "    true,\n"
            "    null\n"
            "  ],\n"
            "  \"mid\": {\n"
            "    \"b\": \"x\",\n"
            "    \"a\": 2.5\n"
            "  }\n"
            "}\n");
  // Without a width the indent is four spaces.
  EXPECT_EQ(DumpJsonIndented(nlohmann::ordered_json{{"k", 1}}), "{\n    \"k\": 1\n}\n");
}

TEST(Json, SyntaxErrorsGiveAMessageWithThePlace) {
  // The last text is a quoted 0xFF byte, which is not valid UTF-8.
  for (const char* text : {"", "{", "[1,]", "{\"a\":}", "nul", "{} trailing", "\"\xff\""}) {
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
    EXPECT_NE(error.find("line 1, column"), std::string::npos) << text << ": " << error;
    // The message is optional; a null pointer must still give a plain failure.
    EXPECT_FALSE(ParseJson(text, nullptr).has_value()) << text;
  }
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  const nlohmann::ordered_json json = std::string("bad \xff byte");
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
  EXPECT_EQ(DumpJsonIndented(json), "\"bad \xEF\xBF\xBD byte\"\n");
}

}  // namespace
}  // namespace engine
