// The main of every test program.
//
// Run by hand, a test program is a plain GoogleTest program: every case (or
// those --gtest_filter names) in this one process.
//
// Under ctest each program runs as a few shards (--shard=I/N), and a shard
// runs each of its cases in a process of its own, as a fork of this one made
// before any case ran. A case therefore still starts from a fresh process
// (no class statics, singletons or saved values left by the case before), but
// without paying again for loading the program, its shared libraries and the
// sanitisers' start. The shard prints one line per case and the whole output
// of a case that failed, with the command that reruns it alone.
//
//   --shard=I/N           run the cases whose place in the program's list, modulo N, is I
//   --case-timeout=S      a case still running after S seconds is killed and fails (default 120)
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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ShardChoice {
  int index = 0;
  int count = 1;
};

struct Options {
  std::optional<ShardChoice> shard;
  int caseTimeoutSeconds = 120;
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

int RunShard(const char* program, const Options& options) {
  const ShardChoice shard = *options.shard;
  const auto names = AllCases();
  int passed = 0, skipped = 0, failed = 0;
  std::vector<std::string> failures;
  for (size_t i = 0; i < names.size(); ++i) {
    if (static_cast<int>(i % static_cast<size_t>(shard.count)) != shard.index) continue;
    const auto result = RunInChild(names[i], options.caseTimeoutSeconds);
    switch (result.outcome) {
      case Outcome::kPassed:
        ++passed;
        std::cout << "[       OK ] " << names[i] << " (" << result.milliseconds << " ms)\n";
        break;
      case Outcome::kSkipped:
        ++skipped;
        std::cout << "[  SKIPPED ] " << names[i] << " (" << result.milliseconds << " ms)\n";
        break;
      case Outcome::kFailed:
        ++failed;
        failures.push_back(names[i]);
        std::cout << "[  FAILED  ] " << names[i] << " (" << result.milliseconds << " ms)"
                  << (result.why.empty() ? "" : ": " + result.why) << "\n"
                  << "---- its output:\n"
                  << result.output << (result.output.empty() || result.output.back() == '\n' ? "" : "\n")
                  << "---- rerun it alone: " << program << " --gtest_filter=" << names[i] << "\n";
        break;
    }
    std::cout.flush();
  }
  std::cout << "shard " << shard.index + 1 << " of " << shard.count << ": " << passed << " passed, " << skipped
            << " skipped, " << failed << " failed\n";
  for (const auto& name : failures) std::cout << "  failed: " << name << "\n";
  Tally(program, passed, skipped, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!TakeOwnFlags(argc, argv, options)) return 2;
  ::testing::InitGoogleMock(&argc, argv);
  if (!options.shard) return RUN_ALL_TESTS();
  return RunShard(argv[0], options);
}
