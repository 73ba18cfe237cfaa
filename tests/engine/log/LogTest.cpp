/*
 * Checks the static log's two ways of reading back: TakeNew, which hands over each line once, and
 * Lines and Contains, which read what is kept.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, TakeNewReturnsEachLineOnceInOrder) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  Log::Info("first");
  Log::Error("second");
  auto fresh = Log::TakeNew();
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_EQ(fresh[0].text, "first");
  EXPECT_EQ(fresh[1].level, LogLevel::Error);
  EXPECT_TRUE(Log::TakeNew().empty());
  Log::Warning("third");
  EXPECT_EQ(Log::TakeNew().size(), 1u);
  EXPECT_TRUE(Log::Contains("seco"));
}

TEST(Log, KeepsAtMostTheCapAndStillHandsOutNewLines) {
  Log::SetEchoToStderr(false);
  Log::Clear();
  // Five lines past the cap, so the count of kept lines cannot match the count ever written.
  for (std::size_t i = 0; i < Log::kMaxLines + 5; ++i) Log::Info("line");
  EXPECT_LE(Log::Lines().size(), Log::kMaxLines);
  Log::TakeNew();
  Log::Info("last");
  auto fresh = Log::TakeNew();
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_EQ(fresh[0].text, "last");
}

}  // namespace
}  // namespace engine
