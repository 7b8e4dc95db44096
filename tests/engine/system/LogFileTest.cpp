// The program's log on disk and on the terminal: every line printable
// whatever bytes a message carries, the terminal filtered by severity while
// the file keeps everything, and the previous run's file kept aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/LogOutput.h"
#include "engine/system/LogFile.h"
#include "support/TempFolder.h"

namespace {

using engine::Log;
using engine::LogType;

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class LogFileTest : public ::testing::Test {
 protected:
  // Some tests switch the echo off, so it is turned on again for whatever runs next in this
  // process.
  void TearDown() override {
    Log::ResetForTests();
    Log::SetEcho(true);
  }
  // folder_ must stay declared before path_, which is built from it: members are initialised in
  // declaration order. The tests never make the logs subfolder, so Open has to.
  testing_support::TempFolder folder_{"logfile"};
  std::string path_ = folder_.path() + "/logs/tarvello.log";
};

// A server's reply quoted in an error line could clear the terminal or forge
// a line of its own.
TEST_F(LogFileTest, ALineNeverCarriesRawControlCharacters) {
  // Newline, return and tab are escaped by letter, other control bytes as \x with two hex digits,
  // and UTF-8 text passes unchanged. The last row states its length, 6, because the zero byte
  // would otherwise end the text after "a".
  const struct {
    std::string text;
    std::string line;
  } cases[] = {
      {"plain text, é and 🍝", "[error] plain text, é and 🍝"},
      {"reply: \x1b[2J\x1b[Hgone", "[error] reply: \\x1b[2J\\x1b[Hgone"},
      {"one\n[info] forged", "[error] one\\n[info] forged"},
      {std::string("a\0b\r\t\x7f", 6), "[error] a\\x00b\\r\\t\\x7f"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogLine(LogType::Error, c.text), c.line);
  EXPECT_EQ(LogLine(LogType::Log, "x"), "[info] x");
  EXPECT_EQ(LogLine(LogType::Warning, "x"), "[warning] x");
}

TEST_F(LogFileTest, TheFileKeepsEveryMessageWhileTheTerminalShowsOnlyWarningsAndWorse) {
  std::string error;
  auto file = engine::LogFile::Open(path_, error);
  ASSERT_TRUE(file) << error;
  Log::SetEcho(true);
  SetLogEchoFilter(LogType::Warning);
  EXPECT_EQ(engine::LogEchoFilter(), LogType::Warning);
  testing::internal::CaptureStderr();
  Log::Info("served 3 customers");
  Log::Warning("slow reply");
  Log::Error("bad reply \x1b[31m");
  const std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal, "[warning] slow reply\n[error] bad reply \\x1b[31m\n");
  // The file is still open here, so each line must have reached it by the time the log call
  // returned, not wait in a buffer.
  EXPECT_EQ(Read(path_), "[info] served 3 customers\n[warning] slow reply\n[error] bad reply \\x1b[31m\n");

  // Destroying the LogFile detaches it from the log; a later message must not reach the file.
  file.reset();
  Log::Info("after the file closed");
  EXPECT_EQ(Read(path_).find("after"), std::string::npos);
}

TEST_F(LogFileTest, OpeningKeepsThePreviousRunsFileAside) {
  std::string error;
  {
    // The inner scope closes the first file before the second opens, as two runs in a row would.
    auto first = engine::LogFile::Open(path_, error);
    ASSERT_TRUE(first) << error;
    Log::SetEcho(false);
    Log::Info("first run");
  }
  auto second = engine::LogFile::Open(path_, error);
  ASSERT_TRUE(second) << error;
  Log::Info("second run");
  EXPECT_EQ(Read(path_), "[info] second run\n");
  EXPECT_EQ(Read(path_ + ".previous"), "[info] first run\n");

  // path_ is a regular file by now, so no folder can be made in its place.
  EXPECT_FALSE(engine::LogFile::Open(path_ + "/inside.log", error)) << "a file is no folder";
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST_F(LogFileTest, LinesFromManyThreadsStayWhole) {
  std::string error;
  auto file = engine::LogFile::Open(path_, error);
  ASSERT_TRUE(file) << error;
  Log::SetEcho(false);
  std::vector<std::thread> threads;
  // 4 threads with 200 messages each make the 800 lines counted below. A line broken by another
  // thread could lack its prefix or change the count.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::string(40, 'x'));
    });
  for (auto& t : threads) t.join();
  std::ifstream in(path_);
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) EXPECT_EQ(line.rfind("[info] thread ", 0), 0u) << line;
  EXPECT_EQ(lines, 800);
}

}  // namespace
