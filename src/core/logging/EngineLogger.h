#pragma once
// The sink that writes to the engine log: "date - feature - message" at the
// matching level, exceptions through the engine's exception log.

#include "core/logging/CustomLogger.h"

namespace Vessik::Engine::Logging {

class EngineLogger : public Vessik::Core::Logging::Abstraction::CustomLogger {
 public:
  bool LogDebug(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogWarning(std::string_view feature, int maskValue, std::string_view args,
                  const engine::Object* context = nullptr) override;
  bool LogError(std::string_view feature, int maskValue, std::string_view args,
                const engine::Object* context = nullptr) override;
  bool LogException(std::string_view feature, int maskValue, const std::exception& ex,
                    const engine::Object* context = nullptr) override;
};

}  // namespace Vessik::Engine::Logging
