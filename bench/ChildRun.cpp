/*
 * Runs one measurement in a fresh process: RunChild forks, executes the same program again with a
 * task name and a pipe's write end, and gathers what comes back. The child answers through Report,
 * one key=value line at a time, and LaunchTime lets it measure from the parent's clock reading
 * before the fork. RunChild reads to the end of the pipe, reaps the child, then parses the text
 * into the values that Number looks up.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace bench {

namespace {
// The parent's steady clock at the fork, in nanoseconds (the steady clock is
// the system's monotonic clock, the same in both processes).
constexpr const char* kLaunchVariable = "TARVELLO_BENCH_LAUNCH_NS";
}  // namespace

std::chrono::steady_clock::time_point LaunchTime() {
  // Without the variable, as when the program was not started by RunChild, time counts from this
  // call.
  const char* value = std::getenv(kLaunchVariable);
  if (!value) return std::chrono::steady_clock::now();
  return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(std::strtoll(value, nullptr, 10)));
}

// A missing key and text that is no number both give 0.
double ChildResult::Number(const std::string& key) const {
  auto it = values.find(key);
  return it == values.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

void Report(int fd, const std::string& key, const std::string& value) {
  const std::string line = key + "=" + value + "\n";
  const char* p = line.data();
  size_t left = line.size();
  // A pipe may take only part of the line, so the rest is sent again from p; an error other than
  // an interruption drops it silently.
  while (left > 0) {
    const ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

ChildResult RunChild(const std::string& task, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment) {
  using Clock = std::chrono::steady_clock;
  ChildResult result;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    result.error = std::string("pipe: ") + std::strerror(errno);
    return result;
  }
  // Only the write end goes to the child.
  fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC);

  std::vector<std::string> argv = {"tarvello_bench", "--child", task, std::to_string(pipeFds[1])};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, kLaunchVariable, std::strlen(kLaunchVariable)) != 0) env.emplace_back(*e);
  env.insert(env.end(), environment.begin(), environment.end());

  const Clock::time_point start = Clock::now();
  env.push_back(std::string(kLaunchVariable) + "=" +
                std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count()));
  // Taken only once env is complete: another push_back could move the strings and leave these
  // pointers dangling.
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    result.error = std::string("fork: ") + std::strerror(errno);
    close(pipeFds[0]);
    close(pipeFds[1]);
    return result;
  }
  if (pid == 0) {
    execve("/proc/self/exe", cargv.data(), cenv.data());
    // Reached only when execve fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  // While the parent held its own write end, read would never report the end.
  close(pipeFds[1]);

  std::string text;
  char buffer[4096];
  bool first = true;
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (first) {
      result.untilFirstLine = Clock::now() - start;
      first = false;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.untilExit = Clock::now() - start;

  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const size_t eq = line.find('=');
    // Splits at the first '=', so "a=b=c" gives a the value "b=c"; a repeated key keeps its last
    // value.
    if (eq != std::string::npos) result.values[line.substr(0, eq)] = line.substr(eq + 1);
    at = end + 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status: on Linux, exit code 2 shows as 512.
    result.error = "the child '" + task + "' ended with status " + std::to_string(status);
    if (auto it = result.values.find("error"); it != result.values.end()) result.error += ": " + it->second;
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace bench
