#include "core/devtools/DevLogSink.h"

#include <thread>

#include "core/devtools/LogManager.h"
#include "core/devtools/PanelLogList.h"
#include "engine/text/Format.h"

namespace DevTools {

namespace {
// The last engine-log line seen on this thread, so the front's copy of the
// same message is recognised.
thread_local std::string lastEngineLine;
const std::thread::id mainThread = std::this_thread::get_id();

std::string FrontLine(std::string_view feature, std::string_view args) {
  using Vessik::Core::Logging::Abstraction::CustomLogger;
  return engine::Format(CustomLogger::FORMAT, CustomLogger::GetFormattedDate(), feature, args);
}
}  // namespace

DevLogSink::DevLogSink(SimpleLogger::LogManager* console) : console_(console) {
  subscription_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { FromEngine(m); });
}

DevLogSink::~DevLogSink() { engine::Log::Unsubscribe(subscription_); }

void DevLogSink::Capture(std::string_view text, std::string_view stackTrace, engine::LogType type) {
  if (console_) console_->OnLogReceived(text, stackTrace, type);
  if (std::this_thread::get_id() == mainThread) Logger::RecordLogs(text, stackTrace, type);
}

void DevLogSink::FromEngine(const engine::LogMessage& message) {
  lastEngineLine = message.text;
  Capture(message.text, message.stackTrace, message.type);
}

void DevLogSink::FromFront(engine::LogType type, const std::string& line) {
  const bool seen = lastEngineLine == line;
  lastEngineLine.clear();
  if (!seen) Capture(line, {}, type);
}

bool DevLogSink::LogDebug(std::string_view feature, int maskValue, std::string_view args,
                          const engine::Object* context) {
  const bool pass = CustomLogger::LogDebug(feature, maskValue, args, context);
  if (pass) FromFront(engine::LogType::Log, FrontLine(feature, args));
  return pass;
}

bool DevLogSink::LogWarning(std::string_view feature, int maskValue, std::string_view args,
                            const engine::Object* context) {
  const bool pass = CustomLogger::LogWarning(feature, maskValue, args, context);
  if (pass) FromFront(engine::LogType::Warning, FrontLine(feature, args));
  return pass;
}

bool DevLogSink::LogError(std::string_view feature, int maskValue, std::string_view args,
                          const engine::Object* context) {
  const bool pass = CustomLogger::LogError(feature, maskValue, args, context);
  if (pass) FromFront(engine::LogType::Error, FrontLine(feature, args));
  return pass;
}

bool DevLogSink::LogException(std::string_view feature, int maskValue, const std::exception& ex,
                              const engine::Object* context) {
  const bool pass = CustomLogger::LogException(feature, maskValue, ex, context);
  if (!pass) return pass;
  // The engine writes an exception in its own words; the front's copy is the
  // same message when the engine line carries its text.
  const std::string what = ex.what();
  const bool seen = !lastEngineLine.empty() && lastEngineLine.find(what) != std::string::npos;
  lastEngineLine.clear();
  if (!seen) Capture(what, {}, engine::LogType::Exception);
  return pass;
}

}  // namespace DevTools
