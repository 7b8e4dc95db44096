#pragma once
// A player for a merge level on its screen, acting only through the engine's
// pointer events as a finger would: a double tap on a dish a waiting customer
// asked for, else a drag of one dish onto its twin when that brings an asked
// dish closer, else a tap on the basket. Told to lose, it only taps the
// basket and lets the customers' patience run out. A level's lesson step it
// does as the step teaches (DoLessonStep).

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "scenes/mergeviews/MergeLevelScreen.h"

namespace mergeplayer {

namespace Merge = Corvane::Modules::MergeEvent;

class MergeScriptedPlayer {
 public:
  explicit MergeScriptedPlayer(mergeviews::MergeLevelScreen& screen) : screen_(&screen) {}

  // What the last move was (for the tests' messages).
  enum class Move { None, Serve, Merge, Basket };

  // One move; `serve` false only feeds the board, never a customer.
  Move Act(bool serve = true) {
    Merge::MergeGamePlay* play = screen_->Play();
    if (!play || !play->Grid().Generator()) return Move::None;
    auto& grid = play->Grid();
    const std::vector<Merge::Dish> asked = play->Customers().GetOrderedDishes();
    if (serve)
      for (const Merge::Dish& wanted : asked)
        if (const Merge::DishItem* dish = Find(grid, wanted, nullptr)) {
          const auto at = Centre(dish);
          if (!at) continue;
          engine::ui::UiDriver::TapAt(*at);
          engine::ui::UiDriver::TapAt(*at);
          return Move::Serve;
        }
    // A pair under an asked dish of the same kind merges one level up.
    for (const Merge::Dish& wanted : asked)
      for (int level = wanted.level - 1; level >= 0; --level) {
        const Merge::DishItem* first = Find(grid, {wanted.id, level}, nullptr);
        const Merge::DishItem* second = first ? Find(grid, {wanted.id, level}, first) : nullptr;
        if (!second) continue;
        const auto from = Centre(first);
        const auto to = Centre(second);
        if (!from || !to) continue;
        engine::ui::UiDriver::Drag(*from, *to, 6);
        return Move::Merge;
      }
    if (const auto basket = Centre(grid.Generator())) engine::ui::UiDriver::TapAt(*basket);
    return Move::Basket;
  }

  // The level's lesson step on screen done as it teaches, through pointer
  // events: a tap on its cell, a double tap on it, or a drag from it onto its
  // end cell or counter. False with no step, or nothing to act on.
  bool DoLessonStep() {
    const auto gesture = screen_->LessonStepGesture();
    if (!gesture) return false;
    if (gesture->drag) return engine::ui::UiDriver::Drag(gesture->from, gesture->to, 6);
    const bool tapped = engine::ui::UiDriver::TapAt(gesture->from);
    return gesture->doubleTap ? engine::ui::UiDriver::TapAt(gesture->from) : tapped;
  }

  // The centre of what stands in a cell (its dish or the basket).
  std::optional<engine::Vector2> CellCentre(const Merge::RowColPosition& at) const {
    Merge::MergeGamePlay* play = screen_->Play();
    const Merge::Cell* cell = play ? play->Grid().GetCell(at.row, at.column) : nullptr;
    return cell && cell->item ? Centre(cell->item) : std::nullopt;
  }

  // The item's centre on the screen, once its view is drawn.
  std::optional<engine::Vector2> Centre(const Merge::CellItem* item) const {
    engine::GameObject* go = screen_->ItemObject(item);
    auto* rect = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr).center();
  }

 private:
  static const Merge::DishItem* Find(Merge::GridManager& grid, const Merge::Dish& dish, const Merge::DishItem* not_) {
    for (const auto& item : grid.Dishes())
      if (item.get() != not_ && item->Current() == dish && item->isInteractionAllowed && !item->IsDragging)
        return item.get();
    return nullptr;
  }

  mergeviews::MergeLevelScreen* screen_;
};

}  // namespace mergeplayer
