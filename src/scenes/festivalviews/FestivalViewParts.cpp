#include "scenes/festivalviews/FestivalViewParts.h"

#include <utility>

#include "engine/core/Engine.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;

void RegisterTemplate(Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot slot,
                      std::function<engine::GameObject*()> build) {
  const std::string path(Corvane::Tarvello::RuvaneFestival::Ui::TemplateOf(slot));
  engine::Engine& engine = engine::Engine::Current();
  if (!engine.PrefabTemplate(path)) engine.RegisterPrefab(path, std::move(build));
}

}  // namespace festivalviews
