// The scenario runner (tests/scenarios/run-scenario) on a stand-in console that prints canned
// answers, so each way a transcript can match or differ is checked without the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using ::testing::HasSubstr;

namespace fs = std::filesystem;

const char* const kScript =
    "# a comment\n"
    "step\n"
    "\n"
    "  # an indented comment\n"
    "get field Shop.Target\n"
    "get log\n"
    "expect get name #12 == Box\n";

// What the console prints; @DATA@ becomes the run's data folder.
const char* const kAnswers =
    "ok\n"
    "#4413 Box\n"
    "Price#3 saved to @DATA@/store.json\n"
    "pass\n"
    "1 passed, 0 failed\n";

// The transcript of kAnswers: no ids, no data folder.
const char* const kTranscript =
    "ok\n"
    "#ID Box\n"
    "Price#3 saved to $DUKKAN_DATA_DIR/store.json\n"
    "pass\n"
    "1 passed, 0 failed\n";

// The temporary stream is closed at the end of the statement, so the text is on disk before a
// shell or a later read opens the file.
void Write(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

struct Outcome {
  int exitCode;
  std::string said;
};

class RunScenarioTest : public ::testing::Test {
 protected:
  RunScenarioTest() {
    Write(dir_.path() / "dukkan",
          "#!/usr/bin/env bash\n"
          "sed \"s|@DATA@|$DUKKAN_DATA_DIR|\" \"$FAKE_ANSWERS\"\n"
          "exit \"$FAKE_STATUS\"\n");
    // A file written through a stream is not executable, and the runner has to start this one as a
    // program.
    fs::permissions(dir_.path() / "dukkan", fs::perms::owner_all);
    Write(dir_.path() / "answers", kAnswers);
    Write(script(), kScript);
  }

  // The expected transcript shares the script's folder and base name. Its path is not passed to
  // the runner, which gets only the console, the script and the place for the new transcript.
  fs::path script() const { return dir_.path() / "shop.txt"; }
  fs::path expected() const { return dir_.path() / "shop.out"; }
  fs::path transcript() const { return dir_.path() / "build" / "shop.out"; }

  Outcome RunScenario(int consoleStatus, bool update = false) const {
    const fs::path said = dir_.path() / "said";
    // Single quotes keep paths with spaces whole. The update variable is set even when it is
    // empty, so a value in the developer's own environment can't turn a comparing run into an
    // updating one. Both output streams go to one file, so a message is found whichever stream it
    // was printed on.
    const std::string command =
        "FAKE_ANSWERS='" + (dir_.path() / "answers").string() +
        "' FAKE_STATUS=" + std::to_string(consoleStatus) +
        (update ? " DUKKAN_UPDATE_SCENARIOS=1 " : " DUKKAN_UPDATE_SCENARIOS= ") +
        DUKKAN_RUN_SCENARIO + " '" + (dir_.path() / "dukkan").string() + "' '" + script().string() +
        "' '" + transcript().string() + "' >'" + said.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked. A run that
    // did not exit normally gives -1, which matches none of the expected codes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testsupport::ReadFile(said)};
  }

  testsupport::TempDir dir_;
};

TEST_F(RunScenarioTest, ComparesTheTranscriptLineByLineAndNamesTheFirstDifference) {
  struct Case {
    const char* name;
    std::optional<std::string> expected;  // NAME.out, if any
    int consoleStatus;
    int exitCode;
    std::vector<std::string> said;  // lines the runner must print
  };
  const std::string path = transcript().string();
  const Case cases[] = {
      {"no transcript, a clean run", std::nullopt, 0, 0, {}},
      {"no transcript, failures",
       std::nullopt,
       1,
       1,
       {"scenario shop: the console exited 1 (transcript: " + path + ")"}},
      {"the same transcript", kTranscript, 0, 0, {}},
      {"the same transcript, failures",
       kTranscript,
       1,
       1,
       {"scenario shop: the console exited 1 (transcript: " + path + ")"}},
      {"one answer differs",
       "ok\n#ID Box\nPrice#3 saved to $DUKKAN_DATA_DIR/store.json\nFAIL: x\n1 passed, 0 failed\n",
       0,
       1,
       {"scenario shop: transcript line 4 differs (script line 7: expect get name #12 == Box)",
        "  expected: FAIL: x", "  actual:   pass", "whole transcript: " + path}},
      {"an id is not an object's",
       "ok\n#ID Box\nPrice#ID saved to $DUKKAN_DATA_DIR/store.json\npass\n1 passed, 0 failed\n",
       0,
       1,
       {"transcript line 3 differs (script line 6: get log)"}},
      {"the run says more",
       "ok\n#ID Box\nPrice#3 saved to $DUKKAN_DATA_DIR/store.json\npass\n",
       0,
       1,
       {"transcript line 5 differs (the summary line)", "  expected: (the transcript ends here)",
        "  actual:   1 passed, 0 failed"}},
      {"the run says less",
       std::string(kTranscript) + "ok\n",
       0,
       1,
       {"  actual:   (the transcript ends here)"}},
  };
  for (const Case& c : cases) {
    // The cases share one folder, so the expected file of the case before must go first, or a case
    // with no transcript would be compared with it.
    fs::remove(expected());
    if (c.expected) Write(expected(), *c.expected);
    const Outcome run = RunScenario(c.consoleStatus);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ":\n" << run.said;
    // The added newline pins the end of the line, while the start is left free: some cases give
    // only the tail of a message.
    for (const std::string& line : c.said) EXPECT_THAT(run.said, HasSubstr(line + "\n")) << c.name;
    if (c.said.empty()) {
      EXPECT_EQ(run.said, "") << c.name;
    }
    // The transcript is written in each case, also when the run fails or differs, so there is
    // something to look at afterwards.
    EXPECT_EQ(testsupport::ReadFile(transcript()), kTranscript) << c.name;
    if (c.expected) {
      EXPECT_EQ(testsupport::ReadFile(expected()), *c.expected) << c.name << ": left as it was";
    }
  }
}

TEST_F(RunScenarioTest, UpdatingWritesTheTranscriptBesideTheScriptButBlessesNoFailure) {
  Write(expected(), "stale\n");
  const Outcome clean = RunScenario(0, true);
  EXPECT_EQ(clean.exitCode, 0) << clean.said;
  EXPECT_EQ(testsupport::ReadFile(expected()), kTranscript);
  // A plain run straight after the update must pass, which shows that what was written is what a
  // comparison accepts.
  EXPECT_EQ(RunScenario(0).exitCode, 0);

  // The clean run left a file that already holds kTranscript. Without removing it, the last check
  // would say nothing about the failing run. Updating does not hide the console's status: the
  // runner still exits 1.
  fs::remove(expected());
  const Outcome failing = RunScenario(1, true);
  EXPECT_EQ(failing.exitCode, 1);
  EXPECT_THAT(failing.said, HasSubstr("the console exited 1"));
  EXPECT_EQ(testsupport::ReadFile(expected()), kTranscript);
}

}  // namespace
