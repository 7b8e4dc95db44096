#include "core/devtools/DevTools.h"

#include <memory>

#include "core/devtools/DebugToolFirebaseDataHandler.h"
#include "core/devtools/DevLogSink.h"
#include "core/devtools/LogManager.h"
#include "core/logging/LoggerInterfaces.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"

namespace DevTools {

namespace {
std::unique_ptr<SimpleLogger::LogManager>& Console() {
  static auto* console = new std::unique_ptr<SimpleLogger::LogManager>();
  return *console;
}
std::shared_ptr<DevLogSink>& Sink() {
  static auto* sink = new std::shared_ptr<DevLogSink>();
  return *sink;
}
}  // namespace

void DevTools::Install() {
  if (!Console()) Console() = std::make_unique<SimpleLogger::LogManager>();
  if (!Sink()) Sink() = std::make_shared<DevLogSink>(Console().get());
  // A ready-made object, so a later registration of the stand-in's mapping
  // (the session's DataDependencies::Initialize) does not undo it.
  if (!DebugToolFirebaseDataHandler::Current()) {
    ::DependencyResolver::Register<::DebugToolFirebaseDataHandler>(
        std::static_pointer_cast<::DebugToolFirebaseDataHandler>(std::make_shared<DebugToolFirebaseDataHandler>()));
  }
  AttachToLoggingFront();
}

void DevTools::AttachToLoggingFront() {
  using Vessik::Core::Abstraction::IMasterLogger;
  if (!Sink()) return;
  auto front = Vessik::Core::Dependency::DependencyResolver::Resolve<IMasterLogger>();
  if (!front || front->GetLogger(DevLogSink::kLoggerName)) return;
  front->RegisterLogger(DevLogSink::kLoggerName, Sink());
}

void DevTools::Uninstall() {
  using Vessik::Core::Abstraction::IMasterLogger;
  if (auto front = Vessik::Core::Dependency::DependencyResolver::Resolve<IMasterLogger>()) {
    if (front->GetLogger(DevLogSink::kLoggerName) == Sink()) front->RemoveLogger(DevLogSink::kLoggerName);
  }
  Sink().reset();
  Console().reset();
}

SimpleLogger::LogManager* DevTools::console() { return Console().get(); }

}  // namespace DevTools
