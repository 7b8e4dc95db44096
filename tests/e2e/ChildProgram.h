#pragma once
// The built `tarvello` binary run as a child process: its standard output
// read line by line as it comes, its standard error kept in a file (shown
// when a test fails), its environment the test's own with a few variables
// replaced. A child still running when the object goes is killed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace e2e {

class ChildProgram {
 public:
  // Starts the program with these arguments; `env` replaces (or adds) variables.
  ChildProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
               std::string stderrPath)
      : stderrPath_(std::move(stderrPath)) {
    std::vector<std::string> argStore{TARVELLO_PROGRAM_PATH};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<std::string> envStore;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      if (env.count(name) == 0) envStore.push_back(entry);
    }
    for (const auto& [name, value] : env) envStore.push_back(name + "=" + value);
    std::vector<char*> argv, envp;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for the child's output");
    const int err = open(stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err < 0) throw std::runtime_error("cannot open " + stderrPath_);
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      close(err);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(out[1]);
    close(err);
    out_ = out[0];
  }
  ~ChildProgram() {
    if (pid_ > 0 && !exitCode_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) close(out_);
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // The next whole line of output, or nothing once the output has closed
  // (or nothing came for `patienceSeconds`, a guard against a hung child).
  std::optional<std::string> NextLine(int patienceSeconds = 240) {
    while (true) {
      if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        lines_.push_back(line);
        return line;
      }
      if (out_ < 0) return std::nullopt;
      pollfd p{out_, POLLIN, 0};
      const int ready = poll(&p, 1, patienceSeconds * 1000);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(out_);
        out_ = -1;
        if (!buffer_.empty()) {
          std::string line;
          line.swap(buffer_);
          lines_.push_back(line);
          return line;
        }
        return std::nullopt;
      }
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  // Reads until a line starting with `prefix` (true) or the end of the output.
  bool WaitForLine(const std::string& prefix) {
    while (std::optional<std::string> line = NextLine())
      if (line->rfind(prefix, 0) == 0) return true;
    return false;
  }

  // Reads the rest of the output, then waits for the exit: the exit code, or
  // 128 + the signal that ended the child.
  int Finish() {
    while (NextLine()) {
    }
    return Wait();
  }

  void Kill() { kill(pid_, SIGKILL); }

  int Wait() {
    if (exitCode_) return *exitCode_;
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peakMemoryKb_ = usage.ru_maxrss;
    return *exitCode_;
  }
  // The child's largest resident set, in kilobytes, once it has been waited for.
  long peakMemoryKb() const { return peakMemoryKb_; }

  const std::vector<std::string>& lines() const { return lines_; }
  std::string Output() const {
    std::string all;
    for (const std::string& l : lines_) all += l + "\n";
    return all;
  }
  // The last lines of the child's standard error.
  std::string ErrorTail(size_t count = 40) const {
    std::ifstream in(stderrPath_);
    std::vector<std::string> tail;
    for (std::string line; std::getline(in, line);) {
      tail.push_back(line);
      if (tail.size() > count) tail.erase(tail.begin());
    }
    std::string out;
    for (const std::string& l : tail) out += l + "\n";
    return out;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
  std::vector<std::string> lines_;
  std::string stderrPath_;
  std::optional<int> exitCode_;
  long peakMemoryKb_ = 0;
};

}  // namespace e2e
