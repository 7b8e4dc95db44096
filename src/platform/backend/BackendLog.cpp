#include "platform/backend/BackendLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace platform::backend {
namespace {

std::string Stamp(std::int64_t millis) {
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

BackendLog::~BackendLog() { Close(); }

bool BackendLog::Open(const std::string& folder, Settings settings, std::string* error) {
  std::lock_guard lock(mutex_);
  if (file_) return true;
  settings_ = std::move(settings);
  if (settings_.keep < 0) settings_.keep = 0;
  if (!settings_.nowMillis)
    settings_.nowMillis = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  path_ = (std::filesystem::path(folder) / kFileName).string();
  MoveAlong();
  return OpenFile(error);
}

void BackendLog::MoveAlong() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  const auto numbered = [this](int n) { return path_ + "." + std::to_string(n); };
  if (settings_.keep == 0) {
    std::filesystem::remove(path_, ec);
    return;
  }
  std::filesystem::remove(numbered(settings_.keep), ec);
  for (int n = settings_.keep - 1; n >= 1; --n)
    if (std::filesystem::exists(numbered(n), ec)) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  std::filesystem::rename(path_, numbered(1), ec);
}

bool BackendLog::OpenFile(std::string* error) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd >= 0) ::fchmod(fd, 0600);
  file_ = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
  if (!file_) {
    const int reason = errno;
    if (fd >= 0) ::close(fd);
    if (error) *error = "cannot write the log " + path_ + ": " + std::strerror(reason);
    return false;
  }
  written_ = 0;
  return true;
}

void BackendLog::Write(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (!file_) return;
  const std::string text = Stamp(settings_.nowMillis()) + " " + line + "\n";
  if (std::fputs(text.c_str(), file_) < 0 || std::fflush(file_) != 0) return;
  written_ += text.size();
  if (written_ < settings_.maxBytes) return;
  std::fclose(file_);
  file_ = nullptr;
  MoveAlong();
  OpenFile(nullptr);
}

void BackendLog::Close() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace platform::backend
