#include "autoplay/AdBreaks.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace autoplay {
namespace {

constexpr float kRetapSeconds = 1.0f;

engine::GameObject* ShownObject(const char* name) {
  engine::GameObject* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy() ? go : nullptr;
}

}  // namespace

std::optional<AdAnswer> ParseAdAnswer(std::string_view text) {
  if (text == "watch") return AdAnswer::Watch;
  if (text == "skip") return AdAnswer::Skip;
  return std::nullopt;
}

std::string_view Name(AdAnswer answer) { return answer == AdAnswer::Watch ? "watch" : "skip"; }

bool AdSheetUp() { return ShownObject("AdSheet") != nullptr; }

bool AdCountdownOver() {
  engine::GameObject* timer = ShownObject("AdSheetTimer");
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
  engine::GameObject* close = ShownObject("AdSheetClose");
  if (close != nullptr) tappedAt_ = now;
  return close;
}

}  // namespace autoplay
