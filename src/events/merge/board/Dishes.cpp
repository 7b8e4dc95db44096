/*
 * Looks up dish levels in the catalogue and runs the timers of dishes and generators on the board.
 * A dish first waits out a delay and then a countdown until it perishes, and an upgrade starts
 * this over. Generators place dishes through a callback that reports whether each one found a
 * place.
 */
#include "events/merge/board/Dishes.h"

#include <algorithm>

namespace Corvane::Modules::MergeEvent {

int DishCatalogueEntry::MaxLevel() const {
  int top = 0;
  for (const auto& level : dishLevels) top = std::max(top, level.level);
  return top;
}

const DishLevel* DishCatalogueEntry::GetDishLevel(int level) const {
  for (const auto& entry : dishLevels)
    if (entry.level == level) return &entry;
  return nullptr;
}

const DishCatalogueEntry* DishCatalogue::GetDishLevelInventoryItem(const std::string& id) const {
  for (const auto& entry : spritesData)
    if (entry.id == id) return &entry;
  return nullptr;
}

const std::string* DishCatalogue::GetSpriteForDishLevel(const std::string& id, int level) const {
  const auto* entry = GetDishLevelInventoryItem(id);
  if (!entry) return nullptr;
  const auto* found = entry->GetDishLevel(level);
  return found ? &found->sprite : nullptr;
}

bool CellItem::IsSecondTap(float now, bool doubleTapAllowed) {
  // A second tap leaves the stored time alone, so a third within the same window counts as well.
  if (now < lastTapTime + doubleTapDuration && doubleTapAllowed) return true;
  lastTapTime = now;
  return false;
}

DishItem::DishItem(Dish record, const DishDisappearSetting& disappear, int perishSeconds)
    : dish_(std::move(record)), disappear_(disappear), dishUpgradeLevel_(dish_.level - 1) {
  parishAfter_ = static_cast<float>(perishSeconds);
  parishActivateAfterSec_ = disappear_.startAfterSec;
}

bool DishItem::UpgradeItem(const DishCatalogue& catalogue) {
  // Raised first and taken back if the catalogue has no sprite for the new level, which is how the
  // top level is recognised.
  ++dishUpgradeLevel_;
  if (!catalogue.GetSpriteForDishLevel(dish_.id, dishUpgradeLevel_)) {
    --dishUpgradeLevel_;
    return false;
  }
  ResetParishTimer();
  return true;
}

void DishItem::ResetParishTimer() {
  parishActivateAfterSec_ = disappear_.startAfterSec;
  isCountDownStarted_ = false;
  remainTime_ = 0;
}

bool DishItem::TickPerish(float gameSeconds, bool tutorialRunning) {
  if (!disappear_.isActive || perished_ || isPaused || tutorialRunning) return false;
  if (!isCountDownStarted_) {
    // Dragging holds back the delay only; a countdown already started runs on.
    if (IsDragging) return false;
    parishActivateAfterSec_ -= gameSeconds;
    if (parishActivateAfterSec_ <= 0) {
      isCountDownStarted_ = true;
      remainTime_ = parishAfter_;
    }
    return false;
  }
  remainTime_ -= gameSeconds;
  if (remainTime_ < 0) {
    perished_ = true;
    isInteractionAllowed = false;
    return true;
  }
  return false;
}

bool DishGenerator::GenerateDishes(int count) {
  if (!canGenerateFood) return false;
  // Stops at the first dish that finds no place; those placed before it stay, though the result is
  // false.
  for (int i = 0; i < count; ++i)
    if (!onDishReadyToPlace || !onDishReadyToPlace()) return false;
  return true;
}

void DishGenerator::CheckForDishGeneration(float gameSeconds, bool tutorialRunning) {
  if (isPaused || tutorialRunning || dishGeneration.interval <= 0) return;
  autoGenerateTimer -= gameSeconds;
  if (autoGenerateTimer < 0) {
    GenerateDishes(dishGeneration.count);
    // Set afresh, not added to, so a long frame yields one batch, and a failed batch waits a full
    // interval too.
    autoGenerateTimer = dishGeneration.interval;
  }
}

}  // namespace Corvane::Modules::MergeEvent
