// The main of every test program.
//
// Run by hand, a test program is a plain GoogleTest program: every case (or
// those --gtest_filter names) in this one process.
//
// Under ctest each program runs as a few shards (--shard=I/N). A shard runs
// its cases one after the other in its own process, as GoogleTest does: every
// fixture starts from what it sets up itself, and each program's cases pass
// in any order (--gtest_shuffle finds a case that leans on the one before).
// With --case-processes a shard instead runs each case in a process of its
// own, forked from the shard's before any case ran, for a program whose cases
// cannot share a process. Either way the shard prints one line per case and
// the whole output of a case that failed, with the command that reruns it
// alone.
//
//   --shard=I/N           run the cases whose place in the program's list, modulo N, is I
//   --case-timeout=S      a case still running after S seconds fails and stops the shard
//                         (with --case-processes: is killed and fails) (default 120)
//   --case-processes      a process per case
//
// A test program never writes into the player's own data folder: unless
// TARVELLO_DATA_DIR names one, the program's default data folder is a private
// folder of its own under $TMPDIR, removed when the program ends. Fixtures
// that need a fresh folder still set their own. Nor into the player's
// game-services account store: unless TARVELLO_GAME_SERVICES_STORE names
// one, it is a private folder too, shared by the program's cases (one
// machine's platform accounts).
//
// TARVELLO_TEST_TALLY names a file to which each shard appends one line,
// "<program> <passed> <skipped> <failed>", so a whole run can count its cases.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct ShardChoice {
  int index = 0;
  int count = 1;
};

struct Options {
  std::optional<ShardChoice> shard;
  int caseTimeoutSeconds = 120;
  bool caseProcesses = false;
};

std::optional<ShardChoice> ParseShard(std::string_view text) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  try {
    ShardChoice choice{std::stoi(std::string(text.substr(0, slash))), std::stoi(std::string(text.substr(slash + 1)))};
    if (choice.count < 1 || choice.index < 0 || choice.index >= choice.count) return std::nullopt;
    return choice;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Takes this main's own flags out of argv, so GoogleTest never sees them.
bool TakeOwnFlags(int& argc, char** argv, Options& options) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--shard=", 0) == 0) {
      options.shard = ParseShard(arg.substr(8));
      if (!options.shard) {
        std::cerr << "test main: --shard wants I/N with 0 <= I < N, got " << arg << "\n";
        return false;
      }
    } else if (arg.rfind("--case-timeout=", 0) == 0) {
      options.caseTimeoutSeconds = std::atoi(argv[i] + 15);
      if (options.caseTimeoutSeconds <= 0) {
        std::cerr << "test main: --case-timeout wants a number of seconds, got " << arg << "\n";
        return false;
      }
    } else if (arg == "--case-processes") {
      options.caseProcesses = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return true;
}

// Every case the program holds, in GoogleTest's order, less the disabled ones
// (which GoogleTest would not run either).
std::vector<std::string> AllCases() {
  std::vector<std::string> names;
  const auto& unit = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    const bool suiteDisabled = std::string_view(suite.name()).rfind("DISABLED_", 0) == 0;
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& info = *suite.GetTestInfo(t);
      if (suiteDisabled || std::string_view(info.name()).rfind("DISABLED_", 0) == 0) continue;
      names.push_back(std::string(suite.name()) + "." + info.name());
    }
  }
  return names;
}

std::string ReadAll(int fd) {
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

// Waits for the child up to the time-out; false when it is still running.
bool WaitFor(pid_t pid, int timeoutSeconds, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      status = 0;
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      if (pidfd >= 0) close(pidfd);
      return false;
    }
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
    } else {
      usleep(2000);  // no pidfd on this kernel: look again in 2 ms
    }
  }
  if (pidfd >= 0) close(pidfd);
  return true;
}

enum class Outcome { kPassed, kSkipped, kFailed };

struct CaseResult {
  Outcome outcome = Outcome::kFailed;
  std::string output;
  std::string why;  // for a failure the child did not report itself
  long long milliseconds = 0;
};

CaseResult RunInChild(const std::string& name, int timeoutSeconds) {
  CaseResult result;
  char path[] = "/tmp/tarvello-case-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    result.why = std::string("could not make the case's output file: ") + std::strerror(errno);
    return result;
  }
  unlink(path);
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    close(fd);
    result.why = std::string("fork failed: ") + std::strerror(errno);
    return result;
  }
  if (pid == 0) {
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
    GTEST_FLAG_SET(filter, name);
    GTEST_FLAG_SET(color, "no");
    // exit, not _exit: the case's process ends as any test program does,
    // with its static destructors and the leak check.
    std::exit(RUN_ALL_TESTS());
  }
  int status = 0;
  const bool finished = WaitFor(pid, timeoutSeconds, status);
  if (!finished) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    result.why = "still running after " + std::to_string(timeoutSeconds) + " s; killed";
  }
  result.milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  result.output = ReadAll(fd);
  close(fd);
  if (!finished) return result;
  if (WIFSIGNALED(status)) {
    result.why =
        std::string("ended by signal ") + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    return result;
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code != 0) {
    if (result.output.find("[  FAILED  ]") == std::string::npos) result.why = "exited with " + std::to_string(code);
    return result;
  }
  if (result.output.find("[  PASSED  ] 1 test") == std::string::npos &&
      result.output.find("[  SKIPPED ] 1 test") == std::string::npos) {
    result.why = "the case's process ran no case";
    return result;
  }
  result.outcome =
      result.output.find("[  SKIPPED ] 1 test") != std::string::npos ? Outcome::kSkipped : Outcome::kPassed;
  return result;
}

void Tally(const char* program, int passed, int skipped, int failed) {
  const char* path = std::getenv("TARVELLO_TEST_TALLY");
  if (!path || !*path) return;
  std::string name = program;
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
  const std::string line =
      name + " " + std::to_string(passed) + " " + std::to_string(skipped) + " " + std::to_string(failed) + "\n";
  const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  // One write of a short line to a file opened for appending: shards running
  // side by side never interleave their lines.
  [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
  close(fd);
}

// The cases of this shard, in the program's order.
std::vector<std::string> ShardCases(const ShardChoice& shard) {
  const auto names = AllCases();
  std::vector<std::string> mine;
  for (size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i % static_cast<size_t>(shard.count)) == shard.index) mine.push_back(names[i]);
  }
  return mine;
}

void PrintSummary(const char* program, const ShardChoice& shard, int passed, int skipped, int failed,
                  const std::vector<std::string>& failures) {
  std::cout << "shard " << shard.index + 1 << " of " << shard.count << ": " << passed << " passed, " << skipped
            << " skipped, " << failed << " failed\n";
  for (const auto& name : failures) {
    std::cout << "  failed: " << name << "\n"
              << "  rerun it alone: " << program << " --gtest_filter=" << name << "\n";
  }
  std::cout.flush();
}

int RunShardInProcesses(const char* program, const ShardChoice& shard, const Options& options) {
  int passed = 0, skipped = 0, failed = 0;
  std::vector<std::string> failures;
  for (const auto& name : ShardCases(shard)) {
    const auto result = RunInChild(name, options.caseTimeoutSeconds);
    switch (result.outcome) {
      case Outcome::kPassed:
        ++passed;
        std::cout << "[       OK ] " << name << " (" << result.milliseconds << " ms)\n";
        break;
      case Outcome::kSkipped:
        ++skipped;
        std::cout << "[  SKIPPED ] " << name << " (" << result.milliseconds << " ms)\n";
        break;
      case Outcome::kFailed:
        ++failed;
        failures.push_back(name);
        std::cout << "[  FAILED  ] " << name << " (" << result.milliseconds << " ms)"
                  << (result.why.empty() ? "" : ": " + result.why) << "\n"
                  << "---- its output:\n"
                  << result.output << (result.output.empty() || result.output.back() == '\n' ? "" : "\n");
        break;
    }
    std::cout.flush();
  }
  PrintSummary(program, shard, passed, skipped, failed, failures);
  Tally(program, passed, skipped, failed);
  return failed == 0 ? 0 : 1;
}

// Watches the case that runs now: one still running after the time-out fails
// the shard, which stops there (a case cannot be taken back out of a process).
class CaseWatch : public ::testing::EmptyTestEventListener {
 public:
  CaseWatch(const char* program, const ShardChoice& shard, int timeoutSeconds)
      : program_(program), shard_(shard), timeout_(std::chrono::seconds(timeoutSeconds)) {
    thread_ = std::thread([this] { Watch(); });
  }
  ~CaseWatch() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void OnTestStart(const ::testing::TestInfo& info) override {
    std::lock_guard lock(mutex_);
    current_ = std::string(info.test_suite_name()) + "." + info.name();
    started_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const auto* result = info.result();
    std::lock_guard lock(mutex_);
    running_ = false;
    if (result->Skipped()) {
      ++skipped_;
    } else if (result->Failed()) {
      ++failed_;
      failures_.push_back(current_);
    } else {
      ++passed_;
    }
  }

  // Called when the process ends while the shard's cases still run (a case
  // that calls exit): that case failed, whatever the exit status said.
  void EndedEarly() {
    std::lock_guard lock(mutex_);
    StopTheShard("ended the shard's process before its end");
  }

  int passed() const { return passed_; }
  int skipped() const { return skipped_; }
  int failed() const { return failed_; }
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      wake_.wait_for(lock, std::chrono::seconds(1));
      if (stopping_ || !running_ || std::chrono::steady_clock::now() - started_ < timeout_) continue;
      StopTheShard("still running after " + std::to_string(timeout_.count()) + " s; the shard stops here");
    }
  }

  // With mutex_ held: the case running now (else the shard) failed for why;
  // the shard reports and ends here.
  [[noreturn]] void StopTheShard(const std::string& why) {
    if (running_) failures_.push_back(current_);
    std::cout.flush();
    std::cout << "\n[  FAILED  ] " << (running_ ? current_ : std::string("the shard")) << ": " << why << "\n";
    PrintSummary(program_, shard_, passed_, skipped_, failed_ + 1, failures_);
    Tally(program_, passed_, skipped_, failed_ + 1);
    std::_Exit(1);
  }

  const char* program_;
  ShardChoice shard_;
  std::chrono::seconds timeout_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool running_ = false;
  std::string current_;
  std::chrono::steady_clock::time_point started_;
  int passed_ = 0, skipped_ = 0, failed_ = 0;
  std::vector<std::string> failures_;
  std::thread thread_;
};

CaseWatch* g_runningShard = nullptr;

void EndedBeforeTheShard() {
  if (g_runningShard) g_runningShard->EndedEarly();
}

int RunShardInOneProcess(const char* program, const ShardChoice& shard, const Options& options) {
  const auto names = ShardCases(shard);
  if (names.empty()) {
    PrintSummary(program, shard, 0, 0, 0, {});
    Tally(program, 0, 0, 0);
    return 0;
  }
  std::string filter;
  for (const auto& name : names) filter += (filter.empty() ? "" : ":") + name;
  GTEST_FLAG_SET(filter, filter);
  GTEST_FLAG_SET(color, "no");
  auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
  auto* watch = new CaseWatch(program, shard, options.caseTimeoutSeconds);
  listeners.Append(watch);  // GoogleTest owns it from here
  g_runningShard = watch;
  std::atexit(EndedBeforeTheShard);
  const int status = RUN_ALL_TESTS();
  g_runningShard = nullptr;
  std::cout.flush();
  const int ran = watch->passed() + watch->skipped() + watch->failed();
  const int failed = watch->failed() + (ran == static_cast<int>(names.size()) ? 0 : 1);
  if (ran != static_cast<int>(names.size())) {
    std::cout << "the shard ran " << ran << " of its " << names.size() << " cases\n";
  }
  PrintSummary(program, shard, watch->passed(), watch->skipped(), failed, watch->failures());
  Tally(program, watch->passed(), watch->skipped(), failed);
  delete listeners.Release(watch);
  return status == 0 && failed == 0 ? 0 : 1;
}

}  // namespace

// The program's default data folder, made at the start and removed by the
// process that made it (a forked case process leaves it to its parent).
class DefaultDataFolder {
 public:
  // `variable` names the folder; `label` the private one made when it names none.
  DefaultDataFolder(const char* variable, const char* label) {
    const char* given = std::getenv(variable);
    if (given && *given) return;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + label + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern;
    owner_ = getpid();
    setenv(variable, path_.c_str(), 1);
  }
  ~DefaultDataFolder() {
    if (path_.empty() || getpid() != owner_) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  DefaultDataFolder(const DefaultDataFolder&) = delete;
  DefaultDataFolder& operator=(const DefaultDataFolder&) = delete;

 private:
  std::string path_;
  pid_t owner_ = 0;
};

int main(int argc, char** argv) {
  // Static, so a test that ends the process with exit() removes them too.
  static const DefaultDataFolder dataFolder("TARVELLO_DATA_DIR", "tarvello-testdata");
  static const DefaultDataFolder accountStore("TARVELLO_GAME_SERVICES_STORE", "tarvello-testaccounts");
  Options options;
  if (!TakeOwnFlags(argc, argv, options)) return 2;
  ::testing::InitGoogleMock(&argc, argv);
  if (!options.shard) return RUN_ALL_TESTS();
  if (options.caseProcesses) return RunShardInProcesses(argv[0], *options.shard, options);
  return RunShardInOneProcess(argv[0], *options.shard, options);
}
