/*
 * Writes messages to the engine log once the base class's gate lets them through. Each level
 * method asks the gate first, writes if it passed, and returns the gate's answer. Plain messages
 * become one formatted line, while exceptions go to the engine's exception log with the name of
 * the object concerned.
 */
#include "core/logging/EngineLogger.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace Vessik::Engine::Logging {

namespace {
std::string Line(std::string_view feature, std::string_view args) {
  return engine::Format(EngineLogger::FORMAT, EngineLogger::GetFormattedDate(), feature, args);
}

// The engine log names the scene object a message concerns; a component's
// context is its object.
std::string ContextName(const engine::Object* context) {
  // A null or dead context gives an empty name, so the exception is still logged, and the object
  // is not asked for its name.
  if (!context || !context->alive()) return {};
  if (const auto* c = dynamic_cast<const engine::Component*>(context)) return c->name();
  return context->name();
}
}  // namespace

bool EngineLogger::LogDebug(std::string_view feature, int maskValue, std::string_view args,
                            const engine::Object* context) {
  // The qualified name selects the base gate; without it the method would call itself without end.
  const bool pass = CustomLogger::LogDebug(feature, maskValue, args, context);
  // The line is built after the gate has passed, so a rejected message costs no clock reading or
  // formatting.
  if (pass) engine::Log::Info(Line(feature, args));
  return pass;
}

bool EngineLogger::LogWarning(std::string_view feature, int maskValue, std::string_view args,
                              const engine::Object* context) {
  const bool pass = CustomLogger::LogWarning(feature, maskValue, args, context);
  if (pass) engine::Log::Warning(Line(feature, args));
  return pass;
}

bool EngineLogger::LogError(std::string_view feature, int maskValue, std::string_view args,
                            const engine::Object* context) {
  const bool pass = CustomLogger::LogError(feature, maskValue, args, context);
  if (pass) engine::Log::Error(Line(feature, args));
  return pass;
}

bool EngineLogger::LogException(std::string_view feature, int maskValue, const std::exception& ex,
                                const engine::Object* context) {
  const bool pass = CustomLogger::LogException(feature, maskValue, ex, context);
  // The feature name and mask go no further than the gate; the log entry gets the exception and
  // the context's name.
  if (pass) engine::Log::Exception(ex, ContextName(context));
  return pass;
}

}  // namespace Vessik::Engine::Logging
