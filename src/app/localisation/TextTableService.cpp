/*
 * Forwards contract lookups to the static text table; the engine holds the stateless service
 * through a shared pointer.
 */
#include "app/localisation/TextTableService.h"

#include <memory>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"

std::string TextTableService::Get(const std::string& key) { return Localization::Get(key); }

void InstallTextTableForRun(engine::Engine& engine) {
  engine.SetService<contracts::TextTable>(std::make_shared<TextTableService>());
}
