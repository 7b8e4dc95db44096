/*
 * Takes log messages from the whole program, prints them to stderr and hands them to subscribed
 * listeners. Info, Warning, Error and both Exception overloads end in Log::Write, which applies
 * the on/off switch and the filter before it echoes and delivers. Settings and listeners sit in
 * one process-wide LogState, where a mutex guards the listener map and atomics hold the switches,
 * so a dropped message takes no lock. LogCapture is an ordinary listener that subscribes for its
 * lifetime and stores what it receives under its own mutex.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

#include "engine/core/LogOutput.h"

namespace engine {
namespace {

struct LogState {
  // Guards listeners and nextId; the atomics below are read and written without needing it.
  std::mutex mutex;
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
  std::atomic<bool> enabled{true};
  std::atomic<bool> echo{true};
  std::atomic<int> filterRank{0};
  std::atomic<int> echoRank{0};
};

LogState& state() {
  // Built on first use, so logging also works from another file's static initialisers.
  static LogState s;
  return s;
}

// Severity order, needed because LogType's own numbers don't follow it: Error is 0 and Log is 3.
// Filter() maps these ranks back, so the two must change together.
int rank(LogType t) {
  switch (t) {
    case LogType::Log:
      return 0;
    case LogType::Warning:
      return 1;
    case LogType::Assert:
      return 2;
    case LogType::Error:
      return 3;
    case LogType::Exception:
      return 4;
  }
  return 0;
}

const char* label(LogType t) {
  switch (t) {
    case LogType::Log:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Assert:
      return "assert";
    case LogType::Error:
      return "error";
    case LogType::Exception:
      return "exception";
  }
  return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view text, std::string_view context) {
  LogState& s = state();
  // Tested before any string is built, which keeps dropped messages cheap. With the filter at
  // Warning (rank 1), a Log message (rank 0) stops here, while an Assert (rank 2) goes on.
  if (!s.enabled.load() || rank(type) < s.filterRank.load()) return;
  LogMessage m{std::string(text), {}, type, std::string(context)};
  if (s.echo.load() && rank(type) >= s.echoRank.load()) {
    // Text and newline go out in a single write, so lines logged by different threads don't mix.
    const std::string line = LogLine(type, text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  // Listeners run from a copy, after the lock is released. The mutex is not recursive, so a
  // listener that logs, subscribes or unsubscribes would otherwise deadlock.
  std::vector<Listener> copy;
  {
    std::lock_guard lock(s.mutex);
    copy.reserve(s.listeners.size());
    for (auto& [id, l] : s.listeners) copy.push_back(l);
  }
  for (auto& l : copy) {
    try {
      l(m);
    } catch (...) {
      // A failing listener must not take the logger down with it.
    }
  }
}

void Log::Info(std::string_view text, std::string_view context) { Write(LogType::Log, text, context); }
void Log::Warning(std::string_view text, std::string_view context) { Write(LogType::Warning, text, context); }
void Log::Error(std::string_view text, std::string_view context) { Write(LogType::Error, text, context); }

void Log::Exception(const std::exception& e, std::string_view context) { Write(LogType::Exception, e.what(), context); }

void Log::Exception(std::exception_ptr e, std::string_view context) {
  // A null pointer logs nothing; rethrowing it would be undefined.
  if (!e) return;
  try {
    // Rethrowing is the way to reach the exception inside the pointer; one not derived from
    // std::exception has no what(), hence the fixed text below.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Exception(ex, context);
  } catch (...) {
    Write(LogType::Exception, "unknown exception", context);
  }
}

int Log::Subscribe(Listener listener) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and go on counting through ResetForTests, so a late Unsubscribe with an old id
  // can't remove a newer listener.
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::Unsubscribe(int id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void Log::SetEnabled(bool on) { state().enabled = on; }
bool Log::Enabled() { return state().enabled; }
void Log::SetFilter(LogType least) { state().filterRank = rank(least); }
LogType Log::Filter() {
  switch (state().filterRank.load()) {
    case 1:
      return LogType::Warning;
    case 2:
      return LogType::Assert;
    case 3:
      return LogType::Error;
    case 4:
      return LogType::Exception;
    default:
      return LogType::Log;
  }
}
void Log::SetEcho(bool on) { state().echo = on; }
void SetLogEchoFilter(LogType least) { state().echoRank = rank(least); }
LogType LogEchoFilter() {
  // Finds the type whose rank is stored, the reverse of SetLogEchoFilter.
  for (LogType t : {LogType::Log, LogType::Warning, LogType::Assert, LogType::Error, LogType::Exception})
    if (rank(t) == state().echoRank.load()) return t;
  return LogType::Log;
}

std::string LogLine(LogType type, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string line = "[";
  line += label(type);
  line += "] ";
  line.reserve(line.size() + text.size());
  for (const char ch : text) {
    // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could turn negative and
    // be escaped as control characters.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) {
      line += ch;
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else {
      line += "\\x";
      // High half of the byte first, then the low: 0x1B gives 1 and 11, written as \x1b.
      line += kHex[c >> 4];
      line += kHex[c & 15];
    }
  }
  return line;
}

void Log::ResetForTests() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.clear();
  s.enabled = true;
  s.filterRank = 0;
  s.echoRank = 0;
}

LogCapture::LogCapture() {
  // The listener holds this object's address, which is why the class can't be copied and why the
  // destructor unsubscribes.
  id_ = Log::Subscribe([this](const LogMessage& m) {
    std::lock_guard lock(mutex_);
    messages_.push_back(m);
  });
}

LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

std::vector<LogMessage> LogCapture::messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  // An empty fragment matches as soon as one message has been recorded.
  for (auto& m : messages_)
    if (m.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogType type, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& m : messages_)
    if (m.type == type && m.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& m : messages_) n += m.type == type;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace engine
