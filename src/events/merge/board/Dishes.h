#pragma once
// What sits in the board's cells: dishes and the grocery basket that makes
// them.
//  - DishCatalogue: the pictures of each dish kind per level; a kind merges
//    up to its highest level with a picture (a level missing from the
//    catalogue is as far as merging goes).
//  - DishItem: one dish. It keeps the record it was made from and its current
//    level; two dishes of the same kind and level merge into one a level up.
//    When the level's perishing is on, a dish left alone startAfterSec of game
//    time starts a countdown (a whole number of seconds drawn from
//    disappearRange) and perishes when it passes 0; a merge onto it restarts
//    the delay. Dragging, a pause and the level tutorial hold the delay.
//  - DishGenerator: the basket's automatic batches every "interval" seconds
//    of game time, and whether it may make dishes at all (from the level's
//    start until every customer of the level has left).

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "events/merge/data/EventCoreData.h"

namespace Corvane::Modules::MergeEvent {

struct DishLevel {
  int level = 0;
  std::string sprite;
};

struct DishCatalogueEntry {
  std::string id;
  std::string dishName;
  std::vector<DishLevel> dishLevels;
  // The highest level with a picture; 0 without levels.
  int MaxLevel() const;
  const DishLevel* GetDishLevel(int level) const;
};

struct DishCatalogue {
  std::vector<DishCatalogueEntry> spritesData;
  const DishCatalogueEntry* GetDishLevelInventoryItem(const std::string& id) const;
  // The picture of (id, level); none when the kind or the level has none.
  const std::string* GetSpriteForDishLevel(const std::string& id, int level) const;
};

// Common to everything a cell holds: the cell it belongs to, the drag state
// and the last single tap (real seconds) for telling a double tap.
class CellItem {
 public:
  virtual ~CellItem() = default;
  virtual bool IsGenerator() const { return false; }

  int RowIdx = 0;
  int ColumnIdx = 0;
  bool IsDragging = false;
  bool IsBlocked = false;
  bool isDowned = false;
  float doubleTapDuration = 0.5f;
  float lastTapTime = -std::numeric_limits<float>::infinity();
  // Whether a tap at `now` is the second of a double tap (else it is kept as
  // the new single tap).
  bool IsSecondTap(float now, bool doubleTapAllowed);
};

class DishItem : public CellItem {
 public:
  DishItem(Dish record, const DishDisappearSetting& disappear, int perishSeconds);

  const Dish& GetDish() const { return dish_; }
  const std::string& DishId() const { return dish_.id; }
  int DishUpgradeLevel() const { return dishUpgradeLevel_; }
  // The dish as it is now: its kind at its current level.
  Dish Current() const { return Dish{dish_.id, dishUpgradeLevel_}; }

  // One level up when the catalogue has a picture for it (the perish state
  // starts again); false at the kind's top level.
  bool UpgradeItem(const DishCatalogue& catalogue);

  bool isInteractionAllowed = true;
  bool isPaused = false;
  bool Perished() const { return perished_; }
  // The countdown on show, and the seconds it has left.
  bool CountdownShown() const { return isCountDownStarted_ && !perished_; }
  float CountdownLeft() const { return remainTime_; }
  float CountdownLength() const { return parishAfter_; }
  // A frame of `gameSeconds`; true when the dish perished in it.
  bool TickPerish(float gameSeconds, bool tutorialRunning);
  void ResetParishTimer();

 private:
  Dish dish_;
  DishDisappearSetting disappear_;
  int dishUpgradeLevel_ = -1;
  float parishAfter_ = 0;
  float parishActivateAfterSec_ = 0;
  bool isCountDownStarted_ = false;
  float remainTime_ = 0;
  bool perished_ = false;
};

class DishGenerator : public CellItem {
 public:
  bool IsGenerator() const override { return true; }

  // Asks the board to place one dish; false when it could not.
  std::function<bool()> onDishReadyToPlace;
  DishGenerationSettings dishGeneration;
  float autoGenerateTimer = 0;
  bool canGenerateFood = false;
  bool isPaused = false;

  // `count` dishes through the board; false (and a stop) at the first that
  // could not be placed, or when the basket may not make dishes.
  bool GenerateDishes(int count);
  // The automatic batch: a frame of `gameSeconds`.
  void CheckForDishGeneration(float gameSeconds, bool tutorialRunning);
  void StopGeneration() { autoGenerateTimer = 0; }
};

}  // namespace Corvane::Modules::MergeEvent
