#include "autoplay/AdBreaks.h"

#include <string>
#include <string_view>

#include "app/adsheet/AdSheet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace autoplay {
namespace {

constexpr float kRetapSeconds = 1.0f;

// The sheet's parts are looked for under the sheet the ad module has up, and
// only while it is up: the bot asks every frame, and a search of the whole
// scene for a sheet that is mostly not there was a tenth of a bot's run.
engine::GameObject* (*sheetSource)() = &adsheet::Shown;

engine::GameObject* ShownSheet() {
  engine::GameObject* sheet = sheetSource();
  return sheet && sheet->activeInHierarchy() ? sheet : nullptr;
}

engine::GameObject* FindUnder(engine::Transform* at, std::string_view name) {
  for (int i = 0; i < at->childCount(); ++i) {
    engine::Transform* child = at->GetChild(i);
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = FindUnder(child, name)) return found;
  }
  return nullptr;
}

engine::GameObject* ShownPart(const char* name) {
  engine::GameObject* sheet = ShownSheet();
  if (sheet == nullptr) return nullptr;
  engine::GameObject* part = FindUnder(sheet->transform(), name);
  return part && part->activeInHierarchy() ? part : nullptr;
}

}  // namespace

std::optional<AdAnswer> ParseAdAnswer(std::string_view text) {
  if (text == "watch") return AdAnswer::Watch;
  if (text == "skip") return AdAnswer::Skip;
  return std::nullopt;
}

std::string_view Name(AdAnswer answer) { return answer == AdAnswer::Watch ? "watch" : "skip"; }

bool AdSheetUp() { return ShownSheet() != nullptr; }

void SetAdSheetSourceForTests(engine::GameObject* (*source)()) { sheetSource = source ? source : &adsheet::Shown; }

bool AdCountdownOver() {
  engine::GameObject* timer = ShownPart("AdSheetTimer");
  if (timer == nullptr) return true;
  const auto* text = timer->GetComponent<engine::ui::Text>();
  if (text == nullptr) return true;
  for (const char c : text->text())
    if (c >= '1' && c <= '9') return false;
  return true;
}

engine::GameObject* AdSheetAnswerer::CloseToTap(float now) {
  if (!AdSheetUp()) {
    if (up_) ++closed_;
    up_ = false;
    tappedAt_ = -1;
    return nullptr;
  }
  up_ = true;
  if (answer_ == AdAnswer::Watch && !AdCountdownOver()) return nullptr;
  if (tappedAt_ >= 0 && now - tappedAt_ < kRetapSeconds) return nullptr;
  engine::GameObject* close = ShownPart("AdSheetClose");
  if (close != nullptr) tappedAt_ = now;
  return close;
}

}  // namespace autoplay
