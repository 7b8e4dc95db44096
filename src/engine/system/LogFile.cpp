/*
 * Opens the log file and fills it from a Log subscription; the listener and the LogFile share one
 * sink, whose mutex guards the file pointer.
 */
#include "engine/system/LogFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/LogOutput.h"

namespace engine {

std::unique_ptr<LogFile> LogFile::Open(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  // Failures of these two steps are dropped through ec; only a failed fopen makes Open return
  // null.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (fs::exists(target, ec)) fs::rename(target, path + ".previous", ec);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(path, file));
}

LogFile::LogFile(std::string path, std::FILE* file) : path_(std::move(path)), sink_(std::make_shared<Sink>()) {
  sink_->file = file;
  // The listener captures the shared sink and not this, so a call that outlives the LogFile still
  // has a live mutex to lock.
  subscription_ = Log::Subscribe([sink = sink_](const LogMessage& m) { sink->Write(m); });
}

LogFile::~LogFile() {
  Log::Unsubscribe(subscription_);
  // Waits out a Write in progress; a later one finds the null file and returns.
  std::lock_guard lock(sink_->mutex);
  std::fclose(sink_->file);
  sink_->file = nullptr;
}

void LogFile::Sink::Write(const LogMessage& message) {
  const std::string line = LogLine(message.type, message.text) + "\n";
  std::lock_guard lock(mutex);
  if (!file) return;
  std::fwrite(line.data(), 1, line.size(), file);
  std::fflush(file);
}

}  // namespace engine
