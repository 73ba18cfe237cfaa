/*
 * Plays script lines against a console on the fixture's small game and compares the answers word
 * for word or by their beginning. Most tests hand a list of exchanges to Converse, which executes
 * them in order on one console, so a later line sees the state that earlier ones left. The pass
 * and failure counts on the console are checked apart from the answers. The script runner tests
 * feed whole scripts through a stream instead and check the joined output and the exit code.
 */
#include "tools/console/Console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "tests/tools/ConsoleFixture.h"
#include "tools/console/ScriptRunner.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Both texts are borrowed pointers, so a line built at run time must outlive the call to Converse.
struct Exchange {
  const char* line;
  const char* answer;  // a trailing '*' matches any rest of the line
};

// Runs the lines in order on one console and checks each answer.
void Converse(console::Console& console, std::initializer_list<Exchange> exchanges) {
  // Numbering starts again at 1 in each call, and error answers quote it. Inserting an exchange
  // therefore shifts the "line N" expected in those after it.
  int lineNumber = 0;
  for (const Exchange& e : exchanges) {
    const auto answer = console.Execute(e.line, ++lineNumber);
    // The assertion leaves Converse only: the rest of the list is skipped, but the test that
    // called it goes on.
    ASSERT_TRUE(answer) << e.line;
    const std::string expected = e.answer;
    // A lone "*" leaves an empty prefix and so accepts any answer, and "#*" accepts any object id.
    if (expected.ends_with('*')) {
      EXPECT_THAT(*answer, StartsWith(expected.substr(0, expected.size() - 1))) << e.line;
    } else {
      EXPECT_EQ(*answer, expected) << e.line;
    }
  }
}

// Adding 3 and then -1 gives count 2, so Doubled answers 4. A list field read without an index
// answers its length, here 2, which makes index 1 the last valid one and index 2 an error.
TEST(ConsoleTest, CallsOperationsWithEachKindOfArgumentAndReadsFields) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"call @Box Counter.Add 3", "ok"},
                         {"call @Box Counter.Add -1", "ok"},
                         {"call @Box Counter.Doubled", "4"},
                         {"get field @Box Counter.count", "2"},
                         {"call @Box Counter.SetWeight 0.25", "ok"},
                         {"get field @Box Counter.weight", "0.25"},
                         {"call @Box Counter.SetOpen true", "ok"},
                         {"get field @Box Counter.open", "true"},
                         {"call @Box Counter.SetLabel \"two words\"", "ok"},
                         {"get field @Box Counter.label", "two words"},
                         {"call @Box Counter.Aim Crate", "ok"},
                         {"get field @Box Counter.target", "#*"},
                         {"call @Box Counter.Aim none", "ok"},
                         {"get field @Box Counter.target", "none"},
                         {"get field @Box Counter.history", "2"},
                         {"get field @Box Counter.history[1]", "-1"},
                         {"get field @Box Counter.history[2]", "error: line 17: history has 2*"},
                         {"call @Crate Counter.Add 5", "ok"},
                         {"get field @Crate Counter.count", "5"},
                     });
  // Only the read past the end of the history counts as a failure; calls answered with "ok" and
  // plain reads do not.
  EXPECT_EQ(console->failed(), 1);
}

// Child steps count from zero, so Box/1 is the second child and Box/2 is past the end. "get count"
// counts objects by tag and answers 0 for a tag that nothing carries, where an unknown name is an
// error.
TEST(ConsoleTest, ResolvesObjectsByNameChildStepsAndId) {
  auto console = consoletest::MakeConsole();
  const auto crate = console->app().scene()->Find("Crate")->instanceId();
  // Built from the live id because ids are not fixed by the fixture, and kept in a named string
  // because the exchange stores only its pointer.
  const std::string byId = "get name #" + std::to_string(crate);
  Converse(*console, {
                         {"get children Box", "2"},
                         {"get name Box/1", "Base"},
                         {"get local Box/0", "0 1 0"},
                         {byId.c_str(), "Crate"},
                         {"get name Box/2", "error: line 5: *"},
                         {"get name Nobody", "error: line 6: *"},
                         {"get name #999999", "error: line 7: *"},
                         {"get count Cargo", "2"},
                         {"get count Nothing", "0"},
                     });
}

// The lid sits one unit above the box, and a turn about the vertical axis does not move it
// sideways, hence 1 3 3. The shift is along world axes: after the 90 degree turn, 0 0 -1 still
// takes z from 3 to 2. The second turn adds to the first, giving 180.
TEST(ConsoleTest, PlacesAndTurnsObjectsInTheWorld) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"move Box 1 2 3 90", "ok"},
                         {"get pos Box", "1 2 3"},
                         {"get rot Box", "0 90 0"},
                         {"get pos Box/0", "1 3 3"},
                         {"shift Box 0 0 -1", "ok"},
                         {"turn Box 90", "ok"},
                         {"get pos Box", "1 2 2"},
                         {"get rot Box", "0 180 0"},
                     });
}

TEST(ConsoleTest, BadInputIsAnErrorLineAndAFailureNeverACrash) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"fly Box", "error: line 1: unknown command 'fly'"},
                         {"step many", "error: line 2: the frame count must be a whole number*"},
                         {"step -1", "error: line 3: *"},
                         {"wait 1e9", "error: line 4: *"},
                         {"call Counter.Add 1", "error: line 5: several Counter components*"},
                         {"call @Box Counter.Fly", "error: line 6: Counter has no operation Fly"},
                         {"call @Box Counter.Add", "error: line 7: Add needs more arguments"},
                         {"call @Box Counter.Add 1 2", "error: line 8: Add takes fewer arguments"},
                         {"call @Box Counter.Add 1.5", "error: line 9: *"},
                         {"call @Box Counter.SetOpen maybe", "error: line 10: *"},
                         {"call @Shelf Counter.Add 1", "error: line 11: no Counter component*"},
                         {"get fill Box", "error: line 12: 'Box' has no image"},
                         {"get text Box", "error: line 13: *"},
                         {"click Box", "error: line 14: *"},
                         {"get field Box.count", "error: line 15: *"},
                         {"get pos \"Box", "error: line 16: unclosed quote"},
                         {"scene 7", "error: line 17: no scene has build index 7"},
                         {"timescale -2", "error: line 18: *"},
                         {"pref set colour K 1", "error: line 19: *"},
                         {"pref set int K x", "error: line 20: *"},
                     });
  // Each of the 20 lines must count as one failure, and the console must keep answering after
  // each.
  EXPECT_EQ(console->failed(), 20);
  EXPECT_EQ(console->passed(), 0);
}

// Count prints as 10 yet equals 10.0, so the two sides are compared as numbers. The "~=" operator
// allows a small difference: 0.5 matches 0.50005 but not 0.6, and a position is compared part by
// part. An order such as "<" needs single numbers, so on a name it is an error and not a failed
// expectation.
TEST(ConsoleTest, ExpectComparesNumbersAsNumbersAndTextAsText) {
  auto console = consoletest::MakeConsole();
  Converse(*console,
           {
               {"call @Box Counter.Add 10", "ok"},
               {"expect get field @Box Counter.count == 10.0", "pass"},
               {"expect get field @Box Counter.count != 11", "pass"},
               {"expect get field @Box Counter.count < 11", "pass"},
               {"expect get field @Box Counter.count <= 10", "pass"},
               {"expect get field @Box Counter.count > 9.5", "pass"},
               {"expect get field @Box Counter.count >= 10", "pass"},
               {"expect get field @Box Counter.weight ~= 0.50005", "pass"},
               {"expect get pos Box/0 ~= 0 1.00001 0", "pass"},
               {"expect get name Box/1 == Base", "pass"},
               {"expect get field @Box Counter.label contains yet", "pass"},
               {"expect get field @Box Counter.label == \"none yet\"", "pass"},
               {"expect get field @Box Counter.count > 10",
                "FAIL: expected get field @Box Counter.count > 10, found 10"},
               {"expect get field @Box Counter.weight ~= 0.6", "FAIL: *"},
               {"expect get name Nobody == x", "FAIL: get name Nobody == x: *"},
               {"expect get name Box < 3", "error: line 16: '<' compares single numbers only"},
               {"expect get field @Box Counter.count", "error: line 17: usage: *"},
               {"expect pref get Missing == 0", "pass"},
           });
  // The opening call answers "ok", which is not a pass.
  EXPECT_EQ(console->passed(), 12);
  // Three failed expectations and two malformed ones count alike.
  EXPECT_EQ(console->failed(), 5);
}

// A wait is measured in unscaled time, while "get time" reads scaled time. One second at scale 1
// gives 1, thirty frames at scale 0 add nothing, and half a second at scale 2 adds 1 more, so the
// clock ends at 2. Changing to scene 1 then leaves no Box to find.
TEST(ConsoleTest, StepsScaledAndUnscaledTime) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"get time", "0"},
                         {"wait 1", "ok"},
                         {"expect get time ~= 1", "pass"},
                         {"timescale 0", "ok"},
                         {"step 30", "ok"},
                         {"expect get time ~= 1", "pass"},
                         {"timescale 2", "ok"},
                         {"wait 0.5", "ok"},
                         {"expect get time ~= 2", "pass"},
                         {"scene 1", "ok"},
                         {"step", "ok"},
                         {"get scene", "1"},
                         {"get name Box", "error: line 13: *"},
                     });
}

// The limit of 216000 frames is 3600 seconds at 60 frames a second. 2147483647 still fits an int
// and fails the range check, while 99999999999 does not fit and is refused as a number; likewise
// 1e300 is a number out of range, but inf and nan are not accepted as numbers. The time of 0 after
// all the refusals proves that no frame ran, and the limit itself is still allowed.
TEST(ConsoleTest, StepAndWaitRefuseMoreThanAnHourOfFramesAndRunNothing) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"step 216001",
                          "error: line 1: the frame count must be between 0 and "
                          "216000"},
                         {"step 2147483647", "error: line 2: the frame count must be between*"},
                         {"step 99999999999", "error: line 3: the frame count must be a whole*"},
                         {"step -2147483648", "error: line 4: the frame count must be between*"},
                         {"wait 3600.001",
                          "error: line 5: the time must be between 0 and 3600 "
                          "seconds"},
                         {"wait 1e300", "error: line 6: the time must be between*"},
                         {"wait -0.001", "error: line 7: the time must be between*"},
                         {"wait inf", "error: line 8: the time must be a number*"},
                         {"wait nan", "error: line 9: the time must be a number*"},
                         {"get time", "0"},
                         {"step 216000", "ok"},
                         {"expect get time > 3599.99", "pass"},
                         {"expect get time < 3600.01", "pass"},
                     });
}

// A wait is bounded twice, in seconds and in frames. At 0.25 s a frame the longest wait, 3600 s,
// needs only 14400 frames and passes.
TEST(ConsoleTest, WaitCountsItsFramesAtTheRunsFrameTime) {
  auto coarse = consoletest::MakeConsole(0.25f);
  Converse(*coarse, {
                        {"wait 3600", "ok"},
                        {"expect get time ~= 3600", "pass"},
                    });
  // A millisecond frame makes 217 s more frames than a command may run.
  auto fine = consoletest::MakeConsole(0.001f);
  // Here 217 s is well within the hour, but 217 / 0.001 is 217000 frames, over the 216000 allowed.
  // The refusal leaves the time at 0, and the 2000 frames of the next wait then run normally.
  Converse(*fine, {
                      {"wait 217",
                       "error: line 1: 217 seconds at a frame time of 0.001 s are "
                       "217000 frames; a command runs at most 216000"},
                      {"get time", "0"},
                      {"wait 2", "ok"},
                      {"expect get time ~= 2", "pass"},
                  });
}

// The type is named only when a setting is written; reading takes just the key and prints the
// value in its own form. A key that was never set reads as 0.
TEST(ConsoleTest, SettingsKeepTheirType) {
  auto console = consoletest::MakeConsole();
  Converse(*console, {
                         {"pref set float Volume 0.5", "ok"},
                         {"pref set int Money 1200", "ok"},
                         {"pref set text Name \"Corner shop\"", "ok"},
                         {"pref get Volume", "0.5"},
                         {"pref get Money", "1200"},
                         {"pref get Name", "Corner shop"},
                         {"pref get Missing", "0"},
                     });
}

TEST(ScriptRunnerTest, AnswersEveryLineThenTheSummaryAndStopsAtQuit) {
  auto console = consoletest::MakeConsole();
  std::istringstream script(
      "# a comment\n"
      "\n"
      "step 2\n"
      "expect get children Box == 2\n"
      "expect get children Box == 3\n"
      "nonsense\n"
      "quit\n"
      "step\n");
  std::ostringstream out;
  // One failed expectation and one unknown command make the exit code 1.
  EXPECT_EQ(console::RunScript(*console, script, out), 1);
  EXPECT_EQ(out.str(),
            "ok\n"
            "pass\n"
            "FAIL: expected get children Box == 3, found 2\n"
            "error: line 6: unknown command 'nonsense'\n"
            "ok\n"
            "1 passed, 2 failed\n");
}

TEST(ScriptRunnerTest, ACleanScriptExitsZero) {
  auto console = consoletest::MakeConsole();
  std::istringstream script("step\nexpect get name Box == Box\n");
  std::ostringstream out;
  EXPECT_EQ(console::RunScript(*console, script, out), 0);
  EXPECT_THAT(out.str(), HasSubstr("1 passed, 0 failed"));
}

// The label holds a real line break, since \n is an escape both in double quotes and outside
// quotes, and it prints as backslash and n again. Single quotes keep the backslash of 'C:\dir',
// but in double quotes \d loses it, so that expectation looks for C:dir and fails.
TEST(ConsoleTest, EveryAnswerIsOneLineWithLineBreaksAndBackslashesEscaped) {
  auto console = consoletest::MakeConsole();
  Converse(
      *console,
      {
          {R"(call @Box Counter.SetLabel "Max CargoBox Limit \n4 CargoBox!")", "ok"},
          {"get field @Box Counter.label", R"(Max CargoBox Limit \n4 CargoBox!)"},
          {R"(expect get field @Box Counter.label == "Max CargoBox Limit \n4 CargoBox!")", "pass"},
          {R"(expect get field @Box Counter.label == Max CargoBox Limit \n4 CargoBox!)", "pass"},
          {R"(expect get field @Box Counter.label contains "Limit \n4")", "pass"},
          {R"(expect get field @Box Counter.label == "Max CargoBox Limit 4 CargoBox!")",
           R"(FAIL: expected get field @Box Counter.label == Max CargoBox Limit 4 CargoBox!, )"
           R"(found Max CargoBox Limit \n4 CargoBox!)"},
          {R"(call @Box Counter.SetLabel 'C:\dir')", "ok"},
          {"get field @Box Counter.label", R"(C:\\dir)"},
          {R"(expect get field @Box Counter.label == "C:\\dir")", "pass"},
          {R"(expect get field @Box Counter.label == 'C:\dir')", "pass"},
          {R"(expect get field @Box Counter.label == "C:\dir")",
           R"(FAIL: expected get field @Box Counter.label == C:dir, found C:\\dir)"},
          {R"(pref set text Note "two\nlines\r")", "ok"},
          {"pref get Note", R"(two\nlines\r)"},
          {R"(expect pref get Note == "two\nlines\r")", "pass"},
          {R"(get name "no\nbody")", R"(error: line 15: no object named 'no\nbody')"},
          {R"(expect get name "no\nbody" == x)",
           R"(FAIL: get name no\nbody == x: no object named 'no\nbody')"},
          {"get log", "*"},
      });
  // The message carries both a line break and a backslash, so the log answer must escape them as
  // field values are escaped.
  engine::Log::Info("Saved to:\n/tmp/a\\b");
  Converse(*console, {{"get log", R"(Saved to:\n/tmp/a\\b)"}});
}

// The value found is never split or stripped: "3 # left" keeps its tail and '4' keeps its quotes,
// so neither equals the bare number. Two spaces between 1 and 2 do not matter when both sides read
// as numbers, but a line break there does, unless the expectation has it too.
TEST(ConsoleTest, ExpectReadsAValueAsItIsNotAsAScriptLine) {
  struct Case {
    const char* label;
    const char* expectation;  // what follows "expect get field @Box Counter.label"
    bool passes;
  };
  const Case cases[] = {
      {"3", "== 3.0", true},  {"1  2", "== 1 2", true},  {"3 # left", "== 3", false},
      {"'4'", "== 4", false}, {"1\n2", "== 1 2", false}, {"1\n2", R"(== "1\n2")", true},
  };
  for (const Case& c : cases) {
    // A new console for each case keeps one label from reaching the next.
    auto console = consoletest::MakeConsole();
    // Set directly on the component, so that the script's own quoting rules cannot change the
    // label first.
    console->app().scene()->Find("Box")->GetComponent<consoletest::Counter>()->label = c.label;
    const std::string line = std::string("expect get field @Box Counter.label ") + c.expectation;
    const auto answer = console->Execute(line, 1);
    ASSERT_TRUE(answer);
    // Checks only whether it passed; the answer's text appears just in the failure message.
    EXPECT_EQ(*answer == "pass", c.passes) << c.label << " " << c.expectation << ": " << *answer;
  }
}

// The doubled backslash puts \n into the script, which the console turns into a real line break.
// Printed raw, it would spread the second answer over two lines, and "Hinge" would no longer be
// the third line for the third command.
TEST(ScriptRunnerTest, AMultiLineValueDoesNotShiftTheAnswersThatFollow) {
  auto console = consoletest::MakeConsole();
  std::istringstream script(
      "call @Box Counter.SetLabel \"first\\nsecond\"\n"
      "get field @Box Counter.label\n"
      "get name Box/0/0\n");
  std::ostringstream out;
  // Calls and reads that succeed are neither passes nor failures, so the summary is 0 and 0 and
  // the exit code is 0.
  EXPECT_EQ(console::RunScript(*console, script, out), 0);
  EXPECT_EQ(out.str(),
            "ok\n"
            "first\\nsecond\n"
            "Hinge\n"
            "0 passed, 0 failed\n");
}

}  // namespace
