// The test programs' main under ctest (tests/support/TestMain.cpp): a shard
// runs its cases in its own process, or with --case-processes each in a
// process of its own, and reports every case that did not pass, whatever way
// it failed, so no fault is hidden by the runner.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

struct FixtureRun {
  int status = -1;
  std::string output;
};

FixtureRun RunFixture(const std::string& arguments, const std::string& environment = "") {
  // The run's own tally stays out of it unless a case names one.
  const std::string command =
      "TARVELLO_TEST_TALLY= " + environment + " " TARVELLO_SHARD_FIXTURE " " + arguments + " 2>&1";
  FixtureRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShardRunnerTest, WithCaseProcessesEachCaseRunsInAFreshProcessAndEveryWayOfFailingIsReported) {
  testing_support::TempFolder folder("shard-runner");
  const std::string tally = folder.path() + "/tally.txt";
  const FixtureRun run = RunFixture("--shard=0/1 --case-timeout=3 --case-processes", "TARVELLO_TEST_TALLY=" + tally);

  EXPECT_EQ(run.status, 1) << run.output;
  // The second case would fail if it shared the first one's process.
  EXPECT_TRUE(Has(run.output, "[       OK ] ShardFixture.SetsAStatic")) << run.output;
  EXPECT_TRUE(Has(run.output, "[       OK ] ShardFixture.FindsTheStaticUnset")) << run.output;
  EXPECT_TRUE(Has(run.output, "[       OK ] ShardFixture.Passes")) << run.output;
  EXPECT_TRUE(Has(run.output, "[  SKIPPED ] ShardFixture.Skips")) << run.output;

  struct Failure {
    const char* name;
    const char* why;  // what the runner says beside the case's own output
  };
  const Failure failures[] = {
      {"ShardFixture.FailsAnExpectation", "the fixture's failing case"},
      {"ShardFixture.Aborts", "ended by signal"},
      {"ShardFixture.ExitsCleanlyBeforeItsEnd", "ran no case"},
      {"ShardFixture.Hangs", "still running after 3 s; killed"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(Has(run.output, std::string("[  FAILED  ] ") + f.name)) << run.output;
    EXPECT_TRUE(Has(run.output, std::string("  failed: ") + f.name)) << run.output;
    EXPECT_TRUE(Has(run.output, std::string("--gtest_filter=") + f.name)) << run.output;
    EXPECT_TRUE(Has(run.output, f.why)) << run.output;
  }
  EXPECT_FALSE(Has(run.output, "NeverRuns")) << run.output;
  EXPECT_TRUE(Has(run.output, "shard 1 of 1: 3 passed, 1 skipped, 4 failed")) << run.output;

  EXPECT_EQ(ReadFile(tally), "tarvello_shard_fixture 3 1 4\n");
}

// The fixture's eight cases, one a shard with --shard=I/8, in its order.
enum FixtureCase { kSetsAStatic, kFindsTheStaticUnset, kPasses, kSkips, kFailsAnExpectation, kAborts, kExits, kHangs };

std::string OneCase(FixtureCase c) { return "--shard=" + std::to_string(static_cast<int>(c)) + "/8 --case-timeout=2"; }

TEST(ShardRunnerTest, InOneProcessTheCasesRunInTurnAndEveryWayOfFailingIsReported) {
  testing_support::TempFolder folder("shard-runner");
  const std::string tally = folder.path() + "/tally.txt";
  const std::string withTally = "TARVELLO_TEST_TALLY=" + tally;

  // The cases before the one that aborts: the second meets the static the
  // first one set (which is why a fixture sets up what it uses).
  const FixtureRun whole = RunFixture("--shard=0/1 --case-timeout=2");
  EXPECT_NE(whole.status, 0) << whole.output;
  EXPECT_TRUE(Has(whole.output, "[       OK ] ShardFixture.SetsAStatic")) << whole.output;
  EXPECT_TRUE(Has(whole.output, "[  FAILED  ] ShardFixture.FindsTheStaticUnset")) << whole.output;
  EXPECT_TRUE(Has(whole.output, "[  SKIPPED ] ShardFixture.Skips")) << whole.output;
  EXPECT_TRUE(Has(whole.output, "the fixture's failing case")) << whole.output;
  EXPECT_TRUE(Has(whole.output, "[ RUN      ] ShardFixture.Aborts")) << whole.output;
  EXPECT_FALSE(Has(whole.output, "[ RUN      ] ShardFixture.Hangs")) << "the abort ends the shard\n" << whole.output;

  struct Case {
    FixtureCase which;
    int status;
    const char* says;
    const char* tally;
  };
  const Case cases[] = {
      {kPasses, 0, "shard 3 of 8: 1 passed, 0 skipped, 0 failed", "tarvello_shard_fixture 1 0 0\n"},
      {kSkips, 0, "shard 4 of 8: 0 passed, 1 skipped, 0 failed", "tarvello_shard_fixture 0 1 0\n"},
      {kFailsAnExpectation, 1, "  failed: ShardFixture.FailsAnExpectation", "tarvello_shard_fixture 0 0 1\n"},
      {kExits, 1, "[  FAILED  ] ShardFixture.ExitsCleanlyBeforeItsEnd: ended the shard's process before its end",
       "tarvello_shard_fixture 0 0 1\n"},
      {kHangs, 1, "[  FAILED  ] ShardFixture.Hangs: still running after 2 s; the shard stops here",
       "tarvello_shard_fixture 0 0 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    std::remove(tally.c_str());
    const FixtureRun run = RunFixture(OneCase(c.which), withTally);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_TRUE(Has(run.output, c.says)) << run.output;
    if (c.status != 0) {
      EXPECT_TRUE(Has(run.output, "rerun it alone: ")) << run.output;
    }
    EXPECT_EQ(ReadFile(tally), c.tally);
  }
}

TEST(ShardRunnerTest, ShardsSplitTheCasesWithoutLossOrOverlap) {
  // Shard 1 of 2 takes the 1st, 3rd, ... of the program's list; shard 2 the others.
  const FixtureRun first = RunFixture("--shard=0/2 --case-timeout=3 --case-processes");
  const FixtureRun second = RunFixture("--shard=1/2 --case-timeout=3 --case-processes");
  const char* names[] = {"SetsAStatic", "FindsTheStaticUnset",      "Passes", "Skips", "FailsAnExpectation",
                         "Aborts",      "ExitsCleanlyBeforeItsEnd", "Hangs"};
  for (int i = 0; i < 8; ++i) {
    const std::string name = std::string("ShardFixture.") + names[i] + " (";
    EXPECT_EQ(Has(first.output, name), i % 2 == 0) << names[i] << "\n" << first.output;
    EXPECT_EQ(Has(second.output, name), i % 2 == 1) << names[i] << "\n" << second.output;
  }
}

TEST(ShardRunnerTest, BadShardFlagsAreRefusedWithAReason) {
  const struct {
    const char* arguments;
    const char* says;
  } cases[] = {
      {"--shard=2/2", "--shard wants I/N"},
      {"--shard=x", "--shard wants I/N"},
      {"--shard=0/0", "--shard wants I/N"},
      {"--shard=0/1 --case-timeout=0", "--case-timeout wants a number of seconds"},
  };
  for (const auto& c : cases) {
    const FixtureRun run = RunFixture(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_TRUE(Has(run.output, c.says)) << c.arguments << "\n" << run.output;
  }
}

TEST(ShardRunnerTest, ByHandTheProgramIsAPlainGoogleTestProgram) {
  const FixtureRun run = RunFixture("--gtest_filter=ShardFixture.SetsAStatic:ShardFixture.FindsTheStaticUnset");
  // In one process the second case meets the static the first one set.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_TRUE(Has(run.output, "[  FAILED  ] ShardFixture.FindsTheStaticUnset")) << run.output;
}

}  // namespace
