// The back end restarted on its data folder, as scripts/play and a person
// restart it: it listens on the port kept there, so a game still running
// reaches it at the address it was given, and its log stays in the folder,
// rotated, with the lines of the starts before.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/BackendLog.h"
#include "platform/backend/modules/Modules.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::backend::Backend;
using platform::backend::BackendLog;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing file gives an empty list, and the line breaks themselves are dropped. Callers that
// take front() therefore count on the file being there with at least one line.
std::vector<std::string> Lines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines without their stamps ("2026-01-01T12:00:00Z ").
std::vector<std::string> Unstamped(const fs::path& path) {
  std::vector<std::string> lines = Lines(path);
  // The stamp is 20 characters and the space after it makes 21, so substr(21) starts at the text.
  // A line of 21 characters or fewer has nothing behind a stamp and stays whole instead of
  // becoming empty.
  for (std::string& line : lines) line = line.size() > 21 ? line.substr(21) : line;
  return lines;
}

// ------------------------------------------------------------------ the log

TEST(BackendLogTest, EachStartWritesANewLogAndKeepsTheStartsBeforeBesideIt) {
  testing_support::TempFolder data("backend-log");
  const fs::path log = fs::path(data.path()) / "backend.log";
  // With keep = 2 the fourth start leaves start 4 in backend.log, start 3 in .1 and start 2 in .2,
  // while start 1 has fallen off the end. Each BackendLog ends with its turn of the loop, before
  // the next one opens the same folder.
  for (int start = 1; start <= 4; ++start) {
    BackendLog file;
    std::string error;
    ASSERT_TRUE(file.Open(data.path(), {.keep = 2, .nowMillis = [] { return std::int64_t{1767268800000}; }}, &error))
        << error;
    file.Write("start " + std::to_string(start));
    file.Write("GET /services/index.php 200");
  }
  EXPECT_EQ(Unstamped(log), (std::vector<std::string>{"start 4", "GET /services/index.php 200"}));
  EXPECT_EQ(Unstamped(log.string() + ".1").front(), "start 3");
  EXPECT_EQ(Unstamped(log.string() + ".2").front(), "start 2");
  EXPECT_FALSE(fs::exists(log.string() + ".3")) << "only two older logs are kept";
  EXPECT_EQ(Lines(log).front(), "2026-01-01T12:00:00Z start 4") << "each line carries its UTC time";
  struct stat info {};
  ASSERT_EQ(::stat(log.c_str(), &info), 0);
  // The mask takes the file type bits out of st_mode, leaving the permission bits to compare.
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the log is its owner's alone";
}

TEST(BackendLogTest, ALogThatGrowsPastItsBoundMovesAlongWhileServingInWholeLines) {
  testing_support::TempFolder data("backend-log");
  const fs::path log = fs::path(data.path()) / "backend.log";
  BackendLog file;
  std::string error;
  // Lines of 31 and 32 bytes with their stamps: five fill a file past 150 bytes.
  ASSERT_TRUE(file.Open(data.path(), {.maxBytes = 150, .keep = 3}, &error)) << error;
  // From two threads at once, as the server's and the modules' lines come.
  std::atomic<int> next{0};
  // The shared counter hands out each number once, but a thread takes its number before it writes,
  // so the numbers can land out of order. That is why the check below collects a set and does not
  // compare a sequence.
  auto writer = [&] {
    for (int i = 0; i < 10; ++i) file.Write("request " + std::to_string(next++));
  };
  std::thread a(writer), b(writer);
  a.join();
  b.join();
  // The 21st line. The 20 before it fill four files of five, since four lines come to at most 128
  // bytes and five to at least 155, however the threads interleave. This one then stands alone in
  // backend.log, and with keep = 3 the oldest five lines are gone: 15 + 1 = 16.
  file.Write("request 20");
  file.Close();
  std::set<int> kept;
  std::size_t lines = 0;
  for (const char* suffix : {".3", ".2", ".1", ""}) {
    const fs::path part = log.string() + suffix;
    ASSERT_TRUE(fs::exists(part)) << part;
    EXPECT_LE(fs::file_size(part), 150u + 32u) << "a file is moved along once past its bound";
    for (const std::string& line : Unstamped(part)) {
      ASSERT_EQ(line.rfind("request ", 0), 0u) << "a line split or mixed: " << line;
      // "request " is 8 characters, so the number starts there.
      kept.insert(std::stoi(line.substr(8)));
      ++lines;
    }
  }
  EXPECT_FALSE(fs::exists(log.string() + ".4")) << "only three older files are kept";
  EXPECT_EQ(lines, 16u) << "three full files and the line after them";
  EXPECT_EQ(kept.size(), lines) << "a line written twice";
  EXPECT_EQ(Unstamped(log), std::vector<std::string>{"request 20"});
}

// ------------------------------------------------------------------ the kept port

class KeptPortTest : public ::testing::Test {
 protected:
  // Each call opens another Backend on the same data folder, which is what makes it a restart, so
  // the one before must be destroyed first. The check is an EXPECT because ASSERT cannot be used
  // in a function that returns a value. The logger holds this, so a back end must not outlive the
  // fixture.
  std::unique_ptr<Backend> Start() {
    auto backend = std::make_unique<Backend>(platform::backend::BackendSettings{
        .contentRoot = content_, .dataFolder = data_.path(), .modules = platform::backend::Modules({})});
    backend->SetLogger([this](const std::string& line) { log_.push_back(line); });
    EXPECT_GT(backend->Start(Backend::kKeptPort), 0) << backend->lastError();
    return backend;
  }
  // The raw bytes of the port file, with the newline that ends them, so that the tests compare the
  // exact content.
  std::string Kept() const { return ReadFile(fs::path(data_.path()) / Backend::kPortFileName); }

  testing_support::TempFolder data_{"backend-port"};
  // Another program's data, for the one that takes the kept port.
  testing_support::TempFolder otherData_{"backend-other"};
  testing_support::TempFolder contentFolder_{"backend-content"};
  // Initialised from contentFolder_, so it has to stay declared after it.
  std::string content_ = contentFolder_.path();
  // Collects the lines of every back end that Start() made, in order; back() belongs to the latest
  // one.
  std::vector<std::string> log_;
};

TEST_F(KeptPortTest, ARestartOnTheSameDataFolderListensAtTheSameAddress) {
  auto first = Start();
  const std::string url = first->baseUrl();
  EXPECT_EQ(Kept(), std::to_string(first->port()) + "\n");
  // Made once and kept across the restart. A client built from the second back end's port would
  // prove nothing about the old address.
  httplib::Client client("127.0.0.1", first->port());
  auto session = client.Post(Backend::kSessionPath);
  ASSERT_TRUE(session && session->status == 201);
  const std::string token = nlohmann::json::parse(session->body)["token"].get<std::string>();
  // The port has to be let go before the next start can listen on it.
  first.reset();

  auto again = Start();
  EXPECT_EQ(again->baseUrl(), url);
  // The client of before, at the address it was given, with its token of before.
  auto res = client.Post("/gists", {{"Authorization", "Bearer " + token}},
                         R"({"description":"d","public":true,"files":{"a.txt":{"content":"x"}}})", "application/json");
  ASSERT_TRUE(res) << "the restarted back end is not at the old address";
  EXPECT_EQ(res->status, 201);
}

TEST_F(KeptPortTest, AKeptPortThatIsTakenOrAPortFileThatIsDamagedGivesAFreePortKeptFromThenOn) {
  auto first = Start();
  const int taken = first->port();
  // Another program holds the kept port now.
  auto squatter = std::make_unique<Backend>(
      platform::backend::BackendSettings{.contentRoot = content_, .dataFolder = otherData_.path(), .modules = {}});
  first.reset();
  ASSERT_EQ(squatter->Start(taken), taken);
  auto moved = Start();
  EXPECT_NE(moved->port(), taken);
  EXPECT_EQ(Kept(), std::to_string(moved->port()) + "\n");
  ASSERT_FALSE(log_.empty());
  // The notice about the taken port has to be the last line the start logs, because only back() is
  // looked at.
  EXPECT_NE(log_.back().find("is taken"), std::string::npos) << log_.back();
  moved.reset();
  squatter.reset();

  // An empty file, a word, a number above the highest port 65535, and a negative one. The back end
  // of each turn rewrites the file, so the next turn damages a good one again.
  for (const char* damaged : {"", "port\n", "70000\n", "-5\n"}) {
    SCOPED_TRACE(damaged);
    std::ofstream(fs::path(data_.path()) / Backend::kPortFileName, std::ios::trunc) << damaged;
    auto backend = Start();
    EXPECT_GT(backend->port(), 0);
    EXPECT_EQ(Kept(), std::to_string(backend->port()) + "\n");
  }
}

// ------------------------------------------------------------------ the program

#ifdef TARVELLO_BACKEND_PROGRAM
// The program as scripts/play runs it: its address from its first line, then
// SIGTERM and the exit status.
class Program {
 public:
  explicit Program(const std::vector<std::string>& args) {
    int out[2];
    // When the pipe fails, pid_ stays 0 and out_ stays -1, so Stop() and the destructor have
    // nothing to act on.
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 2);
      std::vector<std::string> all{TARVELLO_BACKEND_PROGRAM};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      // argv points into the strings of all, so that vector must not change or go away before
      // execv. The null pointer after the last argument is how execv finds the end.
      for (std::string& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    // With the parent's write end closed, read() reports the end once the program is gone, and
    // Address() can give up before its time is over.
    out_ = out[0];
  }
  // Stopping here as well means that a test left early by a failed ASSERT still ends and reaps its
  // program.
  ~Program() {
    Stop();
    if (out_ >= 0) ::close(out_);
  }
  // The "listening on" line's address; empty when none came within 20 s.
  std::string Address() {
    std::string text;
    // 200 waits of 100 ms make the 20 s. One read may bring only part of the line, so the loop
    // goes on until a newline is there.
    for (int waited = 0; waited < 200 && text.find('\n') == std::string::npos; ++waited) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string prefix = "listening on ";
    if (text.rfind(prefix, 0) != 0 || text.find('\n') == std::string::npos) return {};
    return text.substr(prefix.size(), text.find('\n') - prefix.size());
  }
  // Gives the exit status, or -1 when there is nothing to stop or a signal ended the program. A
  // status of 0 thus shows that the program handled SIGTERM and left by itself.
  int Stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // The process is reaped, so its number may be given to another. Zero keeps the destructor from
    // signalling it after a test has called Stop().
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = 0;
  int out_ = -1;
};

TEST(BackendProgramTest, RestartedOnItsDataFolderItIsAtTheSameAddressAndItsLogOfBeforeIsKept) {
  testing_support::TempFolder temp("backend-program");
  const std::string data = temp.path() + "/data";
  fs::create_directories(temp.path() + "/content");
  // Only the content folder is created beforehand; the data folder is left to the program. Its
  // request lines are looked for in the log file although it runs with --quiet.
  const std::vector<std::string> args{"--root", temp.path() + "/content", "--data", data, "--quiet"};
  std::string address;
  {
    Program first(args);
    address = first.Address();
    ASSERT_FALSE(address.empty()) << "the back end did not start";
    httplib::Client client(address);
    ASSERT_TRUE(client.Get("/services/index.php"));
    EXPECT_EQ(first.Stop(), 0);
  }
  Program again(args);
  // Address() returns once the listening line is out, so the request below does not come before
  // the program has announced itself.
  EXPECT_EQ(again.Address(), address) << "a game still running would not find it";
  httplib::Client client(address);
  auto res = client.Get("/services/index.php");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(again.Stop(), 0);

  // The second start moved the first one's log to .1, so the first start's address, request and
  // end are looked for there.
  const std::string before = ReadFile(data + "/backend.log.1");
  EXPECT_NE(before.find("listening on " + address), std::string::npos) << before;
  EXPECT_NE(before.find("GET /services/index.php 200"), std::string::npos) << "the first start's requests are kept";
  EXPECT_NE(before.find("stopped"), std::string::npos);
  const std::string now = ReadFile(data + "/backend.log");
  EXPECT_NE(now.find("GET /services/index.php 200"), std::string::npos) << now;
}
#endif

}  // namespace
